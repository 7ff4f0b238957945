/*
 * Feeds a QML view by calling the two functions given at construction for every read. As nothing
 * is cached, the state must change first and then call reset() for other rows, or refresh() and
 * refreshRow() for a new look.
 */
#include "choice_chip_model.h"

ChoiceChipModel::ChoiceChipModel(QObject *state, Count count, Chip chip)
    : QAbstractListModel(state), m_count(std::move(count)), m_chip(std::move(chip))
{
}

int ChoiceChipModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_count(); }

QVariant ChoiceChipModel::data(const QModelIndex &index, int role) const
{
    // An index from before the row count shrank gets an empty value here, so m_chip is not asked
    // for a row past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ChoiceChip chip = m_chip(index.row());
    switch (role) {
    case TitleRole:
        return chip.title;
    case HebrewRole:
        return chip.hebrew;
    case SelectedRole:
        return chip.selected;
    case FillRole:
        return chip.fill;
    case VerdictRole:
        return chip.verdict;
    }
    return {};
}

QHash<int, QByteArray> ChoiceChipModel::roleNames() const
{
    return {{TitleRole, "title"},
            {HebrewRole, "hebrew"},
            {SelectedRole, "selected"},
            {FillRole, "fill"},
            {VerdictRole, "verdict"}};
}

void ChoiceChipModel::reset()
{
    beginResetModel();
    endResetModel();
}

void ChoiceChipModel::refresh(const QList<int> &roles)
{
    // With no rows, index(-1) would be invalid, so nothing is announced.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

void ChoiceChipModel::refreshRow(int row, const QList<int> &roles)
{
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row), index(row), roles);
}
