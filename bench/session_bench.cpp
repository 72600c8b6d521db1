// Drives the real app in the zawadio program's window for scripts/bench, and measures it:
//   session_bench session [O S]   every tab and screen once, then an organisation page opened and
//                                 closed O times (200) and the donation sheet S times (100);
//                                 resident memory, live QObjects and Qt Quick items along the way;
//   session_bench scroll-orgs     the directory paged to 20 pages, then scrolled end to end with
//                                 the mouse wheel; the time between frames while it moves;
//   session_bench scroll-events   the same for every page of upcoming events;
//   session_bench scroll-bare N H a bare ListView of N plain cells of height H, scrolled the same
//                                 way in the same window, as the yardstick for the two above.
// Every figure is printed as one "<name> <value>" line on standard output.

#include "app_state/app_state.h"
#include "app_window.h"
#include "async/fire_and_forget.h"
#include "common/data/record_list.h"
#include "event_screens/event_directory.h"
#include "navigation/navigator.h"
#include "navigation/pages.h"
#include "navigation/tabs.h"
#include "org_screens/org_directory.h"
#include "org_screens/org_page.h"
#include "platform/heap_habits.h"
#include "shell/app_entry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <unistd.h>
#include <vector>

// QtCore calls these hooks for every QObject made and destroyed (the same table debugging tools
// use): index 3 takes a new object, index 4 one being destroyed.
extern quintptr qtHookData[];

namespace {

std::atomic<qint64> liveObjects{0};

void objectAdded(QObject*) {
    ++liveObjects;
}
void objectRemoved(QObject*) {
    --liveObjects;
}

void countObjects() {
    constexpr int addHook = 3;
    constexpr int removeHook = 4;
    qtHookData[addHook] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[removeHook] = reinterpret_cast<quintptr>(&objectRemoved);
}

// --- reading the process and the scene

qint64 statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void countItems(const QQuickItem* item, qint64& count) {
    ++count;
    for (const QQuickItem* child : item->childItems())
        countItems(child, count);
}

qint64 liveItems(QQuickWindow* window) {
    qint64 count = 0;
    countItems(window->contentItem(), count);
    return count;
}

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void findItems(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        findItems(child, name, found);
}

template <typename T> T* findOwned(QQuickItem* item) {
    if (!item)
        return nullptr;
    if (T* found = item->findChild<T*>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    for (QQuickItem* child : item->childItems()) {
        if (T* found = findOwned<T>(child))
            return found;
    }
    return nullptr;
}

void print(const QByteArray& name, qint64 value) {
    std::printf("%s %lld\n", name.constData(), static_cast<long long>(value));
    std::fflush(stdout);
}

// CPU time used so far by the calling thread or the whole process, in milliseconds.
double cpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// CPU time of each of this process's threads so far, in milliseconds, summed by thread name.
std::map<QString, double> threadCpuMs() {
    std::map<QString, double> byName;
    const long ticks = sysconf(_SC_CLK_TCK);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(id + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        QString name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        name.remove(QRegularExpression(QStringLiteral("[-:]?[0-9]+$")));
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        // utime and stime, the 14th and 15th fields of the line.
        byName[name] +=
            double(fields[11].toLongLong() + fields[12].toLongLong()) * 1e3 / double(ticks);
    }
    return byName;
}

void printMs(const char* name, double value) {
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "session_bench: %s\n", what);
    std::fflush(stderr);
    std::_Exit(1);
}

// --- the driver

class Driver {
public:
    explicit Driver(QQuickView* view) : m_view(view) {
        QObject::connect(
            view, &QQuickWindow::frameSwapped, view,
            [this] {
                const qint64 now = m_clock.nsecsElapsed();
                QMutexLocker lock(&m_framesLock);
                ++m_frames;
                if (m_recording)
                    m_swaps.push_back(now);
            },
            Qt::DirectConnection);
        m_clock.start();
    }

    QQuickItem* root() const { return m_view->rootObject(); }

    int frames() {
        QMutexLocker lock(&m_framesLock);
        return m_frames;
    }

    void waitFor(const std::function<bool()>& ready, const char* what, int timeoutMs = 30'000) {
        if (!QTest::qWaitFor(ready, timeoutMs))
            fail(what);
    }

    // Waits until `count` more frames are on the screen; a frame is asked for each time.
    void waitFrames(int count = 2) {
        const int target = frames() + count;
        waitFor(
            [&] {
                if (frames() >= target)
                    return true;
                m_view->update();
                return false;
            },
            "no frames are drawn");
    }

