#include "platform/window_placement.h"

#include "store/store.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QWindow>

namespace zawadio {

namespace {

const QString maximizedWord = QStringLiteral("max");

QList<QRect> screenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

qint64 overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

} // namespace

QCoro::Task<> restorePlacement(QWindow* target, Store& store) {
    QPointer<QWindow> window(target);
    std::optional<QString> text;
    try {
        text = co_await store.read(Store::windowKey);
    } catch (const StoreError&) {
        // An unreadable preferences file: the window opens as on a first start.
    }
    const auto placement = text ? placementFromText(*text) : std::nullopt;
    if (!window || !placement)
        co_return;
    window->setGeometry(fitToScreens(placement->geometry, screenAreas(), window->minimumSize()));
    if (placement->maximized)
        window->setWindowStates(Qt::WindowMaximized);
}

namespace {

// The active flag may ride along with the states; only a maximised, full-screen or minimised
// window has a geometry that is not its normal one.
constexpr Qt::WindowStates notNormal =
    Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

// Follows the window's normal geometry (the one it returns to from maximised) and writes the
// placement when the window closes.
class PlacementKeeper : public QObject {
public:
    PlacementKeeper(QWindow* window, Store& store)
        : QObject(window), m_window(window), m_store(store), m_normal(window->geometry()) {
        const auto follow = [this] {
            if (!(m_window->windowStates() & notNormal) && m_window->isVisible())
                m_normal = m_window->geometry();
        };
        connect(window, &QWindow::xChanged, this, follow);
        connect(window, &QWindow::yChanged, this, follow);
        connect(window, &QWindow::widthChanged, this, follow);
        connect(window, &QWindow::heightChanged, this, follow);
        // A window that closes is hidden first, while its state can still be read.
        connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                save();
        });
    }

private:
    void save() {
        // A window in its normal state is saved as it is now: its last move or resize may not
        // have been announced yet when it closes.
        const bool maximized = m_window->windowStates() & Qt::WindowMaximized;
        if (!(m_window->windowStates() & notNormal))
            m_normal = m_window->geometry();
        const WindowPlacement placement{m_normal, maximized};
        // Written at once: the program may end right after its window has closed. When it
        // cannot be written, the next start opens at the size it would have had anyway.
        m_store.writePreferenceNow(Store::windowKey, placementText(placement));
    }

    QWindow* m_window;
    Store& m_store;
    QRect m_normal;
};

} // namespace

QString placementText(const WindowPlacement& placement) {
    const QRect& g = placement.geometry;
    QString text =
        QStringLiteral("%1 %2 %3 %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    if (placement.maximized)
        text += u' ' + maximizedWord;
    return text;
}

std::optional<WindowPlacement> placementFromText(const QString& text) {
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 4 && !(words.size() == 5 && words[4] == maximizedWord))
        return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = words[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return WindowPlacement{QRect(numbers[0], numbers[1], numbers[2], numbers[3]),
                           words.size() == 5};
}

QRect fitToScreens(const QRect& geometry, const QList<QRect>& screens, QSize minimum) {
    if (screens.isEmpty())
        return geometry;
    QRect screen = screens.first();
    qint64 best = 0;
    for (const QRect& candidate : screens) {
        if (const qint64 shared = overlap(geometry, candidate); shared > best) {
            best = shared;
            screen = candidate;
        }
    }
    QSize size = geometry.size().boundedTo(screen.size()).expandedTo(minimum);
    size = size.boundedTo(screen.size());
    const int x = qBound(screen.left(), geometry.x(), screen.right() + 1 - size.width());
    const int y = qBound(screen.top(), geometry.y(), screen.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

void keepPlacement(QWindow* window, Store& store) {
    new PlacementKeeper(window, store);
}

} // namespace zawadio
