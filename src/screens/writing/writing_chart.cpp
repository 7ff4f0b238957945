#include "writing_chart.h"

#include "globals/hebrew.h"

QVariantList WritingChartState::rows()
{
    QVariantList rows;
    for (int row = 0; row < 3; ++row) {
        QVariantList cells;
        for (int i = 0; i < 9; ++i) {
            const QString letter = Hebrew::letters.mid(row * 9 + i, 1);
            int number = i + 1;
            for (int r = 0; r < row; ++r)
                number *= 10;
            cells.append(QVariantMap{{QStringLiteral("letter"), letter},
                                     {QStringLiteral("name"), Hebrew::letterName(letter)},
                                     {QStringLiteral("number"), number}});
        }
        rows.append(QVariant(cells));
    }
    return rows;
}

QString WritingChartState::accessibleName(const QString &letter)
{
    return QStringLiteral("%1 schreiben").arg(Hebrew::letterName(letter));
}
