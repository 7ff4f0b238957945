#include "reading_order.h"

namespace {
bool rightToLeft(QChar c)
{
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}
} // namespace

QString ReadingOrder::inOrder(const QString &line)
{
    if (std::none_of(line.cbegin(), line.cend(), rightToLeft))
        return line;
    // The first strong character decides the paragraph's direction, so a
    // left-to-right mark leads. Another closes every right-to-left run:
    // otherwise a number after it ("בית - 2") would join the run and move
    // before it.
    const QChar mark(0x200E);
    QString out(mark);
    for (qsizetype i = 0; i < line.size(); ++i) {
        out += line[i];
        if (rightToLeft(line[i]) && (i + 1 == line.size() || !rightToLeft(line[i + 1])))
            out += mark;
    }
    return out;
}
