#include "db_check.h"
#include "globals/hebrew.h"

#include "game/game.h"
#include "game/puzzle_master.h"
#include "game/shown_values.h"
#include "globals/global_enums.h"
#include "models/training_units.h"
#include "platform/console.h"
#include "platform/tasks.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QtEndian>

#include <map>

namespace {
const QString endzeichen = QStringLiteral("Endzeichen");

struct Report
{
    int errors = 0;
    int warnings = 0;
    void error(const QString &text)
    {
        ++errors;
        printLine(QStringLiteral("error: ") + text);
    }
    void warning(const QString &text)
    {
        ++warnings;
        printLine(QStringLiteral("warning: ") + text);
    }
};

ResultRows query(const QString &sql)
{
    return Tasks::runBlocking([](QString text) -> QCoro::Task<ResultRows> {
        co_return co_await gDB().connection().select(text);
    }(sql));
}

struct Letter
{
    qint64 id = 0;
    QMap<QString, QVariant> values; // by aspect key; a null QVariant is NULL

    std::optional<QString> value(const QString &key) const
    {
        const QVariant v = values.value(key);
        return v.isNull() ? std::nullopt : std::optional(v.toString());
    }
    QString label() const
    {
        const auto letter = value(QStringLiteral("hebr_buchstabe"));
        return letter ? QStringLiteral("letter %1 (id %2)").arg(*letter).arg(id)
                      : QStringLiteral("the row with id %1 of alephbet").arg(id);
    }
    QString shortName() const { return value(QStringLiteral("hebr_buchstabe")).value_or(QStringLiteral("#%1").arg(id)); }
};

QString names(const QList<const Letter *> &letters)
{
    QStringList n;
    for (const Letter *l : letters)
        n.append(l->shortName());
    return n.join(QStringLiteral(", "));
}

const QStringList &aspectKeys()
{
    static const QStringList keys = {"hebr_buchstabe", "lat_buchstabe", "zahl",         "schreibweise",
                                     "bedeutung",      "name",          "symbolik_rot", "symbolik_blau"};
    return keys;
}

// The file's own header, read before the program's opening could change it.
bool checkHeader(const QString &path, Report &report)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report.error(QStringLiteral("cannot read the file: %1").arg(file.errorString()));
        return false;
    }
    const QByteArray header = file.read(100);
    if (header.isEmpty()) {
        report.error(QStringLiteral("the file is empty: the program would create empty tables in it, "
                                    "and no unit or puzzle could be shown"));
        return false;
    }
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16))) {
        report.error(QStringLiteral("the file is not an SQLite database"));
        return false;
    }
    // A file cut short still opens: SQLite reads the missing pages as empty
    // ones, and whole tables quietly lose their rows.
    const quint16 rawPageSize = qFromBigEndian<quint16>(header.constData() + 16);
    const qint64 pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    const bool pageCountValid = qFromBigEndian<quint32>(header.constData() + 24)
                                == qFromBigEndian<quint32>(header.constData() + 92);
    const qint64 pageCount = qFromBigEndian<quint32>(header.constData() + 28);
    if (pageSize >= 512 && pageCountValid && pageCount > 0 && file.size() < pageCount * pageSize)
        report.error(QStringLiteral("the file is cut short: its header counts %1 pages of %2 bytes (%3 bytes), "
                                    "the file has %4 bytes")
                         .arg(pageCount)
                         .arg(pageSize)
                         .arg(pageCount * pageSize)
                         .arg(file.size()));
    else if (pageSize >= 512 && file.size() % pageSize != 0)
        report.error(QStringLiteral("the file is not a whole number of pages of %1 bytes (%2 bytes): it was cut "
                                    "short or damaged")
                         .arg(pageSize)
                         .arg(file.size()));
    const qint32 version = qFromBigEndian<qint32>(header.constData() + 60);
    if (version != 0 && version != 1) {
        report.error(QStringLiteral("the user version is %1: the program refuses to open the file "
                                    "(only 0 and 1 are known, and no schema update is defined)")
                         .arg(version));
        return false;
    }
    if (version == 0)
        report.warning(QStringLiteral("the user version is 0: on its first opening the program creates missing "
                                      "tables and stores version 1 in the file"));
    return true;
}

