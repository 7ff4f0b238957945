#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The grid of the 27 letters from which the learner picks the letter of a
// puzzle. It keeps nothing between drawings: the labels and the arrangement
// are derived afresh from `letters`, the layout mode and the window's shape.
class PuzzleOverviewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString letters READ letters WRITE setLetters NOTIFY lettersChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool landscape READ landscape WRITE setLandscape NOTIFY arrangementChanged)
    Q_PROPERTY(int columns READ columns NOTIFY arrangementChanged)
    Q_PROPERTY(QStringList gridLabels READ gridLabels NOTIFY arrangementChanged)

public:
    static const QString disabledLabel; // the inert last cell, "·"

    explicit PuzzleOverviewState(QObject *parent = nullptr);

    QString letters() const { return m_letters; }
    void setLetters(const QString &letters);
    QStringList labels() const { return m_labels; }
    bool isDesktop() const { return m_isDesktop; }
    bool landscape() const { return m_landscape; }
    void setLandscape(bool landscape);

    // Seven columns on the desktop and on a phone held sideways, four on a
    // phone held upright.
    int columns() const;
    // The labels in the order the grid fills its cells, row by row.
    QStringList gridLabels() const;

    // Makes `labels` anew: the letters, then the inert cell.
    Q_INVOKABLE void redraw();
    Q_INVOKABLE QStringList _fillGridViewLabelList() const;
    // Turns each row of seven into a column of seven for the four-column grid.
    Q_INVOKABLE static QStringList _sortListForPortrait(const QStringList &labels);
    Q_INVOKABLE static bool _checkDisableButton(const QString &label);
    // A tap on a cell: asks for the puzzle of its letter unless it is inert.
    Q_INVOKABLE void tapCell(const QString &label);

signals:
    void lettersChanged();
    void labelsChanged();
    void arrangementChanged();
    void openPuzzle(const QString &letter);

private:
    QString m_letters;
    QStringList m_labels;
    bool m_isDesktop;
    bool m_landscape = false;
};
