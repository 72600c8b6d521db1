/*
 * Builds the QGuiApplication that every test class needs and hands the shared components' test
 * classes to runTestClasses in the listed order. The result of runTestClasses becomes the
 * program's exit code.
 */
#include "ui_common/ui_common_tests.h"

#include "support/test_program.h"

#include <QGuiApplication>

using namespace zawadio::testing;

int main(int argc, char** argv) {
    // The application must exist before any test class is made, because the classes read the
    // application palette and wait on timers and the event loop.
    QGuiApplication application(argc, argv);
    // No service is reached in these tests; the address only has to be acceptable.
    return runTestClasses(argc, argv, QUrl(QStringLiteral("http://127.0.0.1:9/")), {},
                          {testClass<FormatTest>, testClass<LinksTest>, testClass<LogLimitTest>,
                           testClass<MessagesTest>, testClass<ApiLoaderTest>, testClass<ThemeTest>,
                           testClass<RecordListTest>, testClass<FileChoiceTest>,
                           testClass<ShapedPictureTest>, testClass<GradientCardTest>,
                           testClass<RoundedSurfaceTest>, testClass<ImageNetworkTest>,
                           testClass<PictureTurnTest>});
}
