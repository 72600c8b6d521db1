#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace zawadio {

// One navigation stack for the whole app: pages, bottom sheets and dialogs. Controllers open
// them and may wait for the yes/no answer:
//     const bool signedIn = co_await Navigator::instance().push("SignInScreen");
// The answer is true only when the page (sheet, dialog) closed itself with true; closing it any
// other way (back, Esc, a tap outside, a page below closing) answers false.
//
// Screens are named by their QML type ("OrgScreen") or given as a QML address. The presenter
// (`NavPresenter` in the shell) carries the requests out: it listens to `openRequested` and
// `closeRequested`, attaches the item it created to the entry and reports entries the user
// dismissed.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(bool overlayOnTop READ overlayOnTop NOTIFY depthChanged)

public:
    enum class Kind { Page, Sheet, Dialog };
    Q_ENUM(Kind)

    static Navigator& instance();
    static Navigator* create(QQmlEngine*, QJSEngine*);

    // No default: the QML engine takes the process-wide navigator through `create`.
    explicit Navigator(QObject* parent);
    ~Navigator() override;

    // --- opening, for controllers
    QCoro::Task<bool> push(QString screen, QVariantMap properties = {});
    QCoro::Task<bool> showSheet(QString sheet, QVariantMap properties = {});
    QCoro::Task<bool> showDialog(QString dialog, QVariantMap properties = {});
    // A question with two buttons; true when the accepting one was pressed.
    QCoro::Task<bool> confirm(QString text, QString cancelLabel, QString acceptLabel);

    // --- for QML, without waiting for an answer
    Q_INVOKABLE void open(const QString& screen, const QVariantMap& properties = {});
    Q_INVOKABLE void openSheet(const QString& sheet, const QVariantMap& properties = {});
    Q_INVOKABLE void openDialog(const QString& dialog, const QVariantMap& properties = {});
    // Closes the page, sheet or dialog that holds `from` (the item itself, something inside
    // it, or an object owned by it), with its answer. Whatever lies above it closes too.
    Q_INVOKABLE void close(QObject* from, bool result = false);
    // Closes whatever is on top, without an answer.
    Q_INVOKABLE void back();
    // The notifications bell, or a click on a desktop notice: shows the notifications screen.
    // When it is open already it is not opened again: the pages above it close, so it is on
    // top; a sheet or dialog above it (a payment under way) stays, with the screen below it.
    Q_INVOKABLE void showNotifications();

    int depth() const { return int(m_stack.size()); }
    bool overlayOnTop() const;

    // --- for the presenter
    // The item shown for an entry.
    Q_INVOKABLE void attach(int entry, QObject* item);
    // The user closed an entry on its own (Esc, a tap outside a sheet or dialog).
    Q_INVOKABLE void dismissed(int entry);
    // The entry could not be shown: its screen does not load, cannot be made, or lacks a
    // property it was opened with (a page opened with { id } that reads `eventId` would wait
    // for ever). The failure is logged and announced, and the entry closes with false.
    Q_INVOKABLE void failed(int entry, const QString& reason);
    // The QML address of a screen name; empty when the app has no such screen.
    QUrl resolve(const QString& screen) const;

    // Whether `object` is `item` or lies inside it: the item's visual children first, then the
    // objects they own. A screen's controller asks this of the item an `entryClosed` names.
    static bool holds(const QObject* item, const QObject* object);

signals:
    void openRequested(int entry, zawadio::Navigator::Kind kind, const QUrl& source,
                       const QVariantMap& properties);
    void closeRequested(int entry);
    // An entry left the stack, however it was closed; `item` is what was shown for it (null when
    // nothing was attached yet). Screens that run work in the background stop it here, before
    // their item is gone.
    void entryClosed(QObject* item);
    void depthChanged();
    // A page, sheet or dialog could not be opened; `reason` says why, for the log.
    void openFailed(const QString& reason);

private:
    struct Answer {
        std::optional<bool> result;
        std::coroutine_handle<> waiting;
    };
    struct AnswerAwaiter {
        Answer* answer; // kept alive by the waiting coroutine
        bool await_ready() const noexcept { return answer->result.has_value(); }
        void await_suspend(std::coroutine_handle<> handle) noexcept { answer->waiting = handle; }
        bool await_resume() const noexcept { return *answer->result; }
    };
    struct Entry {
        int id = 0;
        Kind kind = Kind::Page;
        QUrl source;
        QPointer<QObject> item;
        std::shared_ptr<Answer> answer;
    };

    std::shared_ptr<Answer> openEntry(Kind kind, const QString& screen,
                                      const QVariantMap& properties);
    QCoro::Task<bool> awaitEntry(Kind kind, QString screen, QVariantMap properties);
    // Closes the entry at `index` and everything above it; the entry gets `result`, the ones
    // above false. `announce` asks the presenter to remove the entry itself too.
    void closeFrom(qsizetype index, bool result, bool announce);
    static void resolveAnswer(const std::shared_ptr<Answer>& answer, bool result);
    qsizetype indexOf(int entry) const;

    QList<Entry> m_stack;
    int m_nextId = 1;
    mutable QHash<QString, QUrl> m_screens;
};

} // namespace zawadio
