#pragma once

#include <QString>

// The spoken names of the letters: one clip per letter, made at build time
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

} // namespace Pronunciation
