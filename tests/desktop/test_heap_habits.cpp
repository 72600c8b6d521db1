// The start-up's heap headroom is given back once the window has shown the loaded shell: the
// hand-back waits for a frame drawn with the root's `shellLoaded` true, and happens once.

#include "platform/heap_habits.h"
#include "support/test_program.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace zawadio;

class HeapHabitsTest : public QObject {
    Q_OBJECT

    // A root like the app's, with its start-up flag, and a view that draws it.
    struct Window {
        QQuickView view;
        QQuickItem* root = nullptr;
        int swapped = 0;

        Window() {
            view.setSource(QUrl(QStringLiteral(
                "data:text/plain,import QtQuick; Rectangle { property bool shellLoaded: false; "
                "width: 40; height: 30; color: \"red\" }")));
            root = view.rootObject();
            QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [this] { ++swapped; },
                             Qt::QueuedConnection);
        }
        // Draws one more frame and waits until the GUI thread has heard of it.
        bool drawFrame() {
            const int before = swapped;
            view.update();
            return QTest::qWaitFor([&] { return swapped > before; }, 5000);
        }
    };

private slots:
    void waitsForTheLoadedShellThenRunsOnce() {
        Window window;
        QVERIFY(window.root);
        int runs = 0;
        whenShellLoaded(&window.view, [&runs] { ++runs; });
        window.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.view));

        // Frames of the start screen: nothing yet.
        QVERIFY(window.drawFrame());
        QVERIFY(window.drawFrame());
        QCOMPARE(runs, 0);

        window.root->setProperty("shellLoaded", true);
        QVERIFY(window.drawFrame());
        QTRY_COMPARE(runs, 1);

        // Later frames, and the shell made again, run nothing more.
        QVERIFY(window.drawFrame());
        window.root->setProperty("shellLoaded", false);
        QVERIFY(window.drawFrame());
        window.root->setProperty("shellLoaded", true);
        QVERIFY(window.drawFrame());
        QVERIFY(window.drawFrame());
        QCOMPARE(runs, 1);
    }

    void aWindowClosedBeforeLoadingRunsNothing() {
        int runs = 0;
        {
            Window window;
            whenShellLoaded(&window.view, [&runs] { ++runs; });
            window.view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window.view));
            QVERIFY(window.drawFrame());
        }
        QTest::qWait(50);
        QCOMPARE(runs, 0);
    }
};

ZAWADIO_TEST_CLASS(HeapHabitsTest)

#include "test_heap_habits.moc"
