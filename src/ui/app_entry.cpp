#include "app_entry.h"

#include "app_state/app_state.h"
#include "main/engine_setup.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickView>

namespace zawadio {

QCoro::Task<bool> appMain(QQuickView* view, QStringList arguments) {
    Q_UNUSED(arguments);
    QPointer<QQuickView> guard(view);
    AppState& state = app();
    prepareEngine(*view->engine());

    co_await state.loadTheme();
    if (!guard)
        co_return false;

    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QString::fromLatin1(rootAddress)));
    if (view->status() != QQuickView::Ready || !view->rootObject()) {
        for (const QQmlError& error : view->errors())
            qWarning("%s", qPrintable(error.toString()));
        co_return false;
    }
    state.runStart();
    co_return true;
}

} // namespace zawadio
