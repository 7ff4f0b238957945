/*
 * Turns typed text and clicks in a folder list into one local file for the copy. Each change of
 * folder goes through setFolder(), which rebuilds the list and its note. The typed text is read in
 * two ways over the same pathOf(): typedPath() leaves it bare, to see whether it is an existing
 * folder, and resolve() makes it a file name with a type. accept() tries the folder first and
 * emits chosen() only for a file. The disk is read here but never written.
 */
#include "save_dialog_state.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString suffix = QStringLiteral(".db");

// A file type is letters and digits after the last dot, starting with a
// letter: "mein.sqlite" has one, "Lernstand 15.12.2026" has none.
bool hasFileType(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at position 0 starts a hidden name and not a file type, so ".sicherung" has none and
    // becomes ".sicherung.db".
    if (dot <= 0 || dot == name.size() - 1 || !name.at(dot + 1).isLetter())
        return false;
    for (qsizetype i = dot + 1; i < name.size(); ++i)
        if (!name.at(i).isLetterOrNumber())
            return false;
    return true;
}

// The typed text as a path: ~ is the home folder, a relative text lies in
// the folder shown.
QString pathOf(const QString &typed, const QString &folder, const QString &home)
{
    QString t = QDir::fromNativeSeparators(typed.trimmed());
    if (t.isEmpty())
        return {};
    // mid(1) drops only the tilde and keeps the slash. A text such as "~kopie" is not expanded; it
    // is a relative name in the folder shown.
    if (t == u'~' || t.startsWith(QLatin1String("~/")))
        t = home + t.mid(1);
    else if (QDir::isRelativePath(t))
        t = folder + u'/' + t;
    // This works on the text alone, without the disk: "../a.db" typed in "/x/y" becomes "/x/a.db".
    return QDir::cleanPath(t);
}
} // namespace

SaveDialogState::SaveDialogState(QObject *parent) : QObject(parent), m_home(QDir::homePath()) { }

void SaveDialogState::setHome(const QString &home) { m_home = home; }

QString SaveDialogState::resolve(const QString &typed, const QString &folder, const QString &home)
{
    const QString t = QDir::fromNativeSeparators(typed.trimmed());
    // What ends in a folder names no file: "Sicherungen/", "~", "..".
    const QString last = t.section(u'/', -1);
    // Tested on the typed text because pathOf() cleans the path and would drop the final slash,
    // after which "Sicherungen/" would look like a file name.
    if (last.isEmpty() || last == u'.' || last == QLatin1String("..") || t == u'~')
        return {};
    QString path = pathOf(t, folder, home);
    // "mein." is "mein" with its file type deleted: it gets ".db", not "..db".
    while (path.endsWith(u'.'))
        path.chop(1);
    // The name can be used up by the loop above: "..." typed in "/x" is cut down to "/x/", which
    // names no file.
    const QString name = path.section(u'/', -1);
    if (name.isEmpty())
        return {};
    return hasFileType(name) ? path : path + suffix;
}

void SaveDialogState::start(const QUrl &folder, const QString &suggestedName)
{
    m_suggested = suggestedName;
    setName(suggestedName);
    const QString local = folder.isLocalFile() ? folder.toLocalFile() : QString();
    // An empty or non-local URL opens the home folder.
    setFolder(local.isEmpty() ? m_home : local);
}

void SaveDialogState::setFolder(const QString &folder)
{
    m_folder = QDir::cleanPath(folder);
    m_entries.clear();
    const QFileInfo info(m_folder);
    const QDir dir(m_folder);
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    // Folders and files are fetched separately, so each group is sorted by itself and all folders
    // come first.
    for (const QFileInfo &f : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, order))
        m_entries.append(QVariantMap{{"name", f.fileName()}, {"folder", true}, {"spoken", "Ordner " + f.fileName()}});
    // Only saved records: they are what a learner might mean to replace.
    for (const QFileInfo &f : dir.entryInfoList({u'*' + suffix}, QDir::Files, order))
        m_entries.append(QVariantMap{{"name", f.fileName()}, {"folder", false}, {"spoken", "Datei " + f.fileName()}});
    // Existence is tested first, since isDir() is also false for a folder that is not there yet.
    if (!info.exists())
        m_listNote = QStringLiteral("Diesen Ordner gibt es noch nicht; er wird beim Sichern angelegt.");
    else if (!info.isDir() || !info.isReadable())
        m_listNote = QStringLiteral("Dieser Ordner lässt sich nicht lesen.");
    else if (m_entries.isEmpty())
        m_listNote = QStringLiteral("Hier liegen keine Ordner und keine gesicherten Lernstände.");
    else
        m_listNote.clear();
    emit folderChanged();
    emit changed(); // a relative name now lies elsewhere
}

QString SaveDialogState::folderShown() const { return QDir::toNativeSeparators(m_folder); }

// The folder is empty until start() has run, and then there is nowhere to go up to.
bool SaveDialogState::canGoUp() const { return !m_folder.isEmpty() && !QDir(m_folder).isRoot(); }

void SaveDialogState::goUp()
{
    if (canGoUp())
        setFolder(m_folder + QLatin1String("/.."));
}

void SaveDialogState::openEntry(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    // The entry is a copy, because setFolder() clears m_entries.
    const QVariantMap entry = m_entries.at(index).toMap();
    if (entry.value("folder").toBool())
        setFolder(m_folder + u'/' + entry.value("name").toString());
    else
        setName(entry.value("name").toString());
}

void SaveDialogState::setName(const QString &name)
{
    // Without this test a name field that writes back what it was just given would set off the
    // signals again.
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
    emit changed();
}

int SaveDialogState::stemLength() const
{
    // "Korvalin-Lernstand-2026-12-15.db" has its last dot at index 29, so 29 characters are
    // selected. With no dot, or only a leading one, it is the whole name.
    const qsizetype dot = m_name.lastIndexOf(u'.');
    return int(dot > 0 ? dot : m_name.size());
}

QString SaveDialogState::typedPath() const { return pathOf(m_name, m_folder, m_home); }

bool SaveDialogState::namesFolder() const
{
    const QString path = typedPath();
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// A folder counts as well, because accept() opens it: "~" names no file but can still be entered.
bool SaveDialogState::canSave() const { return namesFolder() || !resolve(m_name, m_folder, m_home).isEmpty(); }

QString SaveDialogState::hint() const
{
    if (m_name.trimmed().isEmpty())
        return QStringLiteral("Gib einen Namen für die Datei ein.");
    // Reached, for example, by "Neu/" when there is no such folder.
    if (!canSave())
        return QStringLiteral("Gib hinter dem Ordner noch einen Namen für die Datei ein.");
    return {};
}

void SaveDialogState::accept()
{
    // The folder goes first, as resolve() would turn an existing "Sicherungen" into the file
    // "Sicherungen.db".
    if (namesFolder()) {
        // typedPath() reads the name field, so the folder has to be changed before the suggested
        // name is put back.
        setFolder(typedPath());
        setName(m_suggested);
        return;
    }
    const QString file = resolve(m_name, m_folder, m_home);
    if (!file.isEmpty())
        emit chosen(QUrl::fromLocalFile(file));
}
