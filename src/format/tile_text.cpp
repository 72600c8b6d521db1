/*
 * Builds the organisation tile and card lines from an OrgSummary, with the fixed words translated
 * through i18n::tr in the given language.
 */
#include "format/tile_text.h"

#include "format/format.h"
#include "i18n/translations.h"

namespace zawadio {

QString orgSubtitle(const records::OrgSummary& org, const QString& lang) {
    // hasCategory decides, not whether the category is empty: a present but empty category gives
    // an empty line and no type word.
    const QString line =
        org.hasCategory
            ? org.category
            : i18n::tr(lang, org.isGroup() ? QStringLiteral("group") : QStringLiteral("charity"));
    if (org.place.isEmpty())
        return line;
    // An empty category leaves the place alone rather than a dangling separator.
    return line.isEmpty() ? org.place : line + QStringLiteral(" · ") + org.place;
}

QString membersLine(const records::OrgSummary& org, const QString& lang) {
    // countText groups a whole number, so members "1200" gives "1,200 members"; a text such as "12
    // 000+" is kept as it is.
    return countText(org.members) + u' ' + i18n::tr(lang, QStringLiteral("members"));
}

QString orgCardLine(const records::OrgSummary& org) {
    return org.place.isEmpty() ? org.category : org.place;
}

} // namespace zawadio
