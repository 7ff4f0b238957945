#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The start page: its texts and the 27 letter cards in the order of the row.
// The page and its card detail keep nothing else; the QML lays them out from
// these and the window size.
class WelcomeScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QStringList cardImageNames READ cardImageNames CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString firstParagraph READ firstParagraph CONSTANT)
    Q_PROPERTY(QString secondParagraph READ secondParagraph CONSTANT)
    Q_PROPERTY(QString buttonLabel READ buttonLabel CONSTANT)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit WelcomeScreenState(QObject *parent = nullptr);

    QStringList cardImageNames() const { return m_cardImageNames; }
    static QString title();
    static QString firstParagraph();
    static QString secondParagraph();
    static QString buttonLabel();

    // The window the page stands in; `shown` turns true once it has put a
    // frame on screen. The card row waits for it: its pictures load in the
    // background anyway, and the first frame comes sooner without them.
    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool shown() const { return m_shown; }

    // The picture of a card, relative to the asset folder.
    Q_INVOKABLE static QString cardPicture(const QString &cardImageName);
    // The same picture for the card row, decoded at the size it is shown.
    Q_INVOKABLE static QString cardRowPicture(const QString &cardImageName);
    // The tag that pairs a card in the row with its detail page.
    Q_INVOKABLE static QString heroTag(const QString &cardImageName);
    // What a screen reader says for a card, e.g. "Karte Aleph, Zahlenwert 1".
    Q_INVOKABLE static QString cardAccessibleName(const QString &cardImageName);
    // The letter a card shows; "" for a name that is not a card.
    Q_INVOKABLE static QString cardLetter(const QString &cardImageName);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void windowChanged();
    void shownChanged();

private:
    const QStringList m_cardImageNames;
    QPointer<QQuickWindow> m_window;
    bool m_shown = false;
};
