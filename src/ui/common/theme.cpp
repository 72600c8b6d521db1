/*
 * Builds the light and dark colour sets, measures WCAG contrast to choose focus-ring colours, and
 * runs the process-wide Theme that QML reads. Theme keeps both sets and a blend between 0 and 1,
 * and every colour getter mixes the same field of both sets by that blend. Changes of the app's
 * theme mode, of the application palette or of the system theme reach update(), which works out
 * the wanted theme and, when it differs, either animates the blend towards it or jumps there when
 * the duration is zero. dark() and ringOn follow the blend, so they switch at the fade's midpoint.
 */
#include "common/theme.h"

#include "app_state/app_state.h"
#include "common/colors.h"
#include "common/qml_singleton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <QSettings>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace zawadio {

namespace {

// Replaces the alpha of the given rgb, whatever alpha it carried, with the fraction given.
QColor withAlpha(QRgb rgb, double alpha) {
    QColor color = QColor::fromRgba(rgb);
    color.setAlphaF(alpha);
    return color;
}

// Linear interpolation of all four channels, alpha included, in float components.
QColor mixed(const QColor& from, const QColor& to, double t) {
    // The ends return the inputs unchanged, so a finished fade gives exactly the theme's colours
    // with no float drift.
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    // For example, a red channel going from 0.0 to 1.0 at t = 0.25 gives 0.25.
    const auto lerp = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                            lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

} // namespace

// Both sets share the accent and onAccent colours; the rest differ between light and dark.
ThemeColors theme(bool dark) {
    const QColor navy = QColor::fromRgba(colors::brandNavy);
    const QColor orange = QColor::fromRgba(colors::accentOrange);
    if (!dark) {
        return ThemeColors{
            .primary = navy,
            .onPrimary = Qt::white,
            .accent = orange,
            // White on the orange is 2.4:1; the navy is 6.3:1.
            .onAccent = navy,
            // The orange itself is 2.4:1 on white and 2:1 on its own tint: a darker shade of it.
            .accentText = QColor::fromRgba(0xFF9A4A0A),
            // The shared error red is 4.48:1 on the light page: a shade darker.
            .error = QColor::fromRgba(0xFFC81E1E),
            // The shared success green is 3.3:1 on white: a darker green.
            .successText = QColor::fromRgba(0xFF15803D),
            .page = QColor::fromRgba(0xFFF6F6FB),
            .title = navy,
            .text = QColor::fromRgba(0xFF1B1B23),
            .hint = QColor::fromRgba(0xFF68686D),
            .link = QColor::fromRgba(colors::linkPurple),
            .card = Qt::white,
            .cardBorder = QColor::fromRgba(0xFFE8E8F2),
            .fieldFill = Qt::white,
            .fieldBorder = QColor::fromRgba(0xFFDADAE8),
            .navBar = Qt::white,
            .navIndicator = withAlpha(colors::brandNavy, 0.12),
            .focus = navy,
            .focusOnDark = Qt::white,
            .focusOnLight = navy,
        };
    }
    return ThemeColors{
        .primary = QColor::fromRgba(0xFF9AA8FF),
        .onPrimary = navy,
        .accent = orange,
        .onAccent = navy,
        .accentText = orange,
        // The shared error red is 3.8:1 on the dark page: a lighter red of the same hue.
        .error = QColor::fromRgba(0xFFF87171),
        .successText = QColor::fromRgba(colors::successGreen),
        .page = QColor::fromRgba(0xFF12131F),
        .title = Qt::white,
        .text = QColor::fromRgba(0xFFE6E6F0),
        .hint = QColor::fromRgba(0xFF888894),
        .link = QColor::fromRgba(0xFFC4B5FD),
        .card = QColor::fromRgba(0xFF1C1E2E),
        .cardBorder = withAlpha(0xFFFFFFFF, 0.10),
        .fieldFill = QColor::fromRgba(0xFF1C1E2E),
        .fieldBorder = withAlpha(0xFFFFFFFF, 0.24),
        .navBar = QColor::fromRgba(0xFF1C1E2E),
        .navIndicator = withAlpha(0xFF9AA8FF, 0.22),
        .focus = QColor::fromRgba(0xFFC7CEFF),
        .focusOnDark = QColor::fromRgba(0xFFC7CEFF),
        .focusOnLight = QColor::fromRgba(0xFF12131F),
    };
}

// Alpha is ignored: each colour is measured as if opaque, so callers blend translucent colours
// first, as ringOn does.
double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](float v) {
            // sRGB channel linearisation from the WCAG 2 relative-luminance formula.
            return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, each plus 0.05: black on white gives (1 + 0.05) / (0 + 0.05) = 21, and
    // equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ringColor(const ThemeColors& colors, const QColor& background) {
    // A focus ring needs 3:1 against what lies under it.
    constexpr double enough = 3.0;
    if (contrastRatio(colors.focus, background) >= enough)
        return colors.focus;
    // Otherwise whichever alternative contrasts more wins; on a tie the one for dark fills is
    // taken.
    return contrastRatio(colors.focusOnDark, background) >=
                   contrastRatio(colors.focusOnLight, background)
               ? colors.focusOnDark
               : colors.focusOnLight;
}

