#pragma once

#include "common/data/api_loader.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

namespace zawadio {

// The home tab's data: one loader of the `home` answer, made when the tab is made and made anew
// on each pull-to-refresh, so the old answer is dropped and the loading view shows again.
class HomeController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(zawadio::ApiLoader* loader READ loader NOTIFY loaderChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    explicit HomeController(QObject* parent = nullptr);
    ~HomeController() override;

    ApiLoader* loader() const { return m_loader; }
    bool refreshing() const { return m_refreshes > 0; }

    // The first loader, once.
    void start();
    // Pull-to-refresh: a new loader, then the signed-in user and the counters are reloaded
    // quietly; `refreshing` ends when that reload has finished.
    Q_INVOKABLE void refresh();
    QCoro::Task<> refreshTask();

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void loaderChanged();
    void refreshingChanged();

private:
    void newLoader();

    QPointer<ApiLoader> m_loader;
    int m_refreshes = 0;
};

} // namespace zawadio
