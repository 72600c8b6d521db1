// The window opens where and as large as it was left: the placement kept in the preferences,
// fitted to the screens there are now.

#include "app_state/app_state.h"
#include "platform/window_placement.h"
#include "support/await.h"
#include "support/test_program.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>
#include <QTest>

using namespace zawadio;

// Lets a data column hold an optional placement; an empty optional means the text is rejected.
Q_DECLARE_METATYPE(std::optional<zawadio::WindowPlacement>)

class WindowPlacementTest : public QObject {
    Q_OBJECT

    std::optional<QString> stored() { return testing::await(app().store().read(Store::windowKey)); }

private slots:
    // The text form is 'x y width height', optionally followed by 'max' for a maximised window; x
    // and y may be negative.
    void text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<WindowPlacement>>("expected");
        QTest::newRow("normal") << "10 20 1280 820"
                                << std::optional(WindowPlacement{QRect(10, 20, 1280, 820), false});
        QTest::newRow("maximised")
            << "-5 0 900 700 max" << std::optional(WindowPlacement{QRect(-5, 0, 900, 700), true});
        const std::optional<WindowPlacement> none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("too few numbers") << "10 20 1280" << none;
        QTest::newRow("not a number") << "10 20 wide 820" << none;
        // A zero width counts as no size and the text is rejected.
        QTest::newRow("no size") << "10 20 0 820" << none;
        // 'max' is the only fifth word accepted.
        QTest::newRow("other last word") << "10 20 1280 820 full" << none;
    }

    void text() {
        QFETCH(QString, text);
        QFETCH(std::optional<WindowPlacement>, expected);
        const auto placement = placementFromText(text);
        QCOMPARE(placement.has_value(), expected.has_value());
        if (expected) {
            QCOMPARE(*placement, *expected);
            // Round trip: writing a parsed placement back to text and reading it again gives the
            // same placement.
            QCOMPARE(placementFromText(placementText(*placement)), expected);
        }
    }

    // Fitting moves a window onto the screens that exist now, shrinks it to fit one, and grows it
    // to the given minimum size.
    void fit_data() {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("expected");
        const QRect left(0, 0, 1920, 1050);
        const QRect right(1920, 0, 1280, 1000);
        QTest::newRow("fits") << QRect(100, 80, 1280, 820) << QList{left}
                              << QRect(100, 80, 1280, 820);
        QTest::newRow("on the second screen")
            << QRect(2000, 100, 1000, 700) << QList{left, right} << QRect(2000, 100, 1000, 700);
        // Worked example: the right screen is gone, so the 1000-wide window moves left until it
        // ends at 1920, giving x = 1920 - 1000 = 920, with y unchanged.
        QTest::newRow("second screen gone")
            << QRect(2000, 100, 1000, 700) << QList{left} << QRect(920, 100, 1000, 700);
        // Too large for the 1920x1050 screen, so it is cut to the screen's size and placed at the
        // screen's origin.
        QTest::newRow("larger than the screen")
            << QRect(-50, -20, 2500, 1400) << QList{left} << QRect(0, 0, 1920, 1050);
        // Worked example: 800x700 at (2800,500) lies mostly on the right screen (x 1920 to 3200,
        // height 1000). It is pulled inside that screen: x = 3200 - 800 = 2400 and y = 1000 - 700
        // = 300.
        QTest::newRow("hanging over the edge, mostly on the second")
            << QRect(2800, 500, 800, 700) << QList{left, right} << QRect(2400, 300, 800, 700);
        // Below the 360x400 minimum passed in fit(), so the size is raised and the top-left corner
        // stays where it was.
        QTest::newRow("below the minimum")
            << QRect(50, 50, 100, 80) << QList{left} << QRect(50, 50, 360, 400);
    }

    void fit() {
        QFETCH(QRect, geometry);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, expected);
        QCOMPARE(fitToScreens(geometry, screens, QSize(360, 400)), expected);
    }

    // No placement kept yet: the window keeps the size the program gave it.
    void firstStartKeepsTheWindowAsItIs() {
        QQuickView view;
        view.setGeometry(10, 10, 640, 480);
        // Relies on no placement having been stored yet; closedPlacementComesBack, which writes
        // one, runs after this test.
        testing::await(restorePlacement(&view, app().store()));
        QCOMPARE(view.geometry(), QRect(10, 10, 640, 480));
        QCOMPARE(view.windowStates(), Qt::WindowNoState);
    }

    // The placement closed with comes back, fitted to the screen of this run.
    void closedPlacementComesBack() {
        // The moved window is placed inside the primary screen's available area, so restoring it
        // needs no refitting.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        {
            QQuickView view;
            view.setGeometry(10, 10, 640, 480);
            // Placement keeping is attached before the window is shown, so the geometry the window
            // ends with is stored.
            keepPlacement(&view, app().store());
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            view.setGeometry(screen.x() + 30, screen.y() + 40, 500, 300);
            // Waits for the window system to apply the resize before closing, so the stored text
            // holds the new size.
            QTRY_COMPARE(view.geometry().size(), QSize(500, 300));
            view.close();
        }
        QQuickView next;
        next.setGeometry(10, 10, 640, 480);
        testing::await(restorePlacement(&next, app().store()));
        QCOMPARE(next.geometry(), QRect(screen.x() + 30, screen.y() + 40, 500, 300));

        // Kept from a larger screen that is gone, maximised: on this screen, still maximised.
        testing::await(
            app().store().write(Store::windowKey, QStringLiteral("5000 3000 9000 9000 max")));
        QQuickView moved;
        testing::await(restorePlacement(&moved, app().store()));
        // The 9000x9000 size is cut to this screen's available geometry, and the maximised flag is
        // carried over.
        QCOMPARE(moved.geometry(), screen);
        QCOMPARE(moved.windowStates(), Qt::WindowMaximized);
    }
};

ZAWADIO_TEST_CLASS(WindowPlacementTest)

#include "test_window_placement.moc"