bool checkTables(Report &report)
{
    bool complete = true;
    const KorvalinDB &db = gDB();
    for (const TableInfo *table : {static_cast<const TableInfo *>(&db.alephbet),
                                   static_cast<const TableInfo *>(&db.oktavenmap)}) {
        const ResultRows info = query(QStringLiteral("PRAGMA table_info(%1)").arg(table->tableName));
        const int nameColumn = int(info.columns.indexOf(QStringLiteral("name")));
        QSet<QString> present;
        for (const QVariantList &row : info.rows)
            present.insert(row.value(nameColumn).toString());
        if (present.isEmpty()) {
            report.error(QStringLiteral("the table %1 is missing: every query of the program fails").arg(table->tableName));
            complete = false;
            continue;
        }
        for (const ColumnInfo &column : table->columns) {
            if (!present.contains(column.name)) {
                report.error(QStringLiteral("the table %1 has no column %2: the program's queries fail")
                                 .arg(table->tableName, column.name));
                complete = false;
            }
        }
    }
    return complete;
}

QList<Letter> readLetters()
{
    QStringList columns{QStringLiteral("id")};
    for (const QString &key : aspectKeys())
        columns.append(getAlephbetDBColObj(key).name);
    const ResultRows rows = query(QStringLiteral("SELECT %1 FROM alephbet ORDER BY id").arg(columns.join(u',')));
    QList<Letter> letters;
    for (const QVariantList &row : rows.rows) {
        Letter l;
        l.id = row.value(0).toLongLong();
        for (int k = 0; k < aspectKeys().size(); ++k)
            l.values.insert(aspectKeys().at(k), row.value(k + 1));
        letters.append(l);
    }
    return letters;
}

void checkLetters(const QList<Letter> &letters, Report &report)
{
    const QString all = Hebrew::letters;
    QMap<QString, QList<const Letter *>> byLetter;
    for (const Letter &l : letters) {
        const auto letter = l.value(QStringLiteral("hebr_buchstabe"));
        if (!letter) {
            report.warning(QStringLiteral("%1 has no letter (hebrbuchstabe is empty): no screen can show it, "
                                          "but its values appear as chips in the puzzles")
                               .arg(l.label()));
        } else {
            byLetter[*letter].append(&l);
            if (letter->size() != 1 || !all.contains(*letter))
                report.warning(QStringLiteral("%1: \"%2\" is not one of the 27 letters; its values still appear "
                                              "as chips in the puzzles")
                                   .arg(l.label(), *letter));
        }
        const bool finalForm = letter && Hebrew::isFinalForm(*letter);
        for (const QString &key : aspectKeys()) {
            const QString column = getAlephbetDBColObj(key).name;
            const auto value = l.value(key);
            if (key == QLatin1String("hebr_buchstabe"))
                continue;
            if (!value) {
                report.error(QStringLiteral("%1: %2 is empty (NULL); every puzzle that offers %2 chips, "
                                            "this letter's puzzle and every unit that asks for %2 fail")
                                 .arg(l.label(), column));
                continue;
            }
            if (value->size() > ShownValues::maxLength)
                report.error(QStringLiteral("%1: %2 is %3 characters long; no page shows more than %4, so every "
                                            "unit and puzzle that reads it refuses to open")
                                 .arg(l.label(), column)
                                 .arg(value->size())
                                 .arg(ShownValues::maxLength));
            else if (value->trimmed().isEmpty())
                report.error(QStringLiteral("%1: %2 is a blank text; it shows as an empty chip and can never "
                                            "be placed in the puzzle")
                                 .arg(l.label(), column));
            else if (value->trimmed() != *value)
                report.warning(QStringLiteral("%1: %2 \"%3\" has blanks at its start or end; values are compared "
                                              "exactly")
                                   .arg(l.label(), column, *value));
            const bool meaningOrName = key == QLatin1String("bedeutung") || key == QLatin1String("name");
            if (meaningOrName && *value == endzeichen && letter && !finalForm)
                report.error(QStringLiteral("%1: %2 is \"Endzeichen\", which the puzzle never offers as a chip: "
                                            "the letter's puzzle can never be finished")
                                 .arg(l.label(), column));
            if (meaningOrName && *value != endzeichen && finalForm)
                report.warning(QStringLiteral("%1 is a final form, but its %2 is \"%3\", not \"Endzeichen\": "
                                              "the value appears as a chip in the other letters' puzzles")
                                   .arg(l.label(), column, *value));
        }
    }
    QStringList missing;
    for (QChar c : all) {
        const auto rows = byLetter.value(QString(c));
        if (rows.isEmpty())
            missing.append(QString(c));
        else if (rows.size() > 1) {
            QStringList ids;
            for (const Letter *l : rows)
                ids.append(QString::number(l->id));
            report.error(QStringLiteral("letter %1 has %2 rows (ids %3): its puzzle cannot be built")
                             .arg(QString(c))
                             .arg(rows.size())
                             .arg(ids.join(QStringLiteral(", "))));
        }
    }
    if (!missing.isEmpty())
        report.error(QStringLiteral("%1 missing from alephbet: %2; the puzzle of such a letter cannot be built")
                         .arg(missing.size() == 1 ? QStringLiteral("a letter is") : QStringLiteral("%1 letters are").arg(missing.size()),
                              missing.join(u' ')));
}

