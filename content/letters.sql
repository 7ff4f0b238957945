-- Letter database of the course, built into KorvalinTrainerDB.db at build time.
--
-- alephbet: one row per letter, the 22 letters first, then the five final forms.
--   id            row key; the octave map refers to it
--   hebrbuchstabe the letter itself, one character
--   zahl          numeric value, kept as text (final forms count on from 500 to 900)
--   schreibweise  the letter's name written in Hebrew letters
--   bedeutung     what the name means, in German ("Endzeichen" for a final form)
--   latbuchstabe  Latin counterpart; final forms share their base letter's
--   name          German name of the letter ("Endzeichen" for a final form)
--   symbolikrot   red symbolism: the outer, active, worldly side
--   symbolikblau  blue symbolism: the inner, spiritual side
-- Within one octave every column must stay unique, or a training task would
-- have two right answers.
--
-- alphabet: part of the schema, left empty.
--
-- oktavenmap: puts the 22 letters into three octaves of eight; the 8th and
-- 15th letters (Chet, Samech) close one octave and open the next. Final forms
-- take no part in the training and have no row.

CREATE TABLE IF NOT EXISTS alephbet (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, hebrbuchstabe TEXT NULL, zahl TEXT NULL, schreibweise TEXT NULL, bedeutung TEXT NULL, latbuchstabe TEXT NULL, name TEXT NULL, symbolikrot TEXT NULL, symbolikblau TEXT NULL);
CREATE TABLE IF NOT EXISTS alphabet (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, buchstabe TEXT NULL, alephbetid INTEGER NULL REFERENCES alephbet(id));
CREATE TABLE IF NOT EXISTS oktavenmap (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, alephbetid INTEGER NULL REFERENCES alephbet(id), oktave INTEGER NULL);

BEGIN TRANSACTION;

--                           id  hebr zahl   schreibweise  bedeutung       latbuchstabe  name          symbolikrot                         symbolikblau
INSERT INTO alephbet VALUES ( 1, 'א', '1',   'אלף',        'Rind',         'A',          'Aleph',      'Kraft, die den Anfang setzt',      'Einheit, stiller Ursprung');
INSERT INTO alephbet VALUES ( 2, 'ב', '2',   'בית',        'Haus',         'B',          'Beth',       'Bauen, Wohnen, Gestalt geben',     'Innenraum, der den Geist empfängt');
INSERT INTO alephbet VALUES ( 3, 'ג', '3',   'גימל',       'Kamel',        'G',          'Gimel',      'Aufbruch, Reise, Austausch',       'Geben aus der Fülle');
INSERT INTO alephbet VALUES ( 4, 'ד', '4',   'דלת',        'Tür',          'D',          'Dalet',      'Schwelle, Eintritt, Entscheidung', 'Öffnung für das Neue');
INSERT INTO alephbet VALUES ( 5, 'ה', '5',   'הא',         'Fenster',      'H',          'He',         'Ausblick, Atem, Wahrnehmung',      'Licht, das hereinscheint');
INSERT INTO alephbet VALUES ( 6, 'ו', '6',   'וו',         'Nagel',        'W',          'Waw',        'Verbinden, Befestigen',            'Brücke zwischen Himmel und Erde');
INSERT INTO alephbet VALUES ( 7, 'ז', '7',   'זין',        'Schwert',      'Z',          'Sajin',      'Mut, Schärfe, Durchsetzung',       'Wahres von Falschem scheiden');
INSERT INTO alephbet VALUES ( 8, 'ח', '8',   'חית',        'Zaun',         'Ch',         'Chet',       'Grenze, Ordnung, Schutzraum',      'Leben, das sich erneuert');
INSERT INTO alephbet VALUES ( 9, 'ט', '9',   'טית',        'Schlange',     'Th',         'Thet',       'Häutung, Wandel, Klugheit',        'Das Gute im Verborgenen');
INSERT INTO alephbet VALUES (10, 'י', '10',  'יוד',        'Hand',         'J',          'Jod',        'Tat, Werk, Geschick',              'Funke, Keim des Göttlichen');
INSERT INTO alephbet VALUES (11, 'כ', '20',  'כף',         'Handfläche',   'K',          'Kaf',        'Formen, Fassen, Bewahren',         'Empfangen, was geschenkt wird');
INSERT INTO alephbet VALUES (12, 'ל', '30',  'למד',        'Treibstock',   'L',          'Lamed',      'Antrieb, Lernen, Lenkung',         'Streben nach dem Höheren');
INSERT INTO alephbet VALUES (13, 'מ', '40',  'מם',         'Wasser',       'M',          'Mem',        'Fluss, Fülle, Bewegung',           'Mutterschoß, tiefe Quelle');
INSERT INTO alephbet VALUES (14, 'נ', '50',  'נון',        'Fisch',        'N',          'Nun',        'Fruchtbarkeit, Nachkommenschaft',  'Treue, Demut, Vertrauen');
INSERT INTO alephbet VALUES (15, 'ס', '60',  'סמך',        'Stütze',       'S',          'Samech',     'Stützen, Beistand, Verlässlichkeit','Getragensein im ewigen Kreis');
INSERT INTO alephbet VALUES (16, 'ע', '70',  'עין',        'Auge',         'O',          'Ajin',       'Hinschauen, Erkennen, Bezeugen',   'Einsicht, inneres Schauen');
INSERT INTO alephbet VALUES (17, 'פ', '80',  'פא',         'Mund',         'P',          'Peh',        'Sprechen, Essen, Ausdruck',        'Das schöpferische Wort');
INSERT INTO alephbet VALUES (18, 'צ', '90',  'צדי',        'Angelhaken',   'Tz',         'Zade',       'Zielen, Erfassen, Ernten',         'Gerechtigkeit, aufrechter Weg');
INSERT INTO alephbet VALUES (19, 'ק', '100', 'קוף',        'Nadelöhr',     'Q',          'Koph',       'Engpass, Prüfung, Feinarbeit',     'Heiligkeit, Durchgang zum Licht');
INSERT INTO alephbet VALUES (20, 'ר', '200', 'ריש',        'Kopf',         'R',          'Resch',      'Führung, Vorangehen, Rang',        'Besinnung, Umkehr, Neubeginn');
INSERT INTO alephbet VALUES (21, 'ש', '300', 'שין',        'Zahn',         'Sch',        'Schin',      'Kauen, Zerkleinern, Verarbeiten',  'Feuer des Geistes');
INSERT INTO alephbet VALUES (22, 'ת', '400', 'תו',         'Zeichen',      'T',          'Taw',        'Siegel, Abschluss, Vollendung',    'Wahrheit, Ziel des Weges');
-- final forms, after the 22 letters
INSERT INTO alephbet VALUES (23, 'ך', '500', 'כף סופית',   'Endzeichen',   'K',          'Endzeichen', 'Loslassen, was gehalten wurde',    'Gefäß, das überfließt');
INSERT INTO alephbet VALUES (24, 'ם', '600', 'מם סופית',   'Endzeichen',   'M',          'Endzeichen', 'Sammeln, Bergen, Umschließen',     'Verborgene Weisheit, Stille');
INSERT INTO alephbet VALUES (25, 'ן', '700', 'נון סופית',  'Endzeichen',   'N',          'Endzeichen', 'Ausdauer, Reife, Vollbringen',     'Aufgerichtete Seele');
INSERT INTO alephbet VALUES (26, 'ף', '800', 'פא סופית',   'Endzeichen',   'P',          'Endzeichen', 'Bekennen, Wort halten',            'Schweigen nach dem Wort');
INSERT INTO alephbet VALUES (27, 'ץ', '900', 'צדי סופית',  'Endzeichen',   'Tz',         'Endzeichen', 'Das Ziel erreichen',               'Vollendete Gerechtigkeit');

