#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// Handing addresses to the operating system. Each address is parsed first and only the schemes
// http, https, mailto and tel are handed on; anything else, or text that is no address, is
// dropped without a word. The launcher's answer is not read.

// A web address for the external browser. Surrounding spaces are trimmed, an empty text does
// nothing, and a text without any ":" gets "https://" in front. A "mailto" or "tel" address
// given here loses any query and fragment, as below.
void openUrl(const QString& text);
// A "mailto" address for the system's mail handler. The address is taken as it stands and is
// the URL's whole path: "?", "#" and "&" in it are encoded, so it carries no query or fragment.
void sendEmail(const QString& address);
// A "tel" address for the system's telephone handler; spaces are removed, "+" and "-" stay,
// and the number is the whole path as above.
void callPhone(const QString& number);

// The address each of the above would hand on; invalid when nothing would be opened.
QUrl webAddress(const QString& text);
QUrl emailAddress(const QString& address);
QUrl phoneAddress(const QString& number);

// One contact row of a page (an organisation's contacts, an event's organiser): its icon, the
// text shown, and what a tap does with `target`.
struct ContactRow {
    enum class Action { None, Call, Mail, Browse };
    QString symbol;
    QString text;
    Action action = Action::None;
    QString target;
};

// The rows as the page's QML reads them: {symbol, text, tappable, action, target}.
QVariantList contactRows(const QList<ContactRow>& rows);
// A tap on such a row: `callPhone`, `sendEmail` or `openUrl` with its target; a row without an
// action does nothing.
void openContact(const QVariantMap& row);

// The same for QML: `Links.openUrl(org.website)`.
class Links : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static void openUrl(const QString& text) { zawadio::openUrl(text); }
    Q_INVOKABLE static void sendEmail(const QString& address) { zawadio::sendEmail(address); }
    Q_INVOKABLE static void callPhone(const QString& number) { zawadio::callPhone(number); }
    Q_INVOKABLE static void openContact(const QVariantMap& row) { zawadio::openContact(row); }
};

} // namespace zawadio