// The letters of each trained octave, one entry per octave row (as the
// training's join gives them).
std::map<int, QList<const Letter *>> checkOctaves(const QList<Letter> &letters, Report &report)
{
    QMap<qint64, const Letter *> byId;
    for (const Letter &l : letters)
        byId.insert(l.id, &l);
    std::map<int, QList<const Letter *>> octaves{{1, {}}, {2, {}}, {3, {}}};
    QSet<qint64> trained;
    const ResultRows rows = query(QStringLiteral("SELECT id, alephbetid, oktave FROM oktavenmap ORDER BY id"));
    for (const QVariantList &row : rows.rows) {
        const qint64 id = row.value(0).toLongLong();
        const QVariant letterId = row.value(1), octave = row.value(2);
        const Letter *letter = letterId.isNull() ? nullptr : byId.value(letterId.toLongLong());
        if (!letter) {
            report.warning(QStringLiteral("octave row %1 names no existing letter (alephbetid %2): the training "
                                          "ignores it")
                               .arg(id)
                               .arg(letterId.isNull() ? QStringLiteral("empty") : letterId.toString()));
            continue;
        }
        bool ok = false;
        const int o = octave.toInt(&ok);
        if (octave.isNull() || !ok || o < 1 || o > 3) {
            report.warning(QStringLiteral("octave row %1 of %2 has octave %3: only octaves 1 to 3 are trained, "
                                          "the row is ignored")
                               .arg(id)
                               .arg(letter->label(), octave.isNull() ? QStringLiteral("empty") : octave.toString()));
            continue;
        }
        if (octaves[o].contains(letter))
            report.error(QStringLiteral("%1 is in octave %2 twice: its task comes twice in each pass and its "
                                        "option is offered twice, so picking it never counts as right")
                             .arg(letter->label())
                             .arg(o));
        octaves[o].append(letter);
        trained.insert(letter->id);
    }
    for (const Letter &l : letters) {
        const auto letter = l.value(QStringLiteral("hebr_buchstabe"));
        if (letter && !Hebrew::isFinalForm(*letter) && Hebrew::letters.contains(*letter)
            && !trained.contains(l.id))
            report.warning(QStringLiteral("%1 is in no octave from 1 to 3: no training unit asks for it").arg(l.label()));
    }
    for (const auto &[o, members] : octaves) {
        if (members.size() > ShownValues::maxChoices)
            report.error(QStringLiteral("octave %1 has %2 rows; a unit offers at most %3 choices, so no unit opens")
                             .arg(o)
                             .arg(members.size())
                             .arg(ShownValues::maxChoices));
        if (members.isEmpty())
            report.warning(QStringLiteral("octave %1 has no letters: it contributes no exam units").arg(o));
        else
            printLine(QStringLiteral("octave %1: %2 letters (%3)").arg(o).arg(members.size()).arg(names(members)));
    }
    return octaves;
}

void checkUnit(const TrainingUnit &unit, const QList<Letter> &letters,
               const std::map<int, QList<const Letter *>> &octaves, Report &report)
{
    const QString taskKey = unit.gameModel.taskAspects.first();
    const QString where = QStringLiteral("unit %1 (%2)").arg(unit.routeName, unit.title);
    QHash<QString, QList<const Letter *>> byTask; // over the whole table
    for (const Letter &l : letters)
        if (const auto task = l.value(taskKey))
            byTask[*task].append(&l);
    for (const auto &[o, members] : octaves) {
        // Different letters of one octave that share a task value, or an option.
        auto shared = [&](const QString &key) {
            QMap<QString, QList<const Letter *>> byValue;
            for (const Letter *l : members)
                if (const auto v = l->value(key); v && !byValue[*v].contains(l))
                    byValue[*v].append(l);
            QMap<QString, QList<const Letter *>> result;
            for (auto it = byValue.cbegin(); it != byValue.cend(); ++it)
                if (it.value().size() > 1)
                    result.insert(it.key(), it.value());
            return result;
        };
        const auto tasks = shared(taskKey);
        for (auto it = tasks.cbegin(); it != tasks.cend(); ++it)
            report.error(QStringLiteral("%1, octave %2: the task \"%3\" belongs to letters %4; it gets %5 correct "
                                        "answers and only the first counts")
                             .arg(where)
                             .arg(o)
                             .arg(it.key(), names(it.value()))
                             .arg(it.value().size()));
        for (const QString &answerKey : unit.gameModel.answerAspects) {
            const auto options = shared(answerKey);
            for (auto it = options.cbegin(); it != options.cend(); ++it)
                report.error(QStringLiteral("%1, octave %2: the option \"%3\" is offered %4 times (letters %5); "
                                            "a pick marks all of them and never counts as right")
                                 .arg(where)
                                 .arg(o)
                                 .arg(it.key())
                                 .arg(it.value().size())
                                 .arg(names(it.value())));
        }
        // An additional task must name one value over the whole table.
        for (const QString &further : unit.gameModel.taskAspects.mid(1)) {
            QSet<QString> reported;
            for (const Letter *l : members) {
                const auto task = l->value(taskKey);
                if (!task || reported.contains(*task))
                    continue;
                const QList<const Letter *> same = byTask.value(*task);
                QSet<QString> values;
                for (const Letter *other : same)
                    values.insert(other->value(further).value_or(QStringLiteral("NULL")));
                if (values.size() > 1) {
                    reported.insert(*task);
                    report.error(QStringLiteral("%1, octave %2: the task \"%3\" belongs to letters %4 with "
                                                "different %5; the exam list cannot be generated")
                                     .arg(where)
                                     .arg(o)
                                     .arg(*task, names(same), getAlephbetDBColObj(further).name));
                }
            }
        }
    }
}

