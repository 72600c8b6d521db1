/*
 * Keeps the app's stack of pages, sheets and dialogs as `Entry` records and asks a presenter,
 * through signals, to show or remove them. Opening resolves a screen name to a QML URL, pushes an
 * entry with a new id and emits `openRequested`. The presenter later reports the item through
 * `attach`, or reports `dismissed` or `failed`. Each entry carries a shared `Answer` that a
 * coroutine can await. `closeFrom` pops entries, gives the closed entry its result and gives every
 * entry above it false. Waiters are resumed from the event loop.
 */
#include "navigation/navigator.h"

#include "common/qml_singleton.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QJSEngine>
#include <QQuickItem>

#include <algorithm>

namespace zawadio {

namespace {

// Where the QML files of the app live.
const QString moduleFolder = QStringLiteral(":/Zawadio");

} // namespace

// Created on first use with no parent and kept for the run. `create` hands this same object to
// QML.
Navigator& Navigator::instance() {
    static Navigator* navigator = new Navigator(nullptr);
    return *navigator;
}

Navigator* Navigator::create(QQmlEngine*, QJSEngine*) {
    return sharedWithQml(instance());
}

Navigator::Navigator(QObject* parent) : QObject(parent) {}

// Answers still awaited when the navigator goes (at the end of the run) are never given: the
// screens waiting for them are going too.
Navigator::~Navigator() = default;

QUrl Navigator::resolve(const QString& screen) const {
    // A name with ':' or '/' is taken as a URL as it stands.
    if (screen.contains(u':') || screen.contains(u'/'))
        return QUrl(screen);
    // The name table is built on the first bare-name lookup by scanning the module folder,
    // including subfolders.
    if (m_screens.isEmpty()) {
        QDirIterator files(moduleFolder, {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // ":/Zawadio/screens/EventScreen.qml" is stored as "EventScreen" to
            // "qrc:/Zawadio/screens/EventScreen.qml".
            m_screens.insert(QFileInfo(path).completeBaseName(),
                             QUrl(QStringLiteral("qrc") + path));
        }
    }
    // An unknown name gives an empty URL, which `openEntry` treats as a failure.
    return m_screens.value(screen);
}

std::shared_ptr<Navigator::Answer> Navigator::openEntry(Kind kind, const QString& screen,
                                                        const QVariantMap& properties) {
    auto answer = std::make_shared<Answer>();
    const QUrl source = resolve(screen);
    // The answer is already false, so anyone awaiting it is not left waiting, and `resolveAnswer`
    // leaves it alone later.
    if (source.isEmpty()) {
        const QString reason = QStringLiteral("no screen named ") + screen;
        qWarning("%s", qPrintable(reason));
        answer->result = false;
        emit openFailed(reason);
        return answer;
    }
    // Ids keep increasing, so the presenter's later `attach`, `dismissed` or `failed` calls find
    // the entry by id even after the stack has changed.
    const int id = m_nextId++;
    m_stack.append(Entry{id, kind, source, nullptr, answer});
    emit depthChanged();
    emit openRequested(id, kind, source, properties);
    return answer;
}

// The parameters are taken by value so they outlive the suspension of the coroutine.
QCoro::Task<bool> Navigator::awaitEntry(Kind kind, QString screen, QVariantMap properties) {
    // Nothing of the navigator is touched after the wait. The awaiter is a named local: GCC 12
    // destroys a temporary awaiter of a co_await expression twice.
    const std::shared_ptr<Answer> answer = openEntry(kind, screen, properties);
    AnswerAwaiter awaiter{answer.get()};
    const bool result = co_await awaiter;
    co_return result;
}

QCoro::Task<bool> Navigator::push(QString screen, QVariantMap properties) {
    return awaitEntry(Kind::Page, std::move(screen), std::move(properties));
}

QCoro::Task<bool> Navigator::showSheet(QString sheet, QVariantMap properties) {
    return awaitEntry(Kind::Sheet, std::move(sheet), std::move(properties));
}

QCoro::Task<bool> Navigator::showDialog(QString dialog, QVariantMap properties) {
    return awaitEntry(Kind::Dialog, std::move(dialog), std::move(properties));
}

QCoro::Task<bool> Navigator::confirm(QString text, QString cancelLabel, QString acceptLabel) {
    return showDialog(QStringLiteral("ConfirmDialog"),
                      {{QStringLiteral("text"), text},
                       {QStringLiteral("cancelLabel"), cancelLabel},
                       {QStringLiteral("acceptLabel"), acceptLabel}});
}

// Like `push`, but the answer is not awaited.
void Navigator::open(const QString& screen, const QVariantMap& properties) {
    openEntry(Kind::Page, screen, properties);
}

void Navigator::openSheet(const QString& sheet, const QVariantMap& properties) {
    openEntry(Kind::Sheet, sheet, properties);
}

void Navigator::openDialog(const QString& dialog, const QVariantMap& properties) {
    openEntry(Kind::Dialog, dialog, properties);
}

// Reuses an open notifications page where possible instead of stacking a second one.
void Navigator::showNotifications() {
    const QUrl screen = resolve(QStringLiteral("NotificationsScreen"));
    // Searched from the top, so the highest notifications page is the one reused.
    for (qsizetype i = m_stack.size() - 1; i >= 0; --i) {
        if (m_stack[i].source != screen)
            continue;
        const bool onlyPagesAbove =
            std::all_of(m_stack.cbegin() + i + 1, m_stack.cend(),
                        [](const Entry& entry) { return entry.kind == Kind::Page; });
        // With [Home, Notifications, Event], Event is closed. With [Home, Notifications, a sheet],
        // the stack is left alone, so an open sheet or dialog is not swept away.
        if (onlyPagesAbove && i + 1 < m_stack.size())
            closeFrom(i + 1, false, true);
        return;
    }
    // Reached only when no notifications page is on the stack.
    open(QStringLiteral("NotificationsScreen"));
}

bool Navigator::overlayOnTop() const {
    return !m_stack.isEmpty() && m_stack.last().kind != Kind::Page;
}

qsizetype Navigator::indexOf(int entry) const {
    for (qsizetype i = 0; i < m_stack.size(); ++i) {
        if (m_stack[i].id == entry)
            return i;
    }
    return -1;
}

// An unknown id or null item is ignored.
void Navigator::attach(int entry, QObject* item) {
    const qsizetype index = indexOf(entry);
    if (index < 0 || !item)
        return;
    m_stack[index].item = item;
    // An item that goes away without being closed (its window closed) answers false.
    connect(item, &QObject::destroyed, this, [this, entry] { dismissed(entry); });
}

// No close is announced for the entry itself because its item is already gone. Entries above it
// are still announced.
void Navigator::dismissed(int entry) {
    const qsizetype index = indexOf(entry);
    if (index >= 0)
        closeFrom(index, false, false);
}

void Navigator::failed(int entry, const QString& reason) {
    qWarning("%s", qPrintable(reason));
    const qsizetype index = indexOf(entry);
    if (index >= 0)
        closeFrom(index, false, false);
    emit openFailed(reason);
}

// Walks from `from` up through parent items, or QObject parents where there is none, until it
// reaches an item on the stack. That entry and everything above it then close. Nothing happens if
// no ancestor is on the stack.
void Navigator::close(QObject* from, bool result) {
    for (QObject* object = from; object;) {
        for (qsizetype i = m_stack.size() - 1; i >= 0; --i) {
            if (m_stack[i].item == object) {
                closeFrom(i, result, true);
                return;
            }
        }
        auto* item = qobject_cast<QQuickItem*>(object);
        QObject* next = item ? item->parentItem() : nullptr;
        object = next ? next : object->parent();
    }
}

// True when `object` is `item` or lies inside it, using the same upward walk as `close`.
bool Navigator::holds(const QObject* item, const QObject* object) {
    while (item && object) {
        if (object == item)
            return true;
        const auto* quickItem = qobject_cast<const QQuickItem*>(object);
        const QObject* next = quickItem ? quickItem->parentItem() : nullptr;
        object = next ? next : object->parent();
    }
    return false;
}

void Navigator::back() {
    if (!m_stack.isEmpty())
        closeFrom(m_stack.size() - 1, false, true);
}

// Pops from the top down to `index`. With four entries and `index` 1, entries 3 and 2 close with
// false and a close request, then entry 1 closes with `result`.
void Navigator::closeFrom(qsizetype index, bool result, bool announce) {
    while (m_stack.size() > index) {
        const bool target = m_stack.size() - 1 == index;
        const Entry entry = m_stack.takeLast();
        emit depthChanged();
        // Entries above the target always get a close request. The target gets one only when
        // `announce` is set, because dismissal and failure come from a presenter that has already
        // removed it.
        if (!target || announce)
            emit closeRequested(entry.id);
        emit entryClosed(entry.item);
        // Only the entry at `index` can answer true. Everything above it answers false.
        resolveAnswer(entry.answer, target && result);
    }
}

// The first answer wins: an answer that already has a result keeps it.
void Navigator::resolveAnswer(const std::shared_ptr<Answer>& answer, bool result) {
    if (answer->result)
        return;
    answer->result = result;
    // `std::exchange` clears the waiting handle, so a coroutine is resumed at most once.
    if (const std::coroutine_handle<> waiting = std::exchange(answer->waiting, {})) {
        // The waiting screen goes on from the event loop, not from inside the presenter's
        // handling of the close.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    }
}

} // namespace zawadio