    // Lets destroyed items and closed pages go, as the event loop does between user actions.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            m_view->engine()->collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(50);
        }
        waitFrames();
    }

    void report(const QByteArray& stage) {
        settle();
        print(stage + "-rss-kb", statusKb("VmRSS"));
        print(stage + "-objects", liveObjects.load());
        print(stage + "-items", liveItems(m_view));
    }

    QList<QQuickItem*> layers() {
        QList<QQuickItem*> found;
        findItems(m_view->contentItem(), QStringLiteral("navLayer"), found);
        return found;
    }

    // The top layer once it has fully come in.
    QQuickItem* waitForTopLayer(int depth) {
        QQuickItem* top = nullptr;
        waitFor(
            [&] {
                if (zawadio::Navigator::instance().depth() != depth)
                    return false;
                const QList<QQuickItem*> open = layers();
                if (open.size() != depth)
                    return false;
                top = open.last();
                return top->property("shown").toReal() >= 1.0;
            },
            "a page did not open");
        return top;
    }

    // Closes the top layer and waits until its items are gone.
    void back(int depth) {
        const QList<QQuickItem*> open = layers();
        QPointer<QQuickItem> closing = open.isEmpty() ? nullptr : open.last();
        zawadio::Navigator::instance().back();
        waitFor(
            [&] { return closing.isNull() && zawadio::Navigator::instance().depth() == depth - 1; },
            "a page did not close");
        waitFrames(1);
    }

    void showTab(int tab) {
        zawadio::Tabs::instance().setCurrent(tab);
        waitFrames();
    }

    void waitForShell() {
        waitFor([&] { return root() && root()->property("shellLoaded").toBool(); },
                "the tabs did not load", 60'000);
        waitFrames();
    }

    QQuickItem* tabScreen(const char* name) {
        QQuickItem* screen = findItem(root(), QString::fromLatin1(name));
        if (!screen)
            fail("a tab screen is missing");
        return screen;
    }

    zawadio::OrgDirectory* directory() {
        auto* directory =
            tabScreen("orgsScreen")->property("directory").value<zawadio::OrgDirectory*>();
        if (!directory)
            fail("the directory is missing");
        return directory;
    }

    zawadio::EventDirectory* events() {
        auto* events =
            tabScreen("eventsScreen")->property("controller").value<zawadio::EventDirectory*>();
        if (!events)
            fail("the events are missing");
        return events;
    }

    // Opens an organisation's page and waits until it shows its answer.
    zawadio::OrgPage* openOrg(const QJsonObject& org) {
        zawadio::Pages::instance().openOrg(org.value(QStringLiteral("type")).toString(),
                                           org.value(QStringLiteral("id")).toString());
        QQuickItem* layer = waitForTopLayer(1);
        zawadio::OrgPage* page = nullptr;
        waitFor(
            [&] {
                page = findOwned<zawadio::OrgPage>(layer);
                return page && page->hasAnswer();
            },
            "an organisation page did not load");
        waitFrames(1);
        return page;
    }

    // Opens a screen or sheet by name and waits until it is in and has had time to load.
    void visit(const QString& screen, bool sheet, const QVariantMap& properties = {}) {
        if (sheet)
            zawadio::Navigator::instance().openSheet(screen, properties);
        else
            zawadio::Navigator::instance().open(screen, properties);
        waitForTopLayer(1);
        QTest::qWait(300);
        waitFrames();
        back(1);
    }

    static QCoro::Task<> signInAsMember(bool* done, bool* ok) {
        try {
            zawadio::Body request;
            request.append(
                {QStringLiteral("identifier"), QStringLiteral("amina.juma@example.co.tz")});
            request.append({QStringLiteral("password"), QStringLiteral("demo1234")});
            const QJsonObject answer =
                co_await zawadio::app().api().post(QStringLiteral("login"), std::move(request));
            zawadio::app().setMe(answer);
            *ok = true;
        } catch (...) {
        }
        *done = true;
    }

    void signIn() {
        bool done = false;
        bool ok = false;
        zawadio::fireAndForget(signInAsMember(&done, &ok));
        waitFor([&] { return done; }, "signing in did not finish");
        if (!ok)
            fail("signing in failed");
        waitFrames();
    }

    // --- the long session

    // `orgRounds` organisation pages and `sheetRounds` donation sheets (200 and 100 by default).
    int session(int orgRounds, int sheetRounds) {
        waitForShell();
        report("start");
        for (int tab : {1, 2, 3, 0})
            showTab(tab);

        const QList<QJsonObject> orgs = directory()->records()->all();
        if (orgs.isEmpty())
            fail("the directory is empty");
        const zawadio::RecordList* eventRecords = events()->records();
        if (eventRecords->recordCount() == 0)
            fail("there are no events");
        const QJsonObject firstEvent = eventRecords->all().first();

        // Every screen once: as a guest, then signed in.
        zawadio::OrgPage* page = openOrg(orgs.first());
        page->donate();
        waitForTopLayer(2);
        waitFrames();
        back(2);
        page->share();
        waitForTopLayer(2);
        waitFrames();
        back(2);
        back(1);
        visit(QStringLiteral("EventScreen"), false,
              {{QStringLiteral("eventId"), firstEvent.value(QStringLiteral("id")).toString()}});
        visit(QStringLiteral("SignInScreen"), false);
        visit(QStringLiteral("RegisterScreen"), false);
        for (const char* setting : {"language", "appearance"})
            visit(QStringLiteral("ChoiceSheet"), true,
                  {{QStringLiteral("setting"), QString::fromLatin1(setting)}});
        signIn();
        for (const char* screen : {"NotificationsScreen", "MyDonationsScreen", "MyOrgsScreen",
                                   "MyEventsScreen", "ProfileScreen", "PasswordScreen"})
            visit(QString::fromLatin1(screen), false);
        for (int tab : {1, 2, 3, 0})
            showTab(tab);
        report("visited");
        print("visited-peak-rss-kb", statusKb("VmHWM"));

        // An organisation page, 200 times, going round the first page of the directory.
        for (int round = 1; round <= orgRounds; ++round) {
            openOrg(orgs.at((round - 1) % orgs.size()));
            back(1);
            if (round == 20)
                report("orgs20");
        }
        report("orgs200");

        // The donation sheet, 100 times, over one organisation's page.
        page = openOrg(orgs.first());
        report("sheet0");
        for (int round = 1; round <= sheetRounds; ++round) {
            page->donate();
            waitForTopLayer(2);
            waitFrames(1);
            back(2);
            if (round == 10)
                report("sheet10");
        }
        report("sheet100");
        back(1);
        report("end");
        print("peak-rss-kb", statusKb("VmHWM"));
        return 0;
    }

    // --- scrolling

    // Scrolls `list` from its top to its end with mouse-wheel notches, 20 a second, and prints
    // the time between the frames drawn while it moved.
    void scroll(QQuickItem* list) {
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        waitFrames(3);
        const QPointF centre = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        print("scroll-content-height", qRound(list->property("contentHeight").toReal()));

        {
            QMutexLocker lock(&m_framesLock);
            m_swaps.clear();
            m_recording = true;
        }
        // On a software-rendered screen every thread competes for the same cores, so the CPU
        // time a frame costs is a steadier figure than the time between frames.
        const double mainCpuStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double processCpuStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const std::map<QString, double> threadsStart = threadCpuMs();
        QElapsedTimer limit;
        limit.start();
        while (!list->property("atYEnd").toBool() && limit.elapsed() < 120'000) {
            QWheelEvent notch(centre, m_view->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // The list takes its speed from the time between notches.
            notch.setTimestamp(ulong(m_clock.elapsed()));
            QCoreApplication::sendEvent(m_view, &notch);
            QTest::qWait(50);
        }
        waitFor([&] { return !list->property("moving").toBool(); }, "the list did not stop");
        {
            QMutexLocker lock(&m_framesLock);
            m_recording = false;
        }
        const double mainCpu = cpuMs(CLOCK_THREAD_CPUTIME_ID) - mainCpuStart;
        const double otherCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processCpuStart - mainCpu;
        if (!list->property("atYEnd").toBool()) {
            std::fprintf(
                stderr, "at %.0f of %.0f after %lld ms\n", list->property("contentY").toReal(),
                list->property("contentHeight").toReal(), static_cast<long long>(limit.elapsed()));
            fail("the list did not reach its end");
        }

        std::vector<double> gaps;
        for (size_t i = 1; i < m_swaps.size(); ++i)
            gaps.push_back(double(m_swaps[i] - m_swaps[i - 1]) / 1e6);
        if (gaps.size() < 10)
            fail("too few frames while scrolling");
        std::sort(gaps.begin(), gaps.end());
        const auto at = [&](double share) {
            return gaps[std::min(gaps.size() - 1, size_t(share * double(gaps.size())))];
        };
        print("scroll-frames", qint64(gaps.size()));
        printMs("scroll-p50-ms", at(0.50));
        printMs("scroll-p95-ms", at(0.95));
        printMs("scroll-worst-ms", gaps.back());
        printMs("scroll-main-cpu-ms-per-frame", mainCpu / double(m_swaps.size()));
        printMs("scroll-render-cpu-ms-per-frame", otherCpu / double(m_swaps.size()));
        for (const auto& [name, ms] : threadCpuMs()) {
            const auto before = threadsStart.find(name);
            const double used = ms - (before == threadsStart.end() ? 0.0 : before->second);
            if (used > 0)
                std::printf("thread-cpu-ms-per-frame %s %.2f\n", qPrintable(name),
                            used / double(m_swaps.size()));
        }
    }

    int scrollOrgs() {
        waitForShell();
        showTab(1);
        zawadio::OrgDirectory* orgs = directory();
        for (int page = 2; page <= 20; ++page) {
            if (!orgs->more())
                fail("the directory has fewer than 20 pages");
            orgs->showMore();
            waitFor([&] { return !orgs->loading() && orgs->page() == page; },
                    "a directory page did not arrive");
        }
        waitFrames();
        print("scroll-cells", orgs->records()->recordCount());
        QQuickItem* grid = findItem(tabScreen("orgsScreen"), QStringLiteral("orgGrid"));
        if (!grid)
            grid = findItem(tabScreen("orgsScreen"), QStringLiteral("orgList"));
        if (!grid)
            fail("the directory shows no list");
        scroll(grid);
        return 0;
    }

    int scrollEvents() {
        waitForShell();
        showTab(2);
        zawadio::EventDirectory* events = this->events();
        while (events->more()) {
            const int page = events->page();
            events->showMore();
            waitFor([&] { return !events->loading() && events->page() == page + 1; },
                    "an events page did not arrive");
        }
        waitFrames();
        print("scroll-cells", events->records()->rowCount());
        QQuickItem* list = findItem(tabScreen("eventsScreen"), QStringLiteral("eventList"));
        if (!list)
            fail("the events show no list");
        scroll(list);
        return 0;
    }

    int scrollBare() {
        waitFor([&] { return root() != nullptr; }, "the bare list did not start");
        waitFrames(3);
        print("scroll-cells", root()->property("count").toInt());
        scroll(root());
        return 0;
    }

private:
    QQuickView* m_view;
    QElapsedTimer m_clock;
    QMutex m_framesLock;
    int m_frames = 0;
    bool m_recording = false;
    std::vector<qint64> m_swaps;
};

} // namespace

