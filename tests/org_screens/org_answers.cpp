/*
 * Builds fake directory answers and reads back the query part of directory requests for the
 * organisation tests.
 */
#include "org_screens/org_answers.h"

#include <QJsonArray>

// Item ids join page and index, so page 2 with count 3 gives ids 2-0, 2-1 and 2-2, named Org 2-0
// and so on; a count of zero or less gives an empty items array.
QJsonObject orgsPage(int page, int count, bool more, const QStringList& categories) {
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("%1-%2").arg(page).arg(i);
        items.append(QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("type"), QStringLiteral("charity")},
                                 {QStringLiteral("name"), QStringLiteral("Org ") + id}});
    }
    return {{QStringLiteral("success"), true},
            {QStringLiteral("items"), items},
            {QStringLiteral("more"), more},
            {QStringLiteral("categories"), QJsonArray::fromStringList(categories)}};
}

QString queryOf(const QString& target) {
    const QString prefix = QStringLiteral("/api/app?action=orgs&");
    // A target without the orgs prefix comes back whole.
    return target.startsWith(prefix) ? target.mid(prefix.size()) : target;
}
