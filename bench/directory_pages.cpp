// Pages the organisations directory to 20 pages against the service named by ZAWADIO_BASE_URL
// and prints, per page, the time to the frame that shows it and the cells made for it
// (scripts/bench-directory).

#include "app_state/app_state.h"
#include "shell/engine_setup.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QQuickView view;
    zawadio::prepareEngine(*view.engine());
    QObject::connect(view.engine(), &QQmlEngine::exit, &application, &QCoreApplication::exit);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 820);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/DirectoryBench.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.show();
    zawadio::app().runStart();
    return application.exec();
}