-- octave 1
INSERT INTO oktavenmap VALUES ( 1,  1, 1);  -- א Aleph
INSERT INTO oktavenmap VALUES ( 2,  2, 1);  -- ב Beth
INSERT INTO oktavenmap VALUES ( 3,  3, 1);  -- ג Gimel
INSERT INTO oktavenmap VALUES ( 4,  4, 1);  -- ד Dalet
INSERT INTO oktavenmap VALUES ( 5,  5, 1);  -- ה He
INSERT INTO oktavenmap VALUES ( 6,  6, 1);  -- ו Waw
INSERT INTO oktavenmap VALUES ( 7,  7, 1);  -- ז Sajin
INSERT INTO oktavenmap VALUES ( 8,  8, 1);  -- ח Chet
-- octave 2
INSERT INTO oktavenmap VALUES ( 9,  8, 2);  -- ח Chet
INSERT INTO oktavenmap VALUES (10,  9, 2);  -- ט Thet
INSERT INTO oktavenmap VALUES (11, 10, 2);  -- י Jod
INSERT INTO oktavenmap VALUES (12, 11, 2);  -- כ Kaf
INSERT INTO oktavenmap VALUES (13, 12, 2);  -- ל Lamed
INSERT INTO oktavenmap VALUES (14, 13, 2);  -- מ Mem
INSERT INTO oktavenmap VALUES (15, 14, 2);  -- נ Nun
INSERT INTO oktavenmap VALUES (16, 15, 2);  -- ס Samech
-- octave 3
INSERT INTO oktavenmap VALUES (17, 15, 3);  -- ס Samech
INSERT INTO oktavenmap VALUES (18, 16, 3);  -- ע Ajin
INSERT INTO oktavenmap VALUES (19, 17, 3);  -- פ Peh
INSERT INTO oktavenmap VALUES (20, 18, 3);  -- צ Zade
INSERT INTO oktavenmap VALUES (21, 19, 3);  -- ק Koph
INSERT INTO oktavenmap VALUES (22, 20, 3);  -- ר Resch
INSERT INTO oktavenmap VALUES (23, 21, 3);  -- ש Schin
INSERT INTO oktavenmap VALUES (24, 22, 3);  -- ת Taw

COMMIT;

PRAGMA user_version = 1;