int main(int argc, char* argv[]) {
    countObjects();
    zawadio::prepareProcess();
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const QString mode = arguments.value(0);

    zawadio::AppWindow window;
    Driver driver(window.view());
    std::function<int()> run;
    zawadio::AppEntry entry = &zawadio::appMain;
    if (mode == QLatin1String("session")) {
        const int orgRounds = arguments.size() > 1 ? arguments.at(1).toInt() : 200;
        const int sheetRounds = arguments.size() > 2 ? arguments.at(2).toInt() : 100;
        run = [&driver, orgRounds, sheetRounds] { return driver.session(orgRounds, sheetRounds); };
    } else if (mode == QLatin1String("scroll-orgs")) {
        run = [&] { return driver.scrollOrgs(); };
    } else if (mode == QLatin1String("scroll-events")) {
        run = [&] { return driver.scrollEvents(); };
    } else if (mode == QLatin1String("scroll-bare") && arguments.size() == 3) {
        const int count = arguments.at(1).toInt();
        const qreal cellHeight = arguments.at(2).toDouble();
        entry = [count, cellHeight](QQuickView* view, QStringList) -> QCoro::Task<bool> {
            QQuickStyle::setStyle(QStringLiteral("Material"));
            view->setInitialProperties(
                {{QStringLiteral("model"), count}, {QStringLiteral("cellHeight"), cellHeight}});
            view->setSource(QUrl(QStringLiteral("qrc:/bench/BareList.qml")));
            // The app gives its start-up heap headroom back once its shell is loaded, before any
            // scrolling; the bare list scrolls with the same allocator habits.
            zawadio::releaseHeapHeadroom();
            co_return view->status() == QQuickView::Ready;
        };
        run = [&] { return driver.scrollBare(); };
    } else {
        std::fprintf(stderr, "usage: session_bench session | scroll-orgs | scroll-events | "
                             "scroll-bare <cells> <cell height>\n");
        return 2;
    }

    QTimer::singleShot(0, &window, [&] {
        // The app starts in the event loop; the driver waits for it there.
        QTimer::singleShot(0, &window, [&] { QCoreApplication::exit(run()); });
    });
    return zawadio::runAppWindow(window, entry, {});
}
