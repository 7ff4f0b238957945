#include "writing_chart.h"

#include "globals/hebrew.h"

QVariantList WritingChartState::cells()
{
    QVariantList cells;
    for (int octave = 0; octave < 3; ++octave) {
        for (int i = 0; i < 9; ++i) {
            const QString letter = Hebrew::letters.mid(octave * 9 + i, 1);
            int number = i + 1;
            for (int o = 0; o < octave; ++o)
                number *= 10;
            cells.append(QVariantMap{{QStringLiteral("letter"), letter},
                                     {QStringLiteral("name"), Hebrew::letterName(letter)},
                                     {QStringLiteral("number"), number}});
        }
    }
    return cells;
}

QString WritingChartState::accessibleName(const QString &letter)
{
    return QStringLiteral("%1 schreiben").arg(Hebrew::letterName(letter));
}
