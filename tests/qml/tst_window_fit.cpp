// The window's size at opening, by screen: the intended size where the
// screen's free area holds it, else that area, maximized.
#include "app/window_fit.h"

#include <QtTest>

// Checks fitWindow and minimumWindowSize against tables of screen areas, without opening a window.
// Qt Test calls each _data slot first, then the slot of the same name once per row, and QFETCH
// there reads the row's columns by name and exact type. A new case is therefore one more newRow,
// with its values in the order of the addColumn calls.
class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void fit_data()
    {
        QTest::addColumn<QSize>("intended");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("maximized");
        const QSize desktop(1280, 800), phone(390, 844);
        QTest::newRow("1920x1080 less a panel") << desktop << QSize(1920, 1040) << desktop << false;
        // The boundary: an area equal to the intended size still holds it, so the window is not
        // maximized.
        QTest::newRow("exactly the intended size") << desktop << QSize(1280, 800) << desktop << false;
        QTest::newRow("1024x768") << desktop << QSize(1024, 768) << QSize(1024, 768) << true;
        QTest::newRow("1280x800 less a panel") << desktop << QSize(1280, 770) << QSize(1280, 770) << true;
        // Each side is cut by itself: 1280 fits into 1366 and stays, 800 becomes 728. One side too
        // short is enough to maximize.
        QTest::newRow("1366x768 less a panel: wide enough, too low") << desktop << QSize(1366, 728) << QSize(1280, 728)
                                                                     << true;
        QTest::newRow("portrait 1024x1366: too narrow") << desktop << QSize(1024, 1326) << QSize(1024, 800) << true;
        // QSize() is -1 x -1, smaller than any window, yet the intended size must come back uncut.
        QTest::newRow("screen unknown") << desktop << QSize() << desktop << false;
        QTest::newRow("phone") << phone << QSize(411, 890) << phone << false;
        QTest::newRow("small phone") << phone << QSize(360, 740) << QSize(360, 740) << true;
    }

    void fit()
    {
        QFETCH(QSize, intended);
        QFETCH(QSize, available);
        QFETCH(QSize, size);
        QFETCH(bool, maximized);
        QCOMPARE(fitWindow(intended, available), (WindowFit{size, maximized}));
    }

    // The least size: what the pages are laid out for on desktops, never more
    // than the screen holds; phones have none.
    void minimum_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("desktop") << true << QSize(1920, 1040) << QSize(1024, 600);
        QTest::newRow("desktop, screen unknown") << true << QSize() << QSize(1024, 600);
        QTest::newRow("desktop, small screen") << true << QSize(1024, 560) << QSize(1024, 560);
        // No minimum is the invalid QSize(), which differs from QSize(0, 0) in the comparison.
        QTest::newRow("phone") << false << QSize(411, 890) << QSize();
    }
    void minimum()
    {
        QFETCH(bool, desktop);
        QFETCH(QSize, available);
        QFETCH(QSize, minimum);
        QCOMPARE(minimumWindowSize(desktop, available), minimum);
    }
};

QTEST_GUILESS_MAIN(TestWindowFit)
#include "tst_window_fit.moc"
