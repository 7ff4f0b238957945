#pragma once

#include "game/puzzle_master.h"
#include "screens/puzzle/puzzle_drag_targets_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The puzzle of one letter: asks for its master, leads through the aspects one
// at a time and ends with the closing dialog. Everything the page shows and
// every decision of a press is here; the page only lays it out.
class LearnerRecord;
class PageData;

class PuzzleState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString letter READ letter WRITE setLetter NOTIFY letterChanged)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool isEndzeichen READ isEndzeichen NOTIFY letterChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    Q_PROPERTY(PuzzleDragTargetsState *dragTargets READ dragTargets NOTIFY loadedChanged)
    Q_PROPERTY(int aspectIndex READ aspectIndex NOTIFY redrawn)
    Q_PROPERTY(int aspectCount READ aspectCount NOTIFY redrawn)
    Q_PROPERTY(QString aspect READ aspect NOTIFY redrawn)
    Q_PROPERTY(QString aspectLabel READ aspectLabel NOTIFY redrawn)
    Q_PROPERTY(QStringList chips READ chips NOTIFY redrawn)
    Q_PROPERTY(bool nextEnabled READ _checkNextButtonEnable NOTIFY redrawn)
    Q_PROPERTY(bool finished READ finished NOTIFY redrawn)
    Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY redrawn)
    Q_PROPERTY(qreal scrollOffset READ scrollOffset NOTIFY scrollOffsetChanged)
    Q_PROPERTY(QString headText READ _headText CONSTANT)
    // The letter for the speaker, once the learner has placed its Latin
    // letter and its name (a final form has no name to place); hearing the
    // name earlier would give both away. Empty until then.
    Q_PROPERTY(QString spokenLetter READ spokenLetter NOTIFY redrawn)

public:

    explicit PuzzleState(QObject *parent = nullptr);
    ~PuzzleState() override;

    QString letter() const { return m_letter; }
    void setLetter(const QString &letter);
    bool isDesktop() const { return m_isDesktop; }
    bool isEndzeichen() const { return _checkTaskIsEndzeichen(); }
    bool loaded() const { return m_loaded; }
    // Set instead of `loaded` when the master cannot be built: a short German
    // line for a course author (which letter, which field). The console
    // keeps the error itself.
    QString failure() const { return m_failure; }
    PuzzleDragTargetsState *dragTargets() const { return m_dragTargets; }
    int aspectIndex() const { return m_aspectIndex; }
    int aspectCount() const;
    // The key of the current aspect; "" before loading.
    QString aspect() const;
    // The label above the chip row: the aspect's German name and a colon.
    QString aspectLabel() const;
    // The chips of the current aspect, in list order.
    QStringList chips() const;
    bool finished() const { return m_finished; }
    QString nextLabel() const;
    qreal scrollOffset() const { return m_scrollOffset; }
    QString spokenLetter() const;
    const PuzzleMaster *master() const { return m_master.get(); }

    // The instruction line above the chips.
    static QString _headText();
    static QString _getAspectText(PuzzleAspects aspect);
    Q_INVOKABLE static QString aspectText(const QString &aspectKey);
    bool _checkTaskIsEndzeichen() const;
    bool _checkNextButtonEnable() const;

    // Builds the master once; the page calls it when it is created.
    Q_INVOKABLE void start();
    // The next button: the next aspect, or closing once finished.
    Q_INVOKABLE void pressNext();
    // The arrows: write their console lines, keep the target and return it.
    // `width` is the width of the page's body.
    Q_INVOKABLE qreal arrowRight(qreal currentOffset, qreal maxOffset, qreal width);
    Q_INVOKABLE qreal arrowLeft(qreal currentOffset, qreal minOffset, qreal width);
    qreal arrowStep(qreal width) const;
    // Placing a chip without dragging (tap or Return): judged as a drop.
    Q_INVOKABLE bool placeChip(int index);

    // For tests: another record than the program's.
    void setRecord(LearnerRecord *record) { m_record = record; }
    // For tests: another source of the master than the application's.
    void setPageData(PageData *data) { m_pageData = data; }

signals:
    void letterChanged();
    void loadedChanged();
    void failureChanged();
    void redrawn();
    void scrollOffsetChanged();
    // The chip row starts at its beginning again, at once.
    void scrollToStart();
    void feedbackDialogRequested();
    void closeRequested();

private:
    void _fetchPuzzleMaster();
    void onMaster(std::unique_ptr<PuzzleMaster> master);
    void onAllSolved();
    void setScrollOffset(qreal offset);
    const PuzzleChoicelistModel *currentList() const;

    QString m_letter;
    LearnerRecord *m_record = nullptr;
    PageData *m_pageData = nullptr;
    bool m_isDesktop;
    bool m_started = false;
    bool m_loaded = false;
    QString m_failure;
    std::unique_ptr<PuzzleMaster> m_master;
    // The frame's one state for the life of the screen.
    QPointer<PuzzleDragTargetsState> m_dragTargets;
    int m_aspectIndex = 0;
    bool m_finished = false;
    qreal m_scrollOffset = 0;
};
