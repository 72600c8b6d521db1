#include "common/links.h"

#include "platform/platform_services.h"

#include <algorithm>

namespace zawadio {

namespace {

bool openable(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("mailto") || scheme == QLatin1String("tel");
}

QUrl checked(const QUrl& url) {
    return openable(url) ? url : QUrl();
}

bool hasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// A scheme and an address that is the whole path of the URL. The address is taken literally:
// "?", "#", "&" and "%" in it are percent-encoded, so no query (a mail header such as "attach="
// or "body=") and no fragment can ride along with it. No e-mail address or phone number holds
// a control character; a text with one is not an address.
QUrl withPath(const QString& scheme, const QString& path) {
    if (path.isEmpty() || hasControlCharacter(path))
        return QUrl();
    QUrl url;
    url.setScheme(scheme);
    url.setPath(path, QUrl::DecodedMode);
    return checked(url);
}

void launch(const QUrl& url) {
    if (!url.isValid())
        return;
    if (UrlLauncher* launcher = PlatformServices::urlLauncher())
        launcher->open(url);
}

} // namespace

QUrl webAddress(const QString& text) {
    QString address = text.trimmed();
    if (address.isEmpty())
        return QUrl();
    if (!address.contains(u':'))
        address.prepend(QStringLiteral("https://"));
    const QUrl url(address, QUrl::StrictMode);
    // A "mailto" or "tel" link given as a web link carries its address only, like the contact
    // rows; web addresses keep their query and fragment.
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel")))
        return withPath(scheme, url.path(QUrl::FullyDecoded));
    return checked(url);
}

QUrl emailAddress(const QString& address) {
    return withPath(QStringLiteral("mailto"), address.trimmed());
}

QUrl phoneAddress(const QString& number) {
    QString digits = number;
    digits.remove(u' ');
    return withPath(QStringLiteral("tel"), digits);
}

void openUrl(const QString& text) {
    launch(webAddress(text));
}

void sendEmail(const QString& address) {
    launch(emailAddress(address));
}

void callPhone(const QString& number) {
    launch(phoneAddress(number));
}

namespace {

// How a row handed to QML names its action; empty for none.
QString actionName(ContactRow::Action action) {
    switch (action) {
    case ContactRow::Action::Call:
        return QStringLiteral("call");
    case ContactRow::Action::Mail:
        return QStringLiteral("mail");
    case ContactRow::Action::Browse:
        return QStringLiteral("browse");
    case ContactRow::Action::None:
        break;
    }
    return {};
}

} // namespace

QVariantList contactRows(const QList<ContactRow>& rows) {
    QVariantList list;
    for (const ContactRow& row : rows) {
        const QString action = actionName(row.action);
        list.append(QVariantMap{{QStringLiteral("symbol"), row.symbol},
                                {QStringLiteral("text"), row.text},
                                {QStringLiteral("tappable"), !action.isEmpty()},
                                {QStringLiteral("action"), action},
                                {QStringLiteral("target"), row.target}});
    }
    return list;
}

void openContact(const QVariantMap& row) {
    const QString action = row.value(QStringLiteral("action")).toString();
    const QString target = row.value(QStringLiteral("target")).toString();
    if (action == QLatin1String("call"))
        callPhone(target);
    else if (action == QLatin1String("mail"))
        sendEmail(target);
    else if (action == QLatin1String("browse"))
        openUrl(target);
}

} // namespace zawadio