bool systemPrefersDark() {
#if defined(Q_OS_WIN)
    // The per-user registry key is read through QSettings' native format.
    const QSettings personalize(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
    // A value of 0 means apps use the dark theme; a missing value falls through to the palette
    // test.
    if (light.isValid())
        return light.toInt() == 0;
#endif
    // Lightness runs from 0 to 255, so a window colour darker than mid-grey counts as a dark
    // system.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

Theme& Theme::instance() {
    // Created on first call and never deleted, so it outlives every QML engine that shares it.
    static Theme* theme = new Theme(nullptr);
    return *theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    return sharedWithQml(instance());
}

Theme::Theme(QObject* parent) : QObject(parent), m_light(theme(false)), m_dark(theme(true)) {
    // The first reading goes straight to systemPrefersDark; a reader set later through
    // setSystemReader is only used by update().
    m_systemDark = systemPrefersDark();
    connect(&app(), &AppState::themeModeChanged, this, &Theme::update);
    // Palette and theme changes of the system reach the application object and its windows.
    qApp->installEventFilter(this);
    m_targetDark = app().themeMode() == AppState::ThemeMode::Dark ||
                   (app().themeMode() == AppState::ThemeMode::System && m_systemDark);
    // The first theme is shown at once with no fade: the blend starts at 0 or 1.
    m_blend = m_targetDark ? 1 : 0;
}

Theme::~Theme() {
    // At program exit the application object may already be gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool Theme::eventFilter(QObject* watched, QEvent* event) {
    // Palette changes are also sent to every window, so only the one to the application itself
    // counts; theme changes count from any object. update() returns early when the wanted theme is
    // unchanged, so repeated events cost little.
    if ((event->type() == QEvent::ApplicationPaletteChange && watched == qApp) ||
        event->type() == QEvent::ThemeChange)
        update();
    // The event is never swallowed: it goes on to its receiver.
    return QObject::eventFilter(watched, event);
}

void Theme::update() {
    const AppState::ThemeMode mode = app().themeMode();
    // The system setting is asked anew every time: it may have changed without the system
    // telling the application (a registry value on Windows).
    if (mode == AppState::ThemeMode::System)
        m_systemDark = m_readSystemDark();
    const bool targetDark =
        mode == AppState::ThemeMode::Dark || (mode == AppState::ThemeMode::System && m_systemDark);
    if (targetDark == m_targetDark)
        return;
    m_targetDark = targetDark;
    // targetChanged fires at once, while colorsChanged fires at each step of the fade.
    emit targetChanged();

    // Stopping the running fade also deletes it, since it started with DeleteWhenStopped, and the
    // QPointer then reads null.
    if (m_fade)
        m_fade->stop();
    const double target = targetDark ? 1 : 0;
    if (m_duration.count() <= 0) {
        setBlend(target);
        return;
    }
    auto* fade = new QVariantAnimation(this);
    // The new fade starts from the current blend, so turning back mid-fade is smooth: from 0.4
    // back to light it runs 0.4 to 0 over the full duration.
    fade->setStartValue(m_blend);
    fade->setEndValue(target);
    fade->setDuration(int(m_duration.count()));
    connect(fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setBlend(value.toDouble()); });
    m_fade = fade;
    // Each step emits valueChanged, which moves the blend and emits colorsChanged.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void Theme::setBlend(double blend) {
    // Adding 1 to both sides keeps qFuzzyCompare meaningful near 0, where it would otherwise fail
    // to call two zeros equal.
    if (qFuzzyCompare(blend + 1, m_blend + 1))
        return;
    m_blend = blend;
    emit colorsChanged();
}

QColor Theme::ringOn(const QColor& background) const {
    // Uses the theme being shown, by the blend's midpoint, not the target, so the ring matches the
    // colours on screen.
    const ThemeColors& shown = dark() ? m_dark : m_light;
    QColor under = background;
    // An invalid or fully transparent background shows the page through; a translucent one is
    // composited over the page by its alpha, e.g. alpha 128 gives roughly an even mix.
    if (!under.isValid() || under.alpha() == 0)
        under = shown.page;
    else if (under.alpha() < 255)
        under = mixed(shown.page, QColor(under.red(), under.green(), under.blue()), under.alphaF());
    return ringColor(shown, under);
}

QColor Theme::mix(QColor ThemeColors::*member) const {
    // The pointer-to-member picks the same field in both sets, so one function serves every colour
    // getter.
    return mixed(m_light.*member, m_dark.*member, m_blend);
}

} // namespace zawadio
