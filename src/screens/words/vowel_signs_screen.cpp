/*
 * Turns the course's vowel signs into a list of maps that QML reads by key, next to a fixed
 * introduction; nothing is stored, so each call to signs() builds the list anew.
 */
#include "vowel_signs_screen.h"

#include "game/vowel_signs.h"

#include <QVariantMap>

QVariantList VowelSignsState::signs()
{
    QVariantList signs;
    // Course order is kept, and QML depends on these key names.
    for (const VowelSign &sign : VowelSigns::course())
        signs.append(QVariantMap{{QStringLiteral("name"), sign.name},
                                 {QStringLiteral("example"), sign.example},
                                 {QStringLiteral("sound"), sign.sound},
                                 {QStringLiteral("transcription"), sign.transcription}});
    return signs;
}

QString VowelSignsState::introduction()
{
    return QStringLiteral("Hebräisch wird ohne Vokale geschrieben; für Lernende setzt man kleine Zeichen unter, "
                          "über oder in die Buchstaben. Hier steht jedes an einer Silbe, so wie es in den Wörtern "
                          "vorkommt.");
}
