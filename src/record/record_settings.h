#pragma once

#include <QString>
#include <QStringList>

// A setting kept in the learner's record. The file holds text; a setting
// reads back as its type, and anything it cannot read as its default.
template<typename T>
struct RecordSetting
{
    QLatin1String key;
    T fallback;
    // Belongs to what was learned: a reset forgets it too.
    bool forgottenByReset = false;
};

// Every setting of the record, each key and default written once.
namespace RecordSettings {
// "Karten pro Runde": how many cards one round of the card box asks.
inline const RecordSetting<int> cardsPerRound{QLatin1String("karten_pro_runde"), 20};
// The card box's open rounds, one per set of aspects.
inline const RecordSetting<QString> cardBoxRounds{QLatin1String("zettelkasten_runde"), QString(), true};
// The letters of the last exam, so the next one starts elsewhere.
inline const RecordSetting<QString> examLastDraw{QLatin1String("pruefung_letzte_ziehung"), QString(), true};
// "Ton": whether the letters' names are spoken.
inline const RecordSetting<bool> sound{QLatin1String("ton"), true};
// "Tägliche Erinnerung": the time of day, "HH:MM". Whether it is on is what
// this computer has set up, not kept here: a record carried elsewhere
// brings no schedule along.
inline const RecordSetting<QString> reminderTime{QLatin1String("erinnerung_uhrzeit"), QStringLiteral("18:00")};

inline QStringList forgottenByReset() { return {cardBoxRounds.key, examLastDraw.key}; }
inline QStringList all() { return {cardsPerRound.key, cardBoxRounds.key, examLastDraw.key, sound.key, reminderTime.key}; }

// A stored whole number above zero, else the default.
inline int read(const RecordSetting<int> &setting, const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : setting.fallback;
}

// "1" or "0", else the default.
inline bool read(const RecordSetting<bool> &setting, const QString &text)
{
    if (text == QLatin1String("1") || text == QLatin1String("0"))
        return text == QLatin1String("1");
    return setting.fallback;
}
} // namespace RecordSettings
