// The host window with stand-in entry points: it stays hidden until the app has drawn its first
// frame, then appears; the exit code says whether the app could be put into the window.

#include "app_window.h"
#include "first_frame_reveal.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <stdexcept>

using namespace std::chrono_literals;
using zawadio::AppEntry;
using zawadio::AppWindow;

// Each test builds its own AppWindow, runs it through runAppWindow with an entry coroutine, then
// checks the exit code and what the window did on the way.
class TestAppWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Written once in initTestCase: one file loads, the other has an empty color value and fails
    // to parse.
    QUrl m_goodQml;
    QUrl m_brokenQml;

    // qFatal ends the run if a file cannot be written, since the later tests need both URLs.
    QUrl writeQml(const QString& name, const QByteArray& text) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    }

    // A run that never ends is a failure, not a hang: the loop is ended with a code of its own.
    static constexpr int hungCode = 99;
    static void guardAgainstHang(AppWindow& window) {
        // The timer's context is the window, so it is cancelled with the window and cannot end a
        // later test's event loop.
        QTimer::singleShot(10s, &window, [] { QCoreApplication::exit(hungCode); });
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_goodQml = writeQml("Good.qml", "import QtQuick\nRectangle { color: \"#1E2050\" }\n");
        m_brokenQml = writeQml("Broken.qml", "import QtQuick\nRectangle { color: }\n");
    }

    void windowIsPreparedHidden() {
        AppWindow window;
        QQuickView* view = window.view();
        QCOMPARE(view->title(), QStringLiteral("Zawadio"));
        QCOMPARE(view->size(), QSize(1280, 820));
        QCOMPARE(view->resizeMode(), QQuickView::SizeRootObjectToView);
        QVERIFY(!view->isVisible());
    }

    // Each number selects one way the entry fails in the switch below; every row must end with
    // exit code 1 and a window that was never shown.
    void failedStartExitsWithOne_data() {
        QTest::addColumn<int>("failure");
        QTest::newRow("entry point gives false") << 0;
        QTest::newRow("entry point throws after waiting") << 1;
        QTest::newRow("root has errors") << 2;
        QTest::newRow("entry point leaves no root") << 3;
    }

    void failedStartExitsWithOne() {
        QFETCH(int, failure);
        const QUrl broken = m_brokenQml;
        AppEntry entry = [failure, broken](QQuickView* view, QStringList) -> QCoro::Task<bool> {
            // Waiting first makes every failure happen after runAppWindow has entered its event
            // loop, not synchronously.
            co_await QCoro::sleepFor(5ms);
            switch (failure) {
            case 0:
                co_return false;
            case 1:
                throw std::runtime_error("engine refused");
            case 2:
                view->setSource(broken);
                co_return true;
            default:
                co_return true;
            }
        };

        AppWindow window;
        bool everShown = false;
        connect(window.view(), &QWindow::visibleChanged, this, [&](bool v) { everShown |= v; });
        guardAgainstHang(window);
        // Loading the broken file makes the QML engine print warnings; they are expected, for that
        // row only.
        if (failure == 2)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));

        QCOMPARE(zawadio::runAppWindow(window, entry, {}), 1);
        // everShown stays false only if visibleChanged never reported true during the run.
        QVERIFY(!everShown);
        QVERIFY(!window.reveal()->isRevealed());
    }

    void appearsAfterFirstFrameAndExitsWithZeroWhenClosed() {
        const QUrl good = m_goodQml;
        QStringList receivedArguments;
        AppEntry entry = [good, &receivedArguments](QQuickView* view,
                                                    QStringList arguments) -> QCoro::Task<bool> {
            receivedArguments = arguments;
            co_await QCoro::sleepFor(5ms); // the app waits for its stored settings first
            view->setSource(good);
            co_return true;
        };

        AppWindow window;
        QQuickView* view = window.view();
        double opacityWhenShown = -1;
        int reveals = 0;
        double opacityWhenRevealed = -1;
        bool exposedWhenRevealed = false;
        QSizeF rootSize;
        connect(view, &QWindow::visibleChanged, this, [&](bool visible) {
            if (visible)
                opacityWhenShown = view->opacity();
        });
        // Closing the view from the revealed handler is what lets runAppWindow return, here with
        // 0, right after the first reveal.
        connect(window.reveal(), &zawadio::FirstFrameReveal::revealed, this, [&] {
            ++reveals;
            opacityWhenRevealed = view->opacity();
            exposedWhenRevealed = view->isExposed();
            rootSize = view->rootObject()->size();
            view->close();
        });
        guardAgainstHang(window);

        // A space and a non-ASCII letter check that the arguments reach the entry unchanged.
        const QStringList arguments{QStringLiteral("--flag"), QStringLiteral("Dar es Salaam ü")};
        QCOMPARE(zawadio::runAppWindow(window, entry, arguments), 0);
        QCOMPARE(receivedArguments, arguments);
        // The window is shown fully transparent and becomes opaque only at the reveal, by which
        // time it is exposed and its root fills the 1280 by 820 view.
        QCOMPARE(opacityWhenShown, 0.0);
        QCOMPARE(reveals, 1);
        QCOMPARE(opacityWhenRevealed, 1.0);
        QVERIFY(exposedWhenRevealed);
        QCOMPARE(rootSize, QSizeF(1280, 820));
    }
};

QTEST_MAIN(TestAppWindow)
#include "test_app_window.moc"
