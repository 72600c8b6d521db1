/*
 * Picks the service base URL: the compiled-in default, unless a ZAWADIO_BASE_URL override passes
 * checks on validity, extra parts, scheme and loopback host. A refused override keeps the default
 * and is printed to standard error.
 */
#include "api/base_url.h"

#include <QHostAddress>
#include <QtGlobal>

#include <cstdio>

namespace zawadio {

QUrl builtInBaseUrl() {
    return QUrl(QStringLiteral(ZAWADIO_DEFAULT_BASE_URL));
}

static bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

QUrl chooseBaseUrl(const QUrl& builtIn, const QString& override, QString* refusal) {
    const QString text = override.trimmed();
    if (text.isEmpty())
        return builtIn;

    QUrl url(text, QUrl::StrictMode);
    QString why;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty())
        why = QStringLiteral("it is not a valid address");
    else if (url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        why = QStringLiteral("it must not carry a query, fragment or user name");
    else if (scheme == QLatin1String("http") && !isLoopbackHost(url.host()))
        why = QStringLiteral("plain http is only allowed for a loopback host");
    else if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        why = QStringLiteral("only https:// addresses are allowed");

    if (!why.isEmpty()) {
        if (refusal)
            *refusal = QStringLiteral("ZAWADIO_BASE_URL \"%1\" refused: %2; using %3")
                           .arg(text, why, builtIn.toString());
        return builtIn;
    }
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

QUrl baseUrlFromEnvironment() {
    QString refusal;
    const QUrl url =
        chooseBaseUrl(builtInBaseUrl(), qEnvironmentVariable("ZAWADIO_BASE_URL"), &refusal);
    if (!refusal.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
    return url;
}

} // namespace zawadio
