/*
 * Checks that Theme follows the theme mode kept in the shared application state: Light and Dark
 * fix the colours, while System follows the system's look. setSystemDark imitates that look by
 * changing the application palette's window colours. init resets it to light, with System mode, so
 * each test starts the same whatever the one before it left. A change of colours can fade over a
 * set duration, so tests that read the final colours at once set it to zero.
 */
#include "ui_common_tests.h"

#include "app_state/app_state.h"
#include "common/theme.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>

using namespace zawadio;

// Registers the enum with the meta-type system so it can serve as a data column of
// followsThemeMode.
Q_DECLARE_METATYPE(zawadio::AppState::ThemeMode)

namespace {

void setSystemDark(bool dark) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x24) : QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    QGuiApplication::setPalette(palette);
}

} // namespace

void ThemeTest::init() {
    setSystemDark(false);
    // waitFor runs the coroutine to its end, so the mode is stored before the test makes its
    // Theme.
    QCoro::waitFor(app().setTheme(AppState::ThemeMode::System));
}

void ThemeTest::followsThemeMode_data() {
    QTest::addColumn<AppState::ThemeMode>("mode");
    QTest::addColumn<bool>("systemDark");
    QTest::addColumn<bool>("dark");
    // In the fixed modes the system look is the opposite one, so a theme that ignored the mode
    // would fail these rows.
    QTest::newRow("light") << AppState::ThemeMode::Light << true << false;
    QTest::newRow("dark") << AppState::ThemeMode::Dark << false << true;
    QTest::newRow("system light") << AppState::ThemeMode::System << false << false;
    QTest::newRow("system dark") << AppState::ThemeMode::System << true << true;
}

void ThemeTest::followsThemeMode() {
    QFETCH(AppState::ThemeMode, mode);
    QFETCH(bool, systemDark);
    QFETCH(bool, dark);

    Theme theme(nullptr);
    theme.setChangeDuration(std::chrono::milliseconds(0));
    QCoro::waitFor(app().setTheme(mode));
    // The palette changes only after the mode is set, so the System rows require the theme to pick
    // up a later change of the system's look.
    setSystemDark(systemDark);

    QCOMPARE(theme.dark(), dark);
    QCOMPARE(theme.page(), QColor::fromRgba(dark ? 0xFF12131F : 0xFFF6F6FB));
    QCOMPARE(theme.primary(), QColor::fromRgba(dark ? 0xFF9AA8FF : 0xFF1E2050));
    QCOMPARE(theme.title(), dark ? QColor(Qt::white) : QColor::fromRgba(0xFF1E2050));
    QCOMPARE(theme.accent(), QColor::fromRgba(0xFFEF9020));
}

void ThemeTest::fadesToNewTheme() {
    Theme theme(nullptr);
    theme.setChangeDuration(std::chrono::milliseconds(40));
    QVERIFY(!theme.dark());

    QCoro::waitFor(app().setTheme(AppState::ThemeMode::Dark));
    // targetDark already gives the decided look, while dark() still reports the colours on screen
    // until the 40 ms fade ends.
    QVERIFY(theme.targetDark());
    // The colours are on their way: still the light page at the start of the fade.
    QVERIFY(!theme.dark());
    QTRY_COMPARE(theme.page(), QColor::fromRgba(0xFF12131F));
    QVERIFY(theme.dark());
}

void ThemeTest::asksTheSystemWheneverTheThemeIsDecided() {
    Theme theme(nullptr);
    theme.setChangeDuration(std::chrono::milliseconds(0));
    bool systemDark = false;
    // The reader replaces reading the palette, so the test can change the system look without any
    // signal reaching the application.
    theme.setSystemReader([&systemDark] { return systemDark; });
    QCoro::waitFor(app().setTheme(AppState::ThemeMode::Light));

    // The system turned dark without telling the application (a registry value on Windows).
    systemDark = true;
    QCoro::waitFor(app().setTheme(AppState::ThemeMode::System));
    QVERIFY(theme.dark());

    systemDark = false;
    QCoro::waitFor(app().setTheme(AppState::ThemeMode::Dark));
    // Passing through Dark first makes the return to System a new decision, which must ask the
    // reader again rather than keep the earlier dark answer.
    QCoro::waitFor(app().setTheme(AppState::ThemeMode::System));
    QVERIFY(!theme.dark());
}
