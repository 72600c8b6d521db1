/*
 * Holds the organisations, events and categories in three lists and answers lookups and searches
 * over them by linear scans. Lookups return pointers into those lists, so they stay valid only
 * while the lists are unchanged. The non-const overloads reuse the const ones through const_cast.
 * Searches filter by type, listing status, category and a case-insensitive text query. They then
 * sort with stable_sort, so equal keys keep catalogue order.
 */
#include "catalogue.h"

#include <algorithm>

namespace {

// Case-insensitive substring test; an empty needle matches any text.
bool has(const QString& haystack, const QString& needle) {
    return haystack.contains(needle, Qt::CaseInsensitive);
}

} // namespace

// The lists arrive by value and are moved in, so callers can hand over temporaries without a copy.
Catalogue::Catalogue(QList<Category> categories, QList<Org> orgs, QList<Event> events)
    : m_categories(std::move(categories)), m_orgs(std::move(orgs)), m_events(std::move(events)) {}

const Org* Catalogue::org(const QString& type, const QString& id) const {
    for (const Org& o : m_orgs) {
        if (o.type == type && o.id == id)
            return &o;
    }
    return nullptr;
}

// Casting away const is allowed here because this overload only runs on a non-const Catalogue.
Org* Catalogue::org(const QString& type, const QString& id) {
    return const_cast<Org*>(std::as_const(*this).org(type, id));
}

// Splits a key of the form type/id at the first slash: "charity/abc" looks up type "charity", id
// "abc"; a key with no slash gives null.
Org* Catalogue::org(const QString& key) {
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    return slash < 0 ? nullptr : org(key.left(slash), key.mid(slash + 1));
}

const Event* Catalogue::event(const QString& id) const {
    for (const Event& e : m_events) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

Event* Catalogue::event(const QString& id) {
    return const_cast<Event*>(std::as_const(*this).event(id));
}

const Category* Catalogue::category(const QString& key) const {
    for (const Category& c : m_categories) {
        if (c.key == key)
            return &c;
    }
    return nullptr;
}

// Matches the text against the category's names in both languages, not its key; unknown keys never
// match.
bool Catalogue::categoryMatches(const QString& key, const QString& text) const {
    const Category* c = category(key);
    if (!c)
        return false;
    return has(c->name.sw, text) || has(c->name.en, text);
}

QList<const Org*> Catalogue::findOrgs(const QString& type, const QString& query,
                                      const QString& categoryText) const {
    QList<const Org*> out;
    for (const Org& o : m_orgs) {
        // Only listed organisations of the requested type are kept.
        if (o.type != type || !o.listed())
            continue;
        // The category filter is an exact, case-insensitive match against the key or either name:
        // "health" matches a category named "Health" but not one named "Health care".
        // Organisations without a known category drop out.
        if (!categoryText.isEmpty()) {
            const Category* c = category(o.categoryKey);
            if (!c || (c->key.compare(categoryText, Qt::CaseInsensitive) != 0 &&
                       c->name.sw.compare(categoryText, Qt::CaseInsensitive) != 0 &&
                       c->name.en.compare(categoryText, Qt::CaseInsensitive) != 0))
                continue;
        }
        // The free-text query is a substring match on name, place or category name; location and
        // description are not searched.
        if (!query.isEmpty() && !has(o.name, query) && !has(o.place, query) &&
            !categoryMatches(o.categoryKey, query))
            continue;
        out.append(&o);
    }
    // Results sort by name ignoring case; stable_sort keeps catalogue order among names that
    // differ only in case.
    std::stable_sort(out.begin(), out.end(), [](const Org* a, const Org* b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });
    return out;
}

QList<const Category*> Catalogue::categoriesOf(const QString& type) const {
    QList<const Category*> out;
    for (const Category& c : m_categories) {
        // A category is kept only when at least one listed organisation of the type uses it.
        const bool used = std::any_of(m_orgs.begin(), m_orgs.end(), [&](const Org& o) {
            return o.type == type && o.listed() && o.categoryKey == c.key;
        });
        if (used)
            out.append(&c);
    }
    return out;
}

QList<const Org*> Catalogue::featured(const QString& type) const {
    QList<const Org*> out;
    for (const Org& o : m_orgs) {
        // Featured organisations stay in catalogue order, unsorted.
        if (o.type == type && o.listed() && o.featured)
            out.append(&o);
    }
    return out;
}

QList<const Event*> Catalogue::findEvents(bool upcoming, QDate today, const QString& query) const {
    QList<const Event*> out;
    for (const Event& e : m_events) {
        // An event dated today counts as upcoming: (date >= today) must equal the requested flag.
        if ((e.date >= today) != upcoming)
            continue;
        if (!query.isEmpty()) {
            // The event's organisation may be missing; then only the event's own fields are
            // searched.
            const Org* o = org(e.orgType, e.orgId);
            const bool hit = has(e.name, query) || has(e.location, query) ||
                             has(e.address, query) ||
                             (o && (has(o->name, query) || has(o->place, query) ||
                                    categoryMatches(o->categoryKey, query)));
            if (!hit)
                continue;
        }
        out.append(&e);
    }
    // Equal dates keep catalogue order in both directions because the sort is stable.
    std::stable_sort(out.begin(), out.end(), [upcoming](const Event* a, const Event* b) {
        return upcoming ? a->date < b->date : a->date > b->date;
    });
    return out;
}

// Splits by the same today rule as findEvents and puts upcoming before past: with today 5, days 3,
// 1, 10 and 8 come out as 8, 10, 3, 1.
QList<const Event*> Catalogue::eventsOf(const QString& orgKey, QDate today) const {
    QList<const Event*> upcoming;
    QList<const Event*> past;
    for (const Event& e : m_events) {
        if (e.orgKey() == orgKey)
            (e.date >= today ? upcoming : past).append(&e);
    }
    std::stable_sort(upcoming.begin(), upcoming.end(),
                     [](const Event* a, const Event* b) { return a->date < b->date; });
    std::stable_sort(past.begin(), past.end(),
                     [](const Event* a, const Event* b) { return a->date > b->date; });
    return upcoming + past;
}
