// Organisations, events and categories, with the searches and pages the lists need.
#pragma once

#include "entities.h"

#include <QList>
#include <QString>

constexpr int pageSize = 20;

template <typename T> struct Page {
    QList<T> items;
    bool more = false;
};

template <typename T> Page<T> pageOf(const QList<T>& all, int page) {
    Page<T> out;
    const qsizetype first = qsizetype(page - 1) * pageSize;
    if (first < all.size())
        out.items = all.mid(first, pageSize);
    out.more = first + pageSize < all.size();
    return out;
}

class Catalogue {
public:
    Catalogue(QList<Category> categories, QList<Org> orgs, QList<Event> events);

    Org* org(const QString& type, const QString& id);
    const Org* org(const QString& type, const QString& id) const;
    Org* org(const QString& key);
    Event* event(const QString& id);
    const Event* event(const QString& id) const;
    const Category* category(const QString& key) const;
    const QList<Org>& orgs() const { return m_orgs; }
    const QList<Event>& events() const { return m_events; }

    // Listed organisations of a type, by name. `query` matches name, category (in either
    // language) and place, ignoring case; `category` is a category's name in either language
    // or its key.
    QList<const Org*> findOrgs(const QString& type, const QString& query,
                               const QString& category) const;
    // The categories that listed organisations of a type have, in the catalogue's order.
    QList<const Category*> categoriesOf(const QString& type) const;
    QList<const Org*> featured(const QString& type) const;

    // Upcoming events (on or after `today`, soonest first) or past ones (latest first).
    // `query` matches the event's name, place and address, and its organisation's name,
    // category and place.
    QList<const Event*> findEvents(bool upcoming, QDate today, const QString& query) const;
    // An organisation's events: upcoming ones soonest first, then past ones latest first.
    QList<const Event*> eventsOf(const QString& orgKey, QDate today) const;

private:
    bool categoryMatches(const QString& key, const QString& text) const;

    QList<Category> m_categories;
    QList<Org> m_orgs;
    QList<Event> m_events;
};
