#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWindow;

namespace zawadio {

class Store;

// Where the window was and how large, kept in the preferences beside the language and theme:
// the geometry of the window while it was neither maximised nor minimised, and whether it was
// maximised when it closed.
struct WindowPlacement {
    QRect geometry;
    bool maximized = false;

    bool operator==(const WindowPlacement&) const = default;
};

// "x y width height" and " max" when maximised, as the preferences keep it.
QString placementText(const WindowPlacement& placement);
// Nothing for a text that is not such a placement or names an empty size.
std::optional<WindowPlacement> placementFromText(const QString& text);

// Puts `geometry` on the screens there are now (their available areas): onto the screen it
// overlaps most, else the first one; no larger than that screen and no smaller than `minimum`,
// and wholly inside it. Unchanged when it already fits.
QRect fitToScreens(const QRect& geometry, const QList<QRect>& screens, QSize minimum);

// Gives the window, not yet shown, the placement kept from the last run, fitted to the screens
// of this run. Without one (the first start) the window keeps the size and place it has.
QCoro::Task<> restorePlacement(QWindow* window, Store& store);

// From now on follows the window's geometry and state and keeps them when it closes.
void keepPlacement(QWindow* window, Store& store);

} // namespace zawadio
