#include "activity_screens/account_editor.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "records/records.h"

#include <QPointer>

namespace zawadio {

AccountEditor::AccountEditor(QObject* parent) : QObject(parent) {
    // Esc, the back button or a page below closing: from that moment the form is gone for
    // the user, even while its page is still sliding away.
    connect(&Navigator::instance(), &Navigator::entryClosed, this, [this](QObject* item) {
        if (Navigator::holds(item, this))
            m_shown = false;
    });
}

AccountEditor::~AccountEditor() = default;

void AccountEditor::save() {
    if (m_busy || !m_shown)
        return;
    fireAndForget(send());
}

QCoro::Task<> AccountEditor::send() {
    m_busy = true;
    m_error.reset();
    emit changed();

    const QString name = action();
    const Body request = parameters();
    const bool withUser = answersWithUser();
    QPointer<AccountEditor> self(this);
    try {
        const QJsonObject answer = co_await app().api().post(name, request);
        if (withUser)
            app().setMe(answer);
        if (!self || !m_shown)
            co_return;
        showMessage(records::text(answer, QStringLiteral("message")));
        m_busy = false;
        emit changed();
        // Closing the page may delete this controller: nothing of it is touched afterwards.
        Navigator::instance().close(this, false);
        co_return;
    } catch (const ApiException& failure) {
        if (!self || !m_shown)
            co_return;
        m_error = failure.message;
    }
    m_busy = false;
    emit changed();
}

} // namespace zawadio
