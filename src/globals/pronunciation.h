#pragma once

#include <QCryptographicHash>
#include <QString>

// What the course speaks: the letters' names, the words of content/words.tsv
// and the vowel signs' example syllables. One clip each, made at build time
// (tools/gen_sounds) and read by the program; both name the file here.
namespace Pronunciation {

// 16 kHz, mono, 16-bit PCM WAV.
inline constexpr int sampleRate = 16000;

// The clip of one letter relative to the asset folder, by its code point:
// "sounds/05d0.wav" for א. Empty for anything that is not one character.
inline QString clipPath(const QString &letter)
{
    if (letter.size() != 1)
        return {};
    return QStringLiteral("sounds/%1.wav").arg(letter.at(0).unicode(), 4, 16, QLatin1Char('0'));
}

// The clip of a word or an example syllable, by its pointed spelling (taken
// in Unicode NFC): "sounds/words/<the first 16 hex digits of the SHA-1 of its
// UTF-8>.wav". Stable as long as the spelling is; empty for an empty text.
inline QString wordClipPath(const QString &pointed)
{
    if (pointed.isEmpty())
        return {};
    const QByteArray utf8 = pointed.normalized(QString::NormalizationForm_C).toUtf8();
    const QByteArray hex = QCryptographicHash::hash(utf8, QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("sounds/words/") + QString::fromLatin1(hex) + QStringLiteral(".wav");
}

} // namespace Pronunciation
