#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// "Lernstand sichern": where a copy of the record goes. The learner moves
// through folders and names the file; the name stays as typed while the
// folder changes. A typed path (absolute or ~/…) is taken as it is, a bare
// name in the folder shown; ".db" is added to a name without a file type.
// Choosing ends in chosen(file); what happens to that file is the page's.
class SaveDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The folder shown, as the system writes paths.
    Q_PROPERTY(QString folderShown READ folderShown NOTIFY folderChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    // Its subfolders, then its saved records: {name, folder (bool), spoken}.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY folderChanged)
    // Said in place of the list when it is empty or unreadable; empty otherwise.
    Q_PROPERTY(QString listNote READ listNote NOTIFY folderChanged)
    // The name field, as typed.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // How much of the name is its stem (selected on opening, so typing keeps ".db").
    Q_PROPERTY(int stemLength READ stemLength NOTIFY nameChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    // Why "Sichern" is off for a name that is not empty; empty otherwise.
    Q_PROPERTY(QString hint READ hint NOTIFY changed)

public:
    explicit SaveDialogState(QObject *parent = nullptr);

    // The file a typed text names, against the folder shown and the home
    // folder; ".db" added when its name has no file type. Empty when the text
    // names no file (nothing, or only a folder).
    static QString resolve(const QString &typed, const QString &folder, const QString &home);

    // Tests: a home folder of their own for "~".
    void setHome(const QString &home);

    // Opens on `folder` with `suggestedName` in the field.
    Q_INVOKABLE void start(const QUrl &folder, const QString &suggestedName);
    Q_INVOKABLE void goUp();
    // A folder of the list is opened; a file's name goes into the field.
    Q_INVOKABLE void openEntry(int index);
    // "Sichern" and Enter: a name that is an existing folder opens it (the
    // field gets the suggested name back); any other file is chosen.
    Q_INVOKABLE void accept();

    QString folder() const { return m_folder; }
    QString folderShown() const;
    bool canGoUp() const;
    QVariantList entries() const { return m_entries; }
    QString listNote() const { return m_listNote; }
    QString name() const { return m_name; }
    void setName(const QString &name);
    int stemLength() const;
    bool canSave() const;
    QString hint() const;

signals:
    void folderChanged();
    void nameChanged();
    void changed();
    void chosen(const QUrl &file);

private:
    void setFolder(const QString &folder);
    // The typed text as a path, without a suffix added.
    QString typedPath() const;
    bool namesFolder() const;

    QString m_home;
    QString m_folder;
    QVariantList m_entries;
    QString m_listNote;
    QString m_name;
    QString m_suggested;
};
