#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The start page: its texts and the 27 letter cards in the order of the row.
// The page and its card detail keep nothing else; the QML lays them out from
// these and the window size.
class WelcomeScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList cardImageNames READ cardImageNames CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString firstParagraph READ firstParagraph CONSTANT)
    Q_PROPERTY(QString secondParagraph READ secondParagraph CONSTANT)
    Q_PROPERTY(QString buttonLabel READ buttonLabel CONSTANT)

public:
    explicit WelcomeScreenState(QObject *parent = nullptr);

    QStringList cardImageNames() const { return m_cardImageNames; }
    static QString title();
    static QString firstParagraph();
    static QString secondParagraph();
    static QString buttonLabel();

    // The picture of a card, relative to the asset folder.
    Q_INVOKABLE static QString cardPicture(const QString &cardImageName);
    // The tag that pairs a card in the row with its detail page.
    Q_INVOKABLE static QString heroTag(const QString &cardImageName);
    // What a screen reader says for a card, e.g. "Karte Aleph, Zahlenwert 1".
    Q_INVOKABLE static QString cardAccessibleName(const QString &cardImageName);

private:
    const QStringList m_cardImageNames;
};
