/*
 * Checks PictureTurn's due flag in a real window. Each data row places the turn somewhere in a
 * Scene, may bring it into sight, then takes it out of sight again. Between steps the window draws
 * frames, so the turn has had the chance to react. The test expects due to become true once, and
 * only after the place can be seen and pictures are not held.
 */
#include "support/test_program.h"

#include "common/data/picture_turn.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace zawadio;

namespace {

// A 400×300 window with a clipping list of 200×150 at (100, 0), its content moved to scroll, and
// a tab that can be hidden. Much of the list's content lies inside the window but outside the list.
struct Scene {
    QQuickWindow window;
    QQuickItem list;
    QQuickItem content;
    QQuickItem tab;
    PictureTurn turn;

    // The turn starts without a parent; each row's place step puts it somewhere, and it is 50×50
    // unless a row changes its size.
    Scene() {
        window.resize(400, 300);
        list.setParentItem(window.contentItem());
        list.setPosition({100, 0});
        list.setSize({200, 150});
        // With clipping on, a turn at content y 200 lies below the 150-high list until the content
        // moves up by 150, which brings it to y 50 within the list.
        list.setClip(true);
        content.setParentItem(&list);
        content.setSize({200, 3000});
        tab.setParentItem(window.contentItem());
        tab.setSize({400, 300});
        turn.setSize({50, 50});
    }

    // Lets the window draw two new frames.
    bool drawn() {
        // Asks for a frame and waits up to 5 s for its swap, then asks for another; true once two
        // swaps are seen, false if either wait times out.
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.update();
        if (!frames.wait(5000))
            return false;
        window.update();
        return frames.count() >= 2 || frames.wait(5000);
    }
};

using Step = std::function<void(Scene&)>;

} // namespace

class PictureTurnTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void dueOnceInSight_data();
    void dueOnceInSight();
};

// Lets std::function steps be stored in the QVariant data columns.
Q_DECLARE_METATYPE(Step)

void PictureTurnTest::cleanup() {
    // Holding is shared by every PictureTurn, so a row that ends with pictures held would leave
    // later rows held without this release.
    PictureTurn::releaseAll();
}

void PictureTurnTest::dueOnceInSight_data() {
    QTest::addColumn<Step>("place");
    QTest::addColumn<Step>("bringIntoSight");
    QTest::addColumn<Step>("takeOutOfSight");

    // The empty Step means the turn is in sight from the first frame, so the test skips its checks
    // for the time before it is due.
    QTest::newRow("in the window from the start")
        << Step([](Scene& s) { s.turn.setParentItem(s.window.contentItem()); }) << Step()
        << Step([](Scene& s) { s.turn.setVisible(false); });
    QTest::newRow("below the fold of a clipping list")
        << Step([](Scene& s) {
               s.turn.setParentItem(&s.content);
               s.turn.setY(200);
           })
        << Step([](Scene& s) { s.content.setY(-150); })
        << Step([](Scene& s) { s.content.setY(0); });
    QTest::newRow("in the list, left of its clipped edge")
        << Step([](Scene& s) {
               s.turn.setParentItem(&s.content);
               // At content x -60 the 50-wide turn spans -60..-10, entirely left of the list's
               // clip; moving the content right by 60 puts it at 0..50, inside.
               s.turn.setX(-60);
           })
        << Step([](Scene& s) { s.content.setX(60); })
        << Step([](Scene& s) { s.content.setX(0); });
    QTest::newRow("in a tab that is not shown")
        << Step([](Scene& s) {
               s.tab.setVisible(false);
               s.turn.setParentItem(&s.tab);
           })
        << Step([](Scene& s) { s.tab.setVisible(true); })
        << Step([](Scene& s) { s.tab.setVisible(false); });
    QTest::newRow("beyond the window's edge")
        << Step([](Scene& s) {
               s.turn.setParentItem(s.window.contentItem());
               // At x 420 the turn lies past the 400-wide window; at x 380 it covers the window's
               // last 20 pixels.
               s.turn.setPosition({420, 10});
           })
        << Step([](Scene& s) { s.turn.setX(380); }) << Step([](Scene& s) { s.turn.setX(420); });
    QTest::newRow("without an area until laid out")
        << Step([](Scene& s) {
               s.turn.setParentItem(s.window.contentItem());
               // With a zero size the turn cannot be seen even though it lies inside the window.
               s.turn.setSize({0, 0});
           })
        << Step([](Scene& s) { s.turn.setSize({50, 50}); })
        << Step([](Scene& s) { s.turn.setSize({0, 0}); });
    QTest::newRow("in sight while pictures are held")
        << Step([](Scene& s) {
               // Held before the window shows, so the turn is in view from the first frame but
               // must not be due until releaseAll.
               PictureTurn::holdAll();
               s.turn.setParentItem(s.window.contentItem());
           })
        << Step([](Scene&) { PictureTurn::releaseAll(); })
        << Step([](Scene&) { PictureTurn::holdAll(); });
}

// A picture is due once its place can be seen (and pictures are not held), not before, and stays
// due when its place goes out of sight again.
void PictureTurnTest::dueOnceInSight() {
    QFETCH(Step, place);
    QFETCH(Step, bringIntoSight);
    QFETCH(Step, takeOutOfSight);

    auto scene = std::make_unique<Scene>();
    QSignalSpy dueChanged(&scene->turn, &PictureTurn::dueChanged);
    place(*scene);
    scene->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene->window));
    QVERIFY(scene->drawn());
    // Rows with an empty bringIntoSight step are already due after the first frames, so these
    // checks apply to the other rows only.
    if (bringIntoSight) {
        QVERIFY(!scene->turn.due());
        QCOMPARE(dueChanged.count(), 0);
        bringIntoSight(*scene);
        // Releasing held pictures brings the frame it needs by itself.
        QTRY_VERIFY(scene->turn.due());
    }
    QVERIFY(scene->turn.due());
    // In both kinds of row, due has turned true exactly once.
    QCOMPARE(dueChanged.count(), 1);

    takeOutOfSight(*scene);
    QVERIFY(scene->drawn());
    // Out of sight and two frames later, due is still true and no further signal has come.
    QVERIFY(scene->turn.due());
    QCOMPARE(dueChanged.count(), 1);
}

ZAWADIO_TEST_CLASS(PictureTurnTest)

#include "test_picture_turn.moc"
