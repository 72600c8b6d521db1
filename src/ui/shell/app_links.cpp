#include "shell/app_links.h"

#include "app_state/app_state.h"
#include "async/fire_and_forget.h"
#include "common/messages.h"
#include "navigation/pages.h"

namespace zawadio {

namespace {

const QString ownScheme = QStringLiteral("zawadio");
const QString donateWord = QStringLiteral("donate");

bool isOrgType(const QString& word) {
    return word == QLatin1String("charity") || word == QLatin1String("group");
}

bool isId(const QString& text) {
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The path's words between slashes; one trailing slash is allowed, empty words are not.
std::optional<QStringList> pathWords(const QString& path) {
    QString rest = path;
    if (rest.endsWith(u'/'))
        rest.chop(1);
    const QStringList words = rest.split(u'/');
    for (const QString& word : words) {
        if (word.isEmpty())
            return std::nullopt;
    }
    return words;
}

std::optional<AppLink> ownSchemeLink(const QUrl& url) {
    // zawadio://<kind>/<id>: the kind stands where a host would.
    const QString kind = url.host();
    if (url.port() != -1 || url.path().isEmpty() || !url.path().startsWith(u'/'))
        return std::nullopt;
    const auto words = pathWords(url.path().mid(1));
    if (!words || words->size() != 1 || !isId(words->first()))
        return std::nullopt;
    if (isOrgType(kind))
        return AppLink{AppLink::Target::Org, kind, words->first(), false};
    if (kind == QLatin1String("event"))
        return AppLink{AppLink::Target::Event, QString(), words->first(), false};
    return std::nullopt;
}

std::optional<AppLink> donationLink(const QUrl& url, const QUrl& base) {
    if (!base.isValid() || url.scheme() != base.scheme() || url.host() != base.host() ||
        url.port(url.scheme() == QLatin1String("https") ? 443 : 80) !=
            base.port(base.scheme() == QLatin1String("https") ? 443 : 80))
        return std::nullopt;
    const QString basePath = base.path().isEmpty() ? QStringLiteral("/") : base.path();
    const QString path = url.path();
    if (!path.startsWith(basePath))
        return std::nullopt;
    const auto words = pathWords(path.mid(basePath.size()));
    if (!words || words->size() != 3 || !isOrgType(words->at(0)) || !isId(words->at(1)) ||
        words->at(2) != donateWord)
        return std::nullopt;
    return AppLink{AppLink::Target::Org, words->at(0), words->at(1), true};
}

} // namespace

std::optional<AppLink> parseAppLink(const QString& text, const QUrl& serviceBase) {
    const QString trimmed = text.trimmed();
    // Only printable ASCII: anything else in a link of ours is a forgery or a mistake.
    for (const QChar c : trimmed) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return std::nullopt;
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() ||
        url.hasFragment() || url.host().isEmpty())
        return std::nullopt;
    // The path is compared as it was written: percent-escapes never stand in for a word or a
    // slash.
    if (url.path(QUrl::FullyEncoded) != url.path())
        return std::nullopt;
    if (url.scheme() == ownScheme)
        return ownSchemeLink(url);
    return donationLink(url, serviceBase);
}

LinkInbox& LinkInbox::instance() {
    static LinkInbox* inbox = new LinkInbox(nullptr);
    return *inbox;
}

LinkInbox::LinkInbox(QObject* parent) : QObject(parent) {}

void LinkInbox::receive(const QStringList& links) {
    bool refused = false;
    for (const QString& text : links) {
        if (const auto link = parseAppLink(text, app().api().baseUrl()))
            m_pending.append(*link);
        else
            refused = true;
    }
    if (refused)
        showMessage(app().t(QStringLiteral("link_refused")), true);
    if (m_pending.isEmpty())
        return;
    // Once the session has started the pages open at once; until then they wait for it.
    connect(&app(), &AppState::changed, this, &LinkInbox::openPending, Qt::UniqueConnection);
    openPending();
}

void LinkInbox::openPending() {
    AppState& state = app();
    // The forced-update screen stays in front: nothing opens over it.
    if (!state.started() || state.mustUpdate())
        return;
    disconnect(&state, &AppState::changed, this, &LinkInbox::openPending);
    const QList<AppLink> links = std::exchange(m_pending, {});
    for (const AppLink& link : links)
        open(link);
}

void LinkInbox::open(const AppLink& link) {
    if (link.target == AppLink::Target::Event)
        openEvent(link.id);
    else
        fireAndForget(openOrg(link.type, link.id, link.donate));
}

} // namespace zawadio
