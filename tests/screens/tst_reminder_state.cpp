/*
 * Switches a daily reminder on, off and to other times, and checks the German status lines, the
 * timer file and the stored time. Each test puts a fake user session in place first and then opens
 * a state on a shared learner record and a schedule. Changes may finish on a later turn of the
 * event loop, so the tests wait for the applied signal before they look at the result. The record
 * is made anew for every test, while states opened within one test share it.
 */
#include "screens/options/reminder_state.h"
#include "record/learner_record.h"
#include "support/fake_user_session.h"
#include "support/fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A file that cannot be opened gives an empty array, so a missing timer file shows up as a failed
// comparison.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestReminderState : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The states get only a plain pointer to this record, so it must outlive them. It is released
    // in cleanup(), after the test's own states are gone.
    std::unique_ptr<LearnerRecord> m_record;

    std::unique_ptr<ReminderState> opened()
    {
        auto state = std::make_unique<ReminderState>();
        state->setRecord(m_record.get());
        state->setSchedule(std::make_shared<ReminderSchedule>(QStringLiteral("/bin/true")));
        // Connected before open(), since the first of the two signals may be sent during that call
        // and would otherwise be missed.
        QSignalSpy changed(state.get(), &ReminderState::changed);
        state->open();
        // The time is read from the record on a later turn.
        [&] { QTRY_COMPARE(changed.size(), 2); }();
        return state;
    }

    // Does `change` and waits until the schedule has it: at once where no
    // process runs, else on a later turn.
    template<typename Change>
    static void applied(ReminderState &state, Change change)
    {
        // The spy must exist before the change, because without a process the signal comes inside
        // change(). The size is checked first for the same reason: wait() returns true only for a
        // signal that is still to come.
        QSignalSpy spy(&state, &ReminderState::applied);
        change();
        QVERIFY(spy.size() == 1 || spy.wait(10000));
    }

private slots:
    void init() { m_record = std::make_unique<LearnerRecord>(m_dir.filePath(QStringLiteral("Lernstand.db"))); }
    void cleanup()
    {
        // The record is closed and released before its file is removed. The next test then begins
        // with no stored time and sees 18:00 again.
        m_record->close();
        m_record.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("Lernstand.db")));
    }

    void offByDefault()
    {
        FakeUserSession session(true);
        const auto state = opened();
        QVERIFY(state->available());
        QVERIFY(!state->on());
        QCOMPARE(state->timeText(), QStringLiteral("18:00"));
        QCOMPARE(state->statusText(), QStringLiteral("Keine Erinnerung eingerichtet."));
        // Opening the page alone must not write any configuration.
        QCOMPARE(session.configFiles(), QStringList());
    }

    // On, a later time, off: the page's line follows what is set up, the
    // time is kept in the record, and a page opened later finds it all.
    void onLaterOff()
    {
        FakeUserSession session(true);
        auto state = opened();
        applied(*state, [&] {
            state->setOn(true);
            // Checked inside the change, before the event loop can run, as this is the only moment
            // when the state is sure to be still at work.
            QVERIFY(state->busy());
        });
        QVERIFY(state->on());
        QCOMPARE(state->statusText(), QStringLiteral("Erinnerung täglich um 18:00"));

        applied(*state, [&] { state->later(); });
        QCOMPARE(state->statusText(), QStringLiteral("Erinnerung täglich um 18:30"));
        const QByteArray timer = contents(session.configHome() + QStringLiteral("/systemd/user/korvalin-trainer-reminder.timer"));
        QVERIFY2(timer.contains("OnCalendar=*-*-* 18:30:00"), timer.constData());

        // A second state is opened on the same record and session while the first still exists. It
        // must find the reminder and 18:30 from what was stored, not from memory.
        state = opened();
        QVERIFY(state->on());
        QCOMPARE(state->timeText(), QStringLiteral("18:30"));

        applied(*state, [&] { state->setOn(false); });
        QVERIFY(!state->on());
        QCOMPARE(state->statusText(), QStringLiteral("Keine Erinnerung eingerichtet."));
        // Switching off removes the files again instead of only disabling the timer.
        QCOMPARE(session.configFiles(), QStringList());
    }

    // Taps while systemctl runs are not lost: the last one is set up.
    void changesWhileBusy()
    {
        FakeUserSession session(true);
        const auto state = opened();
        // The three changes follow each other with no event loop turn between them: on at 18:00,
        // then 17:30, then 17:00.
        state->setOn(true);
        state->earlier();
        state->earlier();
        QSignalSpy applied(state.get(), &ReminderState::applied);
        QVERIFY(applied.wait(10000));
        // One signal for three changes: the times in between are not announced, only the last
        // state is.
        QCOMPARE(applied.size(), 1);
        QCOMPARE(state->statusText(), QStringLiteral("Erinnerung täglich um 17:00"));
        QVERIFY(contents(session.configHome() + QStringLiteral("/systemd/user/korvalin-trainer-reminder.timer"))
                    .contains("OnCalendar=*-*-* 17:00:00"));
    }

    void timeWrapsAtMidnight()
    {
        FakeUserSession session(false);
        const auto state = opened();
        for (int i = 0; i < 12; ++i)
            state->later();
        // Twelve steps of 30 minutes are six hours, so 18:00 reaches 24:00, which is shown as
        // 00:00. One step back crosses midnight the other way.
        QCOMPARE(state->timeText(), QStringLiteral("00:00"));
        state->earlier();
        QCOMPARE(state->timeText(), QStringLiteral("23:30"));
    }

    void whyNot_data()
    {
        QTest::addColumn<bool>("systemd");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("detail");
        // Without systemd the reminder still counts as on, but it comes at each login, so the
        // chosen time is not used.
        QTest::newRow("no systemd") << false << QString() << true
                                    << "Erinnerung bei jeder Anmeldung: Eine feste Uhrzeit ist auf diesem Computer nicht möglich."
                                    << "Für diesen Benutzer läuft kein systemd.";
        // Here systemd is present but the "enable" call fails, so the reminder stays off and the
        // page shows the error text it was given.
        QTest::newRow("refused") << true << "enable" << false << "Die Erinnerung konnte nicht eingerichtet werden."
                                 << "Access denied";
    }
    void whyNot()
    {
        QFETCH(bool, systemd);
        QFETCH(QString, failing);
        QFETCH(bool, on);
        QFETCH(QString, status);
        QFETCH(QString, detail);
        FakeUserSession session(systemd);
        if (!failing.isEmpty())
            session.failVerb(failing);
        const auto state = opened();
        applied(*state, [&] { state->setOn(true); });
        QCOMPARE(state->on(), on);
        // Depends on whether systemd is there, not on success: in the refused row the time counts
        // as used although the reminder is off.
        QCOMPARE(state->timeUsed(), systemd);
        QCOMPARE(state->statusText(), status);
        QVERIFY2(state->detailText().contains(detail), qPrintable(state->detailText()));
    }
};

QTEST_GUILESS_MAIN(TestReminderState)
#include "tst_reminder_state.moc"
