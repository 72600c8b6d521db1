// An engine readied for the app finds the app's fonts registered, once, even when the
// registration ran on a helper thread while the window was being made, and the app font set.
#include "shell/app_entry.h"
#include "shell/engine_setup.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTest>

using namespace zawadio;

class EngineSetupTest : public QObject {
    Q_OBJECT

private slots:
    void fontsRegisteredOnceBeforeTheEngineIsReady();
};

void EngineSetupTest::fontsRegisteredOnceBeforeTheEngineIsReady() {
    // The host starts the work as it makes its window; a second start changes nothing.
    prepareApplication();
    startRegisteringFonts();
    QQmlEngine engine;
    prepareEngine(engine);

    // The five weights of the app font, each registered once, all there once the engine is.
    constexpr int weights = 5;
    for (int id = 0; id < weights; ++id)
        QVERIFY2(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Inter")),
                 qPrintable(QStringLiteral("font %1 is missing").arg(id)));
    QVERIFY(QFontDatabase::applicationFontFamilies(weights).isEmpty());

    // A second engine finds them as they are.
    QQmlEngine second;
    prepareEngine(second);
    QVERIFY(QFontDatabase::applicationFontFamilies(weights).isEmpty());

    QCOMPARE(QGuiApplication::font().families().value(0), QStringLiteral("Inter"));
}

QTEST_MAIN(EngineSetupTest)
#include "test_engine_setup.moc"
