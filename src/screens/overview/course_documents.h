#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The course documents (the guide, the overview table and the writing
// sheet): making them readable for the system's PDF viewer
// and opening them. On Windows and Linux they are opened in place from the
// installed asset folder; on Android they are copied once into a folder the
// viewer can read; on macOS and iOS they are copied into the documents folder
// when first opened.
class CourseDocuments : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the training levels overview")
    Q_PROPERTY(bool pdfFilesCopied READ pdfFilesCopied NOTIFY pdfFilesCopiedChanged)
    Q_PROPERTY(int androidSDKversion READ androidSDKversion NOTIFY androidSDKversionChanged)
    Q_PROPERTY(QString copyNotice READ copyNotice NOTIFY copyNoticeChanged)
    Q_PROPERTY(bool openResultShown READ openResultShown NOTIFY openResultChanged)
    Q_PROPERTY(QString openResultMessage READ openResultMessage NOTIFY openResultChanged)

public:
    static const QString guideFileName;
    static const QString tableFileName;
    static const QString sheetFileName;

    // The mobile systems' file opener: hands a file with its MIME type and
    // type identifier to the associated viewer and answers with a message,
    // "done" when the viewer took it. Replaceable for tests.
    using FileOpener = std::function<QCoro::Task<QString>(QString path, QString mimeType, QString typeIdentifier)>;
    static void setFileOpener(FileOpener opener); // empty: the default
    static QCoro::Task<QString> systemFileOpener(QString path, QString mimeType, QString typeIdentifier);

    explicit CourseDocuments(QObject *parent = nullptr);

    bool pdfFilesCopied() const { return m_pdfFilesCopied; }
    int androidSDKversion() const { return m_androidSDKversion; }
    // Set when the Android copy failed; the overview shows it instead of
    // waiting for the copy forever.
    QString copyNotice() const { return m_copyNotice; }
    bool openResultShown() const { return m_openResultShown; }
    QString openResultMessage() const { return m_openResultMessage; }

    QCoro::Task<> initPlatformState();
    QCoro::Task<> copyFiles();
    QCoro::Task<QString> getFileSDKdependent(QString fileName);
    QCoro::Task<> copyAssetFileToAppDocsFolder(QString fileName);
    QCoro::Task<> openPDF(QString fileName);
    // Windows and Linux: opens the document in place with the system's
    // viewer. Nothing to wait for; a failure shows the open-result dialog.
    void openPDFdocExternalWindows(const QString &fileName);
    QCoro::Task<> showOpenResultDialog(QString message);

    // Starts the preparation without waiting; a failure becomes the notice.
    Q_INVOKABLE void start();
    // A tap on a document link: 0 is the guide, 1 the overview table, 2 the
    // writing sheet.
    Q_INVOKABLE void openDocument(int index);
    Q_INVOKABLE void closeOpenResultDialog();

signals:
    void pdfFilesCopiedChanged();
    void androidSDKversionChanged();
    void copyNoticeChanged();
    void openResultChanged();

private:
    void setCopyNotice(const QString &notice);

    bool m_pdfFilesCopied = false;
    int m_androidSDKversion = 0;
    QString m_copyNotice;
    bool m_openResultShown = false;
    QString m_openResultMessage;
};
