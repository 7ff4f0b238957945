/*
 * Runs the puzzle of one letter from loading to the closing dialog. start() fetches the master
 * once, and onMaster() then creates the drop frame on the master's card and connects its signals.
 * Placed chips are judged by that frame, whose signals either redraw the page or finish the
 * puzzle. pressNext() moves through the choice lists as their aspects are solved, and closes the
 * page once everything is finished. Most of what the page shows is computed on demand from the
 * master, the aspect index and the finished flag.
 */
#include "puzzle_screen.h"
#include "data/page_data.h"
#include "globals/hebrew.h"

#include "platform/console.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "resources/author_detail.h"
#include "widgets/page_data_of.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// Offsets as bare decimal numbers: "0", "250", "812.5".
QString offsetText(qreal value)
{
    // A tiny negative value would otherwise be printed as "-0".
    if (qAbs(value) < 1e-9)
        value = 0;
    // The six fixed decimals guarantee a decimal point, so only zeros behind it are cut:
    // "250.000000" becomes "250" and keeps its own zero, and "812.500000" becomes "812.5".
    return QString::number(value, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}
} // namespace

QString PuzzleState::_headText()
{
    return QStringLiteral("Ziehe jene Aspekte, die zum gewählten Buchstaben gehören, in das umrahmte Feld hinein.");
}

PuzzleState::PuzzleState(QObject *parent) : QObject(parent), m_isDesktop(Platform::isDesktopLayout()) { }

PuzzleState::~PuzzleState() = default;

void PuzzleState::setLetter(const QString &letter)
{
    // The letter is fixed once the puzzle has started, because the master, the frame and the
    // stored result all have to belong to the same one.
    if (letter == m_letter || m_started)
        return;
    m_letter = letter;
    emit letterChanged();
}

int PuzzleState::aspectCount() const { return m_master ? int(m_master->choiceLists().size()) : 0; }

// Returns null before loading or when the index is out of range, so callers must check it. The
// pointer leads into m_master's own lists and is valid only as long as that master is kept.
const PuzzleChoicelistModel *PuzzleState::currentList() const
{
    if (!m_master || m_aspectIndex < 0 || m_aspectIndex >= m_master->choiceLists().size())
        return nullptr;
    return &m_master->choiceLists().at(m_aspectIndex);
}

QString PuzzleState::aspect() const
{
    const auto *list = currentList();
    return list ? aspectKey(list->aspect) : QString();
}

QString PuzzleState::aspectLabel() const
{
    const auto *list = currentList();
    return list ? _getAspectText(list->aspect) + QLatin1Char(':') : QString();
}

QStringList PuzzleState::chips() const
{
    QStringList texts;
    if (const auto *list = currentList())
        for (const PuzzleDraggableModel &chip : list->draggables)
            texts.append(chip.text);
    return texts;
}

QString PuzzleState::nextLabel() const
{
    return m_finished ? QStringLiteral("Zurück zur Auswahl") : QStringLiteral("Nächster Aspekt");
}

QString PuzzleState::_getAspectText(PuzzleAspects aspect)
{
    switch (aspect) {
    case PuzzleAspects::lat_buchstabe: return QStringLiteral("Lat. Buchstabe");
    case PuzzleAspects::zahl: return QStringLiteral("Zahl");
    case PuzzleAspects::schreibweise: return QStringLiteral("Schreibweise");
    case PuzzleAspects::bedeutung: return QStringLiteral("Bedeutung");
    case PuzzleAspects::name: return QStringLiteral("Name");
    case PuzzleAspects::symbolik_rot: return QStringLiteral("Symbolik rot");
    case PuzzleAspects::symbolik_blau: return QStringLiteral("Symbolik blau");
    }
    return {};
}

QString PuzzleState::aspectText(const QString &key)
{
    const auto aspect = puzzleAspectOf(key);
    return aspect ? _getAspectText(*aspect) : QString();
}

bool PuzzleState::_checkTaskIsEndzeichen() const { return Hebrew::isFinalForm(m_letter); }

// currentList() is null without a master, so the test of `list` also protects the access to
// m_master after it.
bool PuzzleState::_checkNextButtonEnable() const
{
    const auto *list = currentList();
    return list && m_master->card() && m_master->card()->isSolved(list->aspect);
}

QString PuzzleState::spokenLetter() const
{
    if (!m_dragTargets || !m_master || !m_master->card())
        return QString();
    // An aspect without a slot in the frame can't be solved and must not hold the letter back, so
    // only existing slots are checked.
    for (PuzzleAspects aspect : {PuzzleAspects::lat_buchstabe, PuzzleAspects::name})
        if (m_dragTargets->logic().hasSlot(aspect) && !m_master->card()->isSolved(aspect))
            return QString();
    return m_letter;
}

