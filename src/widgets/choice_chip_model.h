#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One chip of a row of choices, as the page's state decides it.
struct ChoiceChip
{
    QString title;
    bool hebrew = false;
    bool selected = false; // the learner's pick
    QColor fill;
    QString verdict;       // what a screen reader hears once picked; "" before
};

// The rows of ChoiceChipFlow.qml (roles title, hebrew, selected, fill,
// verdict). It holds nothing itself: every read asks the page's state, which
// says when its rows changed.
class ChoiceChipModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { TitleRole = Qt::UserRole + 1, HebrewRole, SelectedRole, FillRole, VerdictRole };

    using Count = std::function<int()>;
    using Chip = std::function<ChoiceChip(int row)>;

    ChoiceChipModel(QObject *state, Count count, Chip chip);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Other choices: the row is built anew.
    void reset();
    // The same choices, another pick or colour.
    void refresh(const QList<int> &roles = {SelectedRole, FillRole, VerdictRole});
    void refreshRow(int row, const QList<int> &roles);

private:
    Count m_count;
    Chip m_chip;
};
