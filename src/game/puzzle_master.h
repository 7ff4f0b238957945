#pragma once

#include "game/random_source.h"
#include "models/puzzle_models.h"
#include "resources/tables.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <memory>

// Builds the puzzle content of one letter from the letter database: the card
// with the letter's own values (the answers) and one choice list per aspect
// with the values of all letters (the chips). Afterwards it is plain data;
// only the card's flags change, set by the frame of drop targets.
//
// Start it from a screen with
//     Tasks::start(PuzzleMaster::create(letter), screen, onReady, onError);
// If the screen is gone when the master is ready (or has failed), the master
// is destroyed and neither callback runs.
class PuzzleMaster
{
public:
    // The letter is one of the 27 letters. Fails when its row is missing or
    // doubled, or when a value it needs is empty (NULL).
    static QCoro::Task<std::unique_ptr<PuzzleMaster>> create(QString letter,
                                                             std::shared_ptr<RandomSource> random = RandomSource::system());

    static ColumnInfo getAlephbetDBColObj(const QString &key);

    // "hebr_buchstabe", "lat_buchstabe", "zahl", "schreibweise", "bedeutung",
    // "name", "symbolik_rot", "symbolik_blau"
    const QStringList &aspectKeys() const { return m_aspectKeys; }
    // Shared with the puzzle screen and the frame of drop targets.
    const std::shared_ptr<PuzzleCardModel> &card() const { return m_card; }
    // lat_buchstabe, zahl, schreibweise, bedeutung, name, symbolik_rot,
    // symbolik_blau; without bedeutung and name for a final form. The zahl
    // list keeps the database's order, the others are shuffled.
    const QList<PuzzleChoicelistModel> &choiceLists() const { return m_choiceLists; }

private:
    explicit PuzzleMaster(std::shared_ptr<RandomSource> random);

    QCoro::Task<> _init(QString letter);
    QCoro::Task<std::shared_ptr<PuzzleCardModel>> _buildPuzzleCard(QString letter);
    QCoro::Task<bool> _buildPuzzleChoiceLists(QString letter);

    const QStringList m_aspectKeys;
    std::shared_ptr<PuzzleCardModel> m_card;
    QList<PuzzleChoicelistModel> m_choiceLists;
    std::shared_ptr<RandomSource> m_random;
};