void PuzzleState::start()
{
    // The flag is never reset, so a second call does nothing, even after a failed load.
    if (m_started)
        return;
    m_started = true;
    m_aspectIndex = 0;
    setScrollOffset(0);
    _fetchPuzzleMaster();
}

// Success leads to onMaster(); an error fills m_failure and leaves `loaded` false, so the page can
// tell the two outcomes apart.
void PuzzleState::_fetchPuzzleMaster()
{
    PageData &data = m_pageData ? *m_pageData : pageDataOf(this);
    // The page may be closed before the master arrives: then nothing runs.
    Tasks::start(
        data.puzzleMaster(m_letter), this,
        [this](std::unique_ptr<PuzzleMaster> master) { onMaster(std::move(master)); },
        [this](const QString &error) {
            Console::line(QStringLiteral("Unhandled error: ") + error);
            m_failure = authorDetail(error, m_letter);
            emit failureChanged();
        });
}

void PuzzleState::onMaster(std::unique_ptr<PuzzleMaster> master)
{
    // Stored first because the frame is built on this master's card. The frame is a child of this
    // object and is deleted with it.
    m_master = std::move(master);
    auto *targets =
        new PuzzleDragTargetsState(m_master->card(), _checkTaskIsEndzeichen(), &PuzzleState::_getAspectText, this);
    connect(targets, &PuzzleDragTargetsState::aspectSolved, this, &PuzzleState::redrawn);
    connect(targets, &PuzzleDragTargetsState::allAspectsSolved, this, &PuzzleState::onAllSolved);
    m_dragTargets = targets;
    // The frame is connected and every member is set before the signals go out, as their listeners
    // read `dragTargets` and the current chips at once. redrawn() is needed as well, since the
    // aspect properties are announced through it and not through loadedChanged().
    m_loaded = true;
    emit loadedChanged();
    emit redrawn();
}

void PuzzleState::onAllSolved()
{
    // Makes sure that one puzzle adds one result and asks for the dialog once, even if the signal
    // came again.
    if (m_finished)
        return;
    m_finished = true;
    LearnerRecord &record = m_record ? *m_record : learnerRecord();
    // The result is handed over to be saved in the background, and the dialog doesn't wait for it.
    // The time is taken in UTC.
    record.inBackground(record.addPuzzleResult({m_letter, m_dragTargets->wrongDrops(), QDateTime::currentDateTimeUtc()}));
    emit redrawn();
    emit feedbackDialogRequested();
}

void PuzzleState::pressNext()
{
    // Has to come before the check of the aspect, because after the end the same button closes the
    // page.
    if (m_finished) {
        emit closeRequested();
        return;
    }
    if (!_checkNextButtonEnable())
        return;
    // The frame finishes the letter on its last aspect, so a further list
    // always exists here; the bound only guards against a broken master.
    if (m_aspectIndex < 6 && m_aspectIndex + 1 < aspectCount()) {
        ++m_aspectIndex;
        emit scrollToStart();
        setScrollOffset(0);
        emit redrawn();
    }
}

// On the desktop a body 1000 wide moves by 800, so a fifth of the old view stays visible;
// elsewhere the step is 250 whatever the width.
qreal PuzzleState::arrowStep(qreal width) const { return m_isDesktop ? 0.8 * width : 250.0; }

qreal PuzzleState::arrowRight(qreal currentOffset, qreal maxOffset, qreal width)
{
    Console::line(offsetText(currentOffset));
    // The step is cut off at the end of the row: from 700 with a step of 250 and a maximum of
    // 812.5, the target is 812.5 and not 950.
    const qreal target = std::min(currentOffset + arrowStep(width), maxOffset);
    setScrollOffset(target);
    Console::line(offsetText(maxOffset));
    return target;
}

qreal PuzzleState::arrowLeft(qreal currentOffset, qreal minOffset, qreal width)
{
    // The same limit towards the beginning: from 100 with a step of 250 and a minimum of 0, the
    // target is 0.
    const qreal target = std::max(currentOffset - arrowStep(width), minOffset);
    setScrollOffset(target);
    Console::line(offsetText(minOffset));
    return target;
}

void PuzzleState::setScrollOffset(qreal offset)
{
    // Skips the signal when the offset stays the same, for instance when an arrow is pressed at
    // the end of the row.
    if (offset == m_scrollOffset)
        return;
    m_scrollOffset = offset;
    emit scrollOffsetChanged();
}

// The index refers to chips() of the current aspect. The chip goes to the slot of its own aspect,
// and false means that the index or state didn't fit or that the frame refused it.
bool PuzzleState::placeChip(int index)
{
    const auto *list = currentList();
    if (!list || !m_dragTargets || index < 0 || index >= list->draggables.size())
        return false;
    const PuzzleDraggableModel &chip = list->draggables.at(index);
    return m_dragTargets->acceptChip(chip.text, aspectKey(chip.aspect));
}
