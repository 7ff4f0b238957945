/*
 * Loads one letter's answers and the chips to choose from, as coroutines. create() makes the
 * object and awaits _init(), which builds the card first and the choice lists second; the caller
 * receives the master only when both are complete. An exception in either step ends create() and
 * the half-built master is destroyed with it. Letters are passed by value so that each coroutine
 * owns its copy while suspended.
 */
#include "puzzle_master.h"
#include "globals/hebrew.h"
#include "globals/global_enums.h"
#include "shown_values.h"
#include "platform/console.h"
#include "platform/korvalin_error.h"

// Coroutine bodies below use QString::fromUtf8 instead of QStringLiteral and
// named locals instead of braced temporaries: GCC 12 miscompiles both there.

namespace {
QString required(const std::optional<QString> &value, const QString &letter, const char *column)
{
    // NULL is refused, while an empty string passes. The length check also runs before the value
    // reaches the card.
    if (!value)
        throw KorvalinError(QString::fromUtf8("The letter %1 has no value in column %2")
                                .arg(letter, QString::fromUtf8(column)));
    ShownValues::checkLength(*value, QString::fromUtf8(column));
    return *value;
}
} // namespace

PuzzleMaster::PuzzleMaster(std::shared_ptr<RandomSource> random)
    : m_aspectKeys{QStringLiteral("hebr_buchstabe"), QStringLiteral("lat_buchstabe"), QStringLiteral("zahl"),
                   QStringLiteral("schreibweise"),   QStringLiteral("bedeutung"),     QStringLiteral("name"),
                   QStringLiteral("symbolik_rot"),   QStringLiteral("symbolik_blau")},
      m_random(random ? std::move(random) : RandomSource::system())
{
}

ColumnInfo PuzzleMaster::getAlephbetDBColObj(const QString &key) { return ::getAlephbetDBColObj(key); }

QCoro::Task<std::unique_ptr<PuzzleMaster>> PuzzleMaster::create(QString letter, std::shared_ptr<RandomSource> random)
{
    // The constructor is private, which std::make_unique could not call. This local owns the
    // master while _init() is suspended.
    std::unique_ptr<PuzzleMaster> master(new PuzzleMaster(std::move(random)));
    co_await master->_init(std::move(letter));
    co_return std::move(master);
}

QCoro::Task<> PuzzleMaster::_init(QString letter)
{
    m_card = co_await _buildPuzzleCard(letter);
    co_await _buildPuzzleChoiceLists(letter);
    Console::line(QString::fromUtf8("PuzzleChoiceLists ready!"));
}

QCoro::Task<std::shared_ptr<PuzzleCardModel>> PuzzleMaster::_buildPuzzleCard(QString letter)
{
    const AlephbetCol row = co_await gDB().fetchAlephbetRowAll(letter);
    auto card = std::make_shared<PuzzleCardModel>();
    card->latBuchstabe = required(row.latbuchstabe, letter, "latbuchstabe");
    card->zahl = required(row.zahl, letter, "zahl");
    card->schreibweise = required(row.schreibweise, letter, "schreibweise");
    card->bedeutung = required(row.bedeutung, letter, "bedeutung");
    card->name = required(row.name, letter, "name");
    card->symbolikRot = required(row.symbolikrot, letter, "symbolikrot");
    card->symbolikBlau = required(row.symbolikblau, letter, "symbolikblau");
    co_return card;
}

QCoro::Task<bool> PuzzleMaster::_buildPuzzleChoiceLists(QString letter)
{
    const QString endzeichen = QString::fromUtf8("Endzeichen");
    const QString bedeutung = QString::fromUtf8("bedeutung");
    const QString name = QString::fromUtf8("name");
    const bool finalForm = Hebrew::isFinalForm(letter);

    for (int k = 0; k < m_aspectKeys.size(); ++k) {
        const QString key = m_aspectKeys.at(k);
        if (key == QString::fromUtf8("hebr_buchstabe"))
            continue;
        const ColumnInfo column = getAlephbetDBColObj(key);
        ValueList values = co_await gDB().fetchDbColumn(gDB().alephbet, column);

        const Value endzeichenValue = endzeichen;
        // removeOne() takes out the first match and does nothing when there is none.
        if (key == bedeutung || key == name)
            values.removeOne(endzeichenValue);

        // Dereferenced without a test, so each key that gets this far must name an aspect;
        // hebr_buchstabe was skipped above.
        const PuzzleAspects aspect = *puzzleAspectOf(key);
        // The frame of drop targets has no slot for these two on a final form, so no list is
        // added.
        if ((key == name || key == bedeutung) && finalForm) {
            Console::line(QString::fromUtf8("skipped ") + key);
            continue;
        }

        // Checked before any chip is built, so an oversized column costs no further work.
        ShownValues::checkCount(values.size(), column.name);
        PuzzleChoicelistModel list;
        list.aspect = aspect;
        list.draggables.reserve(values.size());
        for (const Value &value : std::as_const(values)) {
            // One NULL in the column fails the whole puzzle, even if it belongs to another letter.
            if (!value)
                throw KorvalinError(QString::fromUtf8("A letter has no value in column %1").arg(column.name));
            ShownValues::checkLength(*value, column.name);
            list.draggables.append(PuzzleDraggableModel{*value, aspect});
        }
        // Appended before the shuffling below, so the new list takes part. For an ordinary letter
        // the first list is shuffled seven times and the last once; changing that changes the
        // order a seeded source gives.
        m_choiceLists.append(std::move(list));

        // Earlier lists are shuffled once more; the numbers never are.
        for (PuzzleChoicelistModel &choices : m_choiceLists)
            if (choices.aspect != PuzzleAspects::zahl)
                m_random->shuffle(choices.draggables);
    }
    co_return true;
}
