#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace zawadio {

// A page of the app that a link names: an organisation's page (with its donation sheet for the
// donation links our QR codes carry) or an event's page.
struct AppLink {
    enum class Target { Org, Event };
    Target target = Target::Org;
    QString type; // "charity" or "group" for an organisation; empty for an event
    QString id;
    bool donate = false;

    bool operator==(const AppLink&) const = default;
};

// Reads a link the desktop hands to the app:
//   zawadio://charity/<id>, zawadio://group/<id>, zawadio://event/<id>
//   <service base URL><charity|group>/<id>/donate   (the organisation page with its donation sheet)
// An id is 1 to 18 digits. Anything else is no link of ours: other schemes, hosts, ports or
// paths, a user name, a query or a fragment, a bad id.
std::optional<AppLink> parseAppLink(const QString& text, const QUrl& serviceBase);

// Where links handed to the app wait until the session has started, then open their pages over
// the shell, one after the other. A hand-over holding anything that is not a link of ours shows
// one message bar and sends nothing for it.
class LinkInbox : public QObject {
    Q_OBJECT

public:
    static LinkInbox& instance();

    // No default: the program has one inbox, `instance()`.
    explicit LinkInbox(QObject* parent);

    // The arguments of one start of the program (its own, or a second start's): each is a link.
    void receive(const QStringList& links);
    // Whether links wait for the session to start.
    bool waiting() const { return !m_pending.isEmpty(); }

private:
    void openPending();
    static void open(const AppLink& link);

    QList<AppLink> m_pending;
};

} // namespace zawadio
