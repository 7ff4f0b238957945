#pragma once

#include "screens/overview/course_documents.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The hub of the course: the texts, the table of the four levels, the two
// document links and where the level buttons lead. A new state is made each
// time the overview is opened, and it starts preparing the documents at once.
class TrainingLevelsOverviewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CourseDocuments *documents READ documents CONSTANT)
    Q_PROPERTY(bool pdfFilesCopied READ pdfFilesCopied NOTIFY pdfFilesCopiedChanged)
    Q_PROPERTY(int androidSDKversion READ androidSDKversion NOTIFY androidSDKversionChanged)
    Q_PROPERTY(bool showsLoadingView READ showsLoadingView NOTIFY showsLoadingViewChanged)
    Q_PROPERTY(QString copyNotice READ copyNotice NOTIFY copyNoticeChanged)
    Q_PROPERTY(QVariantList levels READ levels CONSTANT)
    // The buttons under the levels: the choice of training or exam, writing,
    // the words; each a map {label, color, routeName, objectName}.
    Q_PROPERTY(QVariantList menus READ menus CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString firstParagraph READ firstParagraph CONSTANT)
    Q_PROPERTY(QString secondParagraph READ secondParagraph CONSTANT)
    Q_PROPERTY(QStringList linkParagraph READ linkParagraph CONSTANT)
    Q_PROPERTY(QStringList sheetLinkParagraph READ sheetLinkParagraph CONSTANT)
    Q_PROPERTY(QString readyText READ readyText CONSTANT)

public:
    explicit TrainingLevelsOverviewState(QObject *parent = nullptr);

    CourseDocuments *documents() const { return m_documents; }
    bool pdfFilesCopied() const { return m_documents->pdfFilesCopied(); }
    int androidSDKversion() const { return m_documents->androidSDKversion(); }
    QString copyNotice() const { return m_documents->copyNotice(); }
    // Android waits for the copies; a failed copy shows the content with
    // the notice instead of waiting for ever.
    bool showsLoadingView() const;

    // One map per level, in display order: number, label, color, routeName,
    // tableText.
    QVariantList levels() const;
    static QVariantList menus();
    static QString title();
    static QString firstParagraph();
    static QString secondParagraph();
    // The paragraph of the links: text, link, text, link, text.
    static QStringList linkParagraph();
    // A line of its own under the two documents: the writing sheet to print.
    static QStringList sheetLinkParagraph();
    static QString readyText();

    // Starts the document preparation without waiting for it.
    void initState();
    // A tap on the first (0) or second (1) "hier".
    Q_INVOKABLE void openDocumentLink(int index);

signals:
    void pdfFilesCopiedChanged();
    void androidSDKversionChanged();
    void showsLoadingViewChanged();
    void copyNoticeChanged();

private:
    CourseDocuments *m_documents;
};
