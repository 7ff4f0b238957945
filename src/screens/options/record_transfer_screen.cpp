/*
 * Saves the learner's record to a chosen file or loads one into it, and turns the outcome into
 * German text for the page. save() and load() turn away a call while m_busy is set; otherwise the
 * record's task goes to Tasks::start, and its callbacks hand the outcome to show(), which ends the
 * busy state. A save onto an existing file first parks its path in m_pendingOverwrite and goes on
 * only through confirmOverwrite(). The record itself decides whether a file is acceptable; this
 * code only words its verdict.
 */
#include "record_transfer_screen.h"

#include "platform/platform.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {
QString counted(int n, const char *one, const char *many)
{
    // Only 1 takes the singular, so 0 would read as a plural; summaryOf() drops zeros before it
    // calls this. The words are decoded as UTF-8 because some of them, such as "Prüfung", hold
    // umlauts.
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

// The leading space lets this follow a finished sentence directly.
const QString unchanged = QStringLiteral(" Dein Lernstand ist unverändert.");

QString refusalOf(RecordTransfer::Outcome outcome)
{
    using Outcome = RecordTransfer::Outcome;
    switch (outcome) {
    case Outcome::Unreadable: return QStringLiteral("Die Datei lässt sich nicht lesen.") + unchanged;
    case Outcome::NotARecord: return QStringLiteral("Diese Datei ist kein Lernstand des Korvalin Trainers.") + unchanged;
    case Outcome::Damaged: return QStringLiteral("Diese Datei ist beschädigt und wurde nicht geladen.") + unchanged;
    case Outcome::BadValues:
        return QStringLiteral("Diese Datei enthält ungültige Einträge und wurde nicht geladen.") + unchanged;
    case Outcome::Newer:
        return QStringLiteral("Diese Datei stammt aus einer neueren Version des Programms. Um sie zu laden, "
                              "aktualisiere das Programm.") + unchanged;
    case Outcome::OwnRecord:
        return QStringLiteral("Das ist die Datei, in der das Programm Deinen Lernstand gerade führt; sie ist schon "
                              "geladen. Wähle eine gesicherte Kopie.");
    // Both leave the switch for the sentence at the end. There is no default label, so a compiler
    // can warn when a new outcome has no text here.
    case Outcome::CannotWrite:
    case Outcome::Done: break;
    }
    return QStringLiteral("Dein Lernstand kann zurzeit nicht gespeichert werden; die Datei wurde nicht geladen.");
}
} // namespace

RecordTransferState::RecordTransferState(QObject *parent) : QObject(parent) { }

void RecordTransferState::setRecord(LearnerRecord *record) { m_record = record; }

// The pointer is a QPointer, so a record that was set and then destroyed reads as null and the
// program's own record is used again.
LearnerRecord &RecordTransferState::record() const { return m_record ? *m_record : learnerRecord(); }

QString RecordTransferState::fileNameFor(QDate day)
{
    // The ISO form puts year, month and day in that order, so copies listed by name are also in
    // order of date.
    return QStringLiteral("Korvalin-Lernstand-%1.db").arg(day.toString(Qt::ISODate));
}

QStringList RecordTransferState::nameFilters() const
{
    return {QStringLiteral("Lernstand (*.db)"), QStringLiteral("Alle Dateien (*)")};
}

QUrl RecordTransferState::folder() { return QUrl::fromLocalFile(Platform::learnerDocumentsFolder()); }

// Only a file: URL has a local path. For any other kind toLocalFile() would give an empty text, so
// the whole URL is passed on instead.
QString RecordTransferState::pathOf(const QUrl &file) { return file.isLocalFile() ? file.toLocalFile() : file.toString(); }

// Apart from its initial value, m_busy becomes false only here, so each way a save or load can end
// has to come through this method or the buttons stay off. The fields are set before the one
// signal, so the page never sees a new message with an old failed flag.
void RecordTransferState::show(const QString &message, const QString &detail, bool failed)
{
    m_busy = false;
    m_message = message;
    m_detail = detail;
    m_failed = failed;
    emit changed();
}

