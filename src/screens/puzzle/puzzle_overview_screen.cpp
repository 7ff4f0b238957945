/*
 * Derives the cells of a letter grid from a string of letters and reports which letter was tapped.
 * A new string leads through redraw(), which rebuilds the labels and announces them; a turn of the
 * window does the same. gridLabels() then reorders the labels if the grid has four columns.
 */
#include "puzzle_overview_screen.h"

#include "platform/platform.h"

const QString PuzzleOverviewState::disabledLabel = QStringLiteral("\u00B7");

PuzzleOverviewState::PuzzleOverviewState(QObject *parent)
    : QObject(parent), m_isDesktop(Platform::isDesktopLayout())
{
}

// Setting an equal string does nothing. An empty string at the start therefore leaves the labels
// empty, without the inert cell, until redraw() is called.
void PuzzleOverviewState::setLetters(const QString &letters)
{
    if (letters == m_letters)
        return;
    m_letters = letters;
    emit lettersChanged();
    redraw();
}

void PuzzleOverviewState::setLandscape(bool landscape)
{
    if (landscape == m_landscape)
        return;
    m_landscape = landscape;
    redraw();
}

int PuzzleOverviewState::columns() const { return (m_isDesktop || m_landscape) ? 7 : 4; }

QStringList PuzzleOverviewState::gridLabels() const
{
    return columns() == 7 ? m_labels : _sortListForPortrait(m_labels);
}

void PuzzleOverviewState::redraw()
{
    QStringList labels = _fillGridViewLabelList();
    labels.append(disabledLabel);
    // Stored before the signals, since their listeners read it back. arrangementChanged() is
    // needed too, because gridLabels depends on these labels.
    m_labels = labels;
    emit labelsChanged();
    emit arrangementChanged();
}

QStringList PuzzleOverviewState::_fillGridViewLabelList() const
{
    QStringList labels;
    // One label per character; every letter of the course is a single UTF-16 unit.
    for (const QChar c : m_letters)
        labels.append(QString(c));
    return labels;
}

// With 28 labels the first grid row takes indexes 0, 7, 14 and 21, the next 1, 8, 15 and 22.
// Missing positions are skipped without a gap, so later cells move up in a shorter list; labels
// from index 28 on are left out.
QStringList PuzzleOverviewState::_sortListForPortrait(const QStringList &labels)
{
    QStringList sorted;
    for (int i = 0; i < 7; ++i) {
        for (int row = 0; row < 4; ++row) {
            const int at = i + row * 7;
            if (at < labels.size())
                sorted.append(labels.at(at));
        }
    }
    return sorted;
}

bool PuzzleOverviewState::_checkDisableButton(const QString &label) { return label == disabledLabel; }

void PuzzleOverviewState::tapCell(const QString &label)
{
    if (_checkDisableButton(label) || label.isEmpty())
        return;
    emit openPuzzle(label);
}
