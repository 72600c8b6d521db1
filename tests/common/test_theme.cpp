#include "support/test_program.h"

#include "app_state/app_state.h"
#include "common/colors.h"
#include "common/theme.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>

using namespace zawadio;

Q_DECLARE_METATYPE(zawadio::AppState::ThemeMode)

namespace {

void setSystemDark(bool dark) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x24) : QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    QGuiApplication::setPalette(palette);
}

// `color` at `alpha` opacity drawn over the opaque `surface`: a tinted badge or chip as it shows.
QColor over(const QColor& color, double alpha, const QColor& surface) {
    const auto blend = [alpha](float top, float below) { return below + (top - below) * alpha; };
    return QColor::fromRgbF(blend(color.redF(), surface.redF()),
                            blend(color.greenF(), surface.greenF()),
                            blend(color.blueF(), surface.blueF()));
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void followsThemeMode_data();
    void followsThemeMode();
    void fadesToNewTheme();
    void asksTheSystemWheneverTheThemeIsDecided();
    void contrastRatios_data();
    void contrastRatios();
    void readableColours_data();
    void readableColours();
    void focusRingStandsOut_data();
    void focusRingStandsOut();
};

void ThemeTest::init() {
    setSystemDark(false);
    QCoro::waitFor(app().setTheme(AppState::ThemeMode::System));
}

void ThemeTest::followsThemeMode_data() {
    QTest::addColumn<AppState::ThemeMode>("mode");
    QTest::addColumn<bool>("systemDark");
    QTest::addColumn<bool>("dark");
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
    theme.setSystemReader([&systemDark] { return systemDark; });
    QCoro::waitFor(app().setTheme(AppState::ThemeMode::Light));

    // The system turned dark without telling the application (a registry value on Windows).
    systemDark = true;
    QCoro::waitFor(app().setTheme(AppState::ThemeMode::System));
    QVERIFY(theme.dark());

    systemDark = false;
    QCoro::waitFor(app().setTheme(AppState::ThemeMode::Dark));
    QCoro::waitFor(app().setTheme(AppState::ThemeMode::System));
    QVERIFY(!theme.dark());
}

void ThemeTest::contrastRatios_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x1E, 0x20, 0x50) << QColor(0x1E, 0x20, 0x50) << 1.0;
    // Material's old hint, black at 38 % on the light page, as drawn: the fault users read.
    QTest::newRow("grey 99999D on F6F6FB")
        << QColor(0x99, 0x99, 0x9D) << QColor(0xF6, 0xF6, 0xFB) << 2.64;
    QTest::newRow("mid grey 777777 on white")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
}

void ThemeTest::contrastRatios() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(contrastRatio(a, b))));
}

// Text in the ordinary and the hint colour reaches 4.5:1 on every surface it is drawn on.
void ThemeTest::readableColours_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("surface");
    for (const bool dark : {false, true}) {
        const ThemeColors c = theme(dark);
        const char* mode = dark ? "dark" : "light";
        const QList<std::pair<const char*, QColor>> surfaces = {
            {"page", c.page}, {"card", c.card}, {"field", c.fieldFill}, {"nav bar", c.navBar}};
        for (const auto& [name, surface] : surfaces) {
            QTest::addRow("%s hint on %s", mode, name) << c.hint << surface;
            QTest::addRow("%s text on %s", mode, name) << c.text << surface;
        }
        // Labels on the accent orange fill: buttons, chips, the pay button.
        QTest::addRow("%s label on accent orange", mode) << c.onAccent << c.accent;
        // Orange, red and green texts on the page and on cards, and orange text inside the
        // orange tints (date badges, role chips, the test-mode note) wherever those sit.
        for (const auto& [name, surface] :
             QList<std::pair<const char*, QColor>>{{"page", c.page}, {"card", c.card}}) {
            QTest::addRow("%s orange text on %s", mode, name) << c.accentText << surface;
            QTest::addRow("%s error text on %s", mode, name) << c.error << surface;
            QTest::addRow("%s success text on %s", mode, name) << c.successText << surface;
            for (const double tint : {0.12, 0.15})
                QTest::addRow("%s orange text on orange %g tint on %s", mode, tint, name)
                    << c.accentText << over(c.accent, tint, surface);
        }
        // The status chip of an organisation: red text on its red tint, on a card.
        QTest::addRow("%s error text on red tint on card", mode)
            << c.error << over(c.error, 0.12, c.card);
    }
}

void ThemeTest::readableColours() {
    QFETCH(QColor, text);
    QFETCH(QColor, surface);
    QVERIFY2(contrastRatio(text, surface) >= 4.5,
             qPrintable(QString::number(contrastRatio(text, surface))));
}

// The focus ring reaches 3:1 on the surfaces controls sit on and the fills they have, the navy
// and orange ones included.
void ThemeTest::focusRingStandsOut_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("background");
    for (const bool dark : {false, true}) {
        const ThemeColors c = theme(dark);
        const char* mode = dark ? "dark" : "light";
        const QList<std::pair<const char*, QColor>> backgrounds = {
            {"page", c.page},
            {"card", c.card},
            {"primary fill", c.primary},
            {"brand navy", QColor::fromRgba(colors::brandNavy)},
            {"link purple", QColor::fromRgba(colors::linkPurple)},
            {"accent orange", QColor::fromRgba(colors::accentOrange)},
            {"white", QColor(Qt::white)}};
        for (const auto& [name, background] : backgrounds)
            QTest::addRow("%s theme on %s", mode, name) << dark << background;
    }
}

void ThemeTest::focusRingStandsOut() {
    QFETCH(bool, dark);
    QFETCH(QColor, background);
    const QColor ring = ringColor(theme(dark), background);
    QVERIFY2(contrastRatio(ring, background) >= 3.0,
             qPrintable(ring.name() + QStringLiteral(" on ") + background.name()));
}

ZAWADIO_TEST_CLASS(ThemeTest)

#include "test_theme.moc"