QString RecordTransferState::summaryOf(const RecordTransfer &result)
{
    const RecordTransfer::Counts &a = result.added;
    QStringList parts;
    // The order of the rows is the order in the sentence.
    const std::tuple<int, const char *, const char *> counts[] = {{a.units, "Einheit", "Einheiten"},
                                                                  {a.answers, "Antwort", "Antworten"},
                                                                  {a.puzzles, "Puzzle", "Puzzles"},
                                                                  {a.writings, "Schreibversuch", "Schreibversuche"},
                                                                  {a.exams, "Prüfung", "Prüfungen"},
                                                                  {a.cards, "Karte", "Karten"}};
    // With 3 units, 0 answers and 1 exam the parts are "3 Einheiten" and "1 Prüfung", which gives
    // "3 Einheiten, 1 Prüfung übernommen."
    for (const auto &[n, one, many] : counts)
        if (n > 0)
            parts.append(counted(n, one, many));
    // A file that adds nothing still counts as a successful load, so this is a message and not a
    // refusal.
    if (parts.isEmpty())
        return QStringLiteral("Nichts Neues: alles aus dieser Datei ist schon in Deinem Lernstand.");
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" übernommen.");
}

void RecordTransferState::save(const QUrl &file)
{
    if (m_busy || file.isEmpty())
        return;
    const QString path = pathOf(file);
    // The record in use is refused by the record itself, without a question.
    const QFileInfo target(path);
    // Canonical paths resolve symbolic links, so a link to the record in use counts as that
    // record. A file that does not exist has an empty canonical path, which is why exists() is
    // asked first.
    if (target.exists() && target.canonicalFilePath() != QFileInfo(record().path()).canonicalFilePath()) {
        // Nothing is written and m_busy stays false while the question is open; the signal makes
        // overwriteQuestion() return its text.
        m_pendingOverwrite = path;
        emit changed();
        return;
    }
    write(path);
}

QString RecordTransferState::overwriteQuestion() const
{
    if (m_pendingOverwrite.isEmpty())
        return QString();
    return QStringLiteral("Die Datei „%1“ gibt es dort schon. Soll die Kopie sie ersetzen?")
        .arg(QFileInfo(m_pendingOverwrite).fileName());
}

void RecordTransferState::confirmOverwrite()
{
    // The path is taken out before write() runs, so the first changed() from there also removes
    // the question, and a second confirmation finds nothing to do.
    const QString path = std::exchange(m_pendingOverwrite, QString());
    if (!path.isEmpty())
        write(path);
}

void RecordTransferState::cancelOverwrite()
{
    // Only the question goes; the message of an earlier save or load stays on the page.
    m_pendingOverwrite.clear();
    emit changed();
}

void RecordTransferState::write(const QString &path)
{
    m_busy = true;
    emit changed();
    // The path is captured by value because the callback runs after write() has returned. The
    // second callback takes errors that arrive as text instead of as an outcome.
    Tasks::start(
        record().saveCopy(path), this,
        [this, path](RecordTransfer result) {
            if (result.done())
                show(QStringLiteral("Lernstand gesichert."), QDir::toNativeSeparators(path), false);
            else if (result.outcome == RecordTransfer::Outcome::OwnRecord)
                show(QStringLiteral("Das ist die Datei, in der das Programm Deinen Lernstand gerade führt. Wähle "
                                    "einen anderen Namen oder Ordner für die Kopie."),
                     result.problem, true);
            else
                show(QStringLiteral("Der Lernstand konnte nicht gesichert werden."), result.problem, true);
        },
        [this](const QString &error) {
            show(QStringLiteral("Der Lernstand konnte nicht gesichert werden."), error, true);
        });
}

void RecordTransferState::load(const QUrl &file)
{
    if (m_busy || file.isEmpty())
        return;
    m_busy = true;
    emit changed();
    Tasks::start(
        record().loadCopy(pathOf(file)), this,
        [this](RecordTransfer result) {
            if (!result.done()) {
                show(refusalOf(result.outcome), result.problem, true);
                return;
            }
            show(summaryOf(result), QString(), false);
            // show() has already cleared the busy state when loaded() goes out. Loading the same
            // copy a second time adds nothing and so sends no signal.
            if (result.added != RecordTransfer::Counts{})
                emit loaded();
        },
        [this](const QString &error) { show(refusalOf(RecordTransfer::Outcome::CannotWrite), error, true); });
}