// Runs the real generation, without its console lines.
void runUnits(const std::map<int, QList<const Letter *>> &octaves, Report &report)
{
    int rows = 0;
    for (const auto &[o, members] : octaves)
        rows += int(members.size());
    printLine(QStringLiteral("exam lists:"));
    for (const TrainingUnit &unit : TrainingUnits::all()) {
        const int predicted = 2 * rows * int(unit.gameModel.answerAspects.size());
        Console::setSink([](const QString &) {});
        QString failure;
        int length = -1;
        try {
            length = int(Tasks::runBlocking(Game::create(unit.gameModel))->examList()->size());
        } catch (...) {
            failure = errorText(std::current_exception());
        }
        Console::toStandardError();
        printLine(QStringLiteral("  %1 %2: %3 exam units%4")
                      .arg(unit.routeName, unit.title)
                      .arg(predicted)
                      .arg(failure.isEmpty() ? QString() : QStringLiteral(" predicted, but generation fails")));
        if (!failure.isEmpty())
            report.error(QStringLiteral("unit %1 (%2): the exam list cannot be generated: %3")
                             .arg(unit.routeName, unit.title, failure));
        else if (length != predicted)
            report.error(QStringLiteral("unit %1: %2 exam units were generated, %3 expected")
                             .arg(unit.routeName)
                             .arg(length)
                             .arg(predicted));
    }
    if (rows == 0)
        report.error(QStringLiteral("no octave from 1 to 3 has a letter: every unit opens without a task"));
    else if (2 * rows != 48)
        report.warning(QStringLiteral("the exam lists have %1 units, but the result pictures are graded for 48 "
                                      "(24 octave rows)")
                           .arg(2 * rows));
}

void runPuzzles(Report &report)
{
    QMap<QString, QStringList> failures; // error text -> letters
    int built = 0;
    for (QChar c : Hebrew::letters) {
        const QString letter(c);
        Console::setSink([](const QString &) {});
        try {
            Tasks::runBlocking(PuzzleMaster::create(letter));
            ++built;
        } catch (...) {
            failures[errorText(std::current_exception())].append(letter);
        }
        Console::toStandardError();
    }
    for (auto it = failures.cbegin(); it != failures.cend(); ++it)
        report.error(QStringLiteral("the puzzle of %1 cannot be built: %2").arg(it.value().join(u' '), it.key()));
    printLine(QStringLiteral("puzzles: %1 of 27 letters can be built").arg(built));
}
} // namespace

int checkDatabase(const ToolDatabase &db)
{
    Report report;
    printLine(QStringLiteral("checking %1").arg(db.originalPath()));
    if (checkHeader(db.originalPath(), report)) {
        try {
            if (checkTables(report)) {
                // The copy is this process's own: holding its lock spares a
                // lock, an unlock and a look at the file for each of the
                // thousand-odd statements the units and puzzles run.
                query(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
                const QList<Letter> letters = readLetters();
                printLine(QStringLiteral("alephbet: %1 rows").arg(letters.size()));
                checkLetters(letters, report);
                const auto octaves = checkOctaves(letters, report);
                for (const TrainingUnit &unit : TrainingUnits::all())
                    checkUnit(unit, letters, octaves, report);
                runUnits(octaves, report);
                runPuzzles(report);
            }
        } catch (...) {
            report.error(db.explain(errorText(std::current_exception())));
        }
    }
    printLine(QStringLiteral("%1 error(s), %2 warning(s)").arg(report.errors).arg(report.warnings));
    return report.errors;
}
