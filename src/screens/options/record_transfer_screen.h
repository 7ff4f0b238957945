#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class LearnerRecord;
struct RecordTransfer;

// Carrying the record on the options page: saving a copy to a file the
// learner chose, loading one into the record, and what came of it in German.
// The page's dialogs only choose the file.
class RecordTransferState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // A save or a load is running: both buttons wait.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // What the last save or load came to; empty before the first.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // A path or a technical reason, for a small second line.
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // Where the dialogs start: the learner's documents.
    Q_PROPERTY(QUrl folder READ folder CONSTANT)
    // Asked before a save replaces a file that is there already; empty otherwise.
    Q_PROPERTY(QString overwriteQuestion READ overwriteQuestion NOTIFY changed)

public:
    explicit RecordTransferState(QObject *parent = nullptr);

    // Tests: a record of their own.
    void setRecord(LearnerRecord *record);

    // "Korvalin-Lernstand-2026-12-15.db"
    static QString fileNameFor(QDate day);
    Q_INVOKABLE QString suggestedFileName() const { return fileNameFor(QDate::currentDate()); }
    // The file types the dialogs offer.
    Q_INVOKABLE QStringList nameFilters() const;

    Q_INVOKABLE void save(const QUrl &file);
    Q_INVOKABLE void load(const QUrl &file);
    // The answer to overwriteQuestion: replace the file, or save nothing.
    Q_INVOKABLE void confirmOverwrite();
    Q_INVOKABLE void cancelOverwrite();

    bool busy() const { return m_busy; }
    QString message() const { return m_message; }
    QString detail() const { return m_detail; }
    bool failed() const { return m_failed; }
    QString overwriteQuestion() const;
    static QUrl folder();

    // "3 Einheiten, 140 Antworten, 1 Prüfung, 12 Karten übernommen."
    static QString summaryOf(const RecordTransfer &result);

signals:
    void changed();
    // A load added to the record: what the page shows of it is out of date.
    void loaded();

private:
    LearnerRecord &record() const;
    void show(const QString &message, const QString &detail, bool failed);
    static QString pathOf(const QUrl &file);

    QPointer<LearnerRecord> m_record;
    bool m_busy = false;
    QString m_message;
    QString m_detail;
    bool m_failed = false;
    QString m_pendingOverwrite; // the existing file a save waits to replace
    void write(const QString &path);
};
