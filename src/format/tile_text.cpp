#include "format/tile_text.h"

#include "format/format.h"
#include "i18n/translations.h"
#include "records/records.h"

#include <QJsonValue>

namespace zawadio {

namespace {

// A member counts as absent when it is missing or JSON null.
bool absent(const QJsonObject& record, const QString& key) {
    const QJsonValue value = record.value(key);
    return value.isUndefined() || value.isNull();
}

} // namespace

QString orgSubtitle(const QJsonObject& org, const QString& lang) {
    const QString category = QStringLiteral("category");
    QString line;
    if (absent(org, category)) {
        const bool group = records::text(org, QStringLiteral("type")) == u"group";
        line = i18n::tr(lang, group ? QStringLiteral("group") : QStringLiteral("charity"));
    } else {
        line = records::shown(org, category);
    }
    const QString place = records::text(org, QStringLiteral("place"));
    if (place.isEmpty())
        return line;
    // An empty category leaves the place alone rather than a dangling separator.
    return line.isEmpty() ? place : line + QStringLiteral(" · ") + place;
}

QString membersLine(const QJsonObject& org, const QString& lang) {
    return countText(records::shownCount(org, QStringLiteral("members"), QStringLiteral("0"))) +
           u' ' + i18n::tr(lang, QStringLiteral("members"));
}

QString orgCardLine(const QJsonObject& org) {
    const QString place = records::text(org, QStringLiteral("place"));
    if (!place.isEmpty())
        return place;
    return records::shown(org, QStringLiteral("category"));
}

} // namespace zawadio
