/*
 * Runs a navigator push or sheet as a coroutine and stores its boolean answer, emitting answered
 * once it arrives.
 */
#include "qml/navigator_probe.h"

#include "async/fire_and_forget.h"
#include "navigation/navigator.h"

#include <QPointer>

using namespace zawadio;

void NavigatorProbe::push(const QString& screen, const QVariantMap& properties) {
    await(Navigator::instance().push(screen, properties));
}

void NavigatorProbe::showSheet(const QString& sheet, const QVariantMap& properties) {
    await(Navigator::instance().showSheet(sheet, properties));
}

void NavigatorProbe::await(QCoro::Task<bool> task) {
    m_answer = QVariant();
    // The QPointer lets the coroutine finish without touching the probe if the probe is destroyed
    // before the answer comes.
    fireAndForget([](QPointer<NavigatorProbe> probe, QCoro::Task<bool> task) -> QCoro::Task<> {
        const bool answer = co_await std::move(task);
        if (!probe)
            co_return;
        probe->m_answer = answer;
        emit probe->answered();
    }(QPointer<NavigatorProbe>(this), std::move(task)));
}
