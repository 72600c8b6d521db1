#include "links.h"

#include "platform/platform_services.h"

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

// A scheme and a path, as one address.
QUrl withPath(const QString& scheme, const QString& path) {
    if (path.isEmpty())
        return QUrl();
    return checked(QUrl(scheme + u':' + path, QUrl::StrictMode));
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
    return checked(QUrl(address, QUrl::StrictMode));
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

} // namespace zawadio
