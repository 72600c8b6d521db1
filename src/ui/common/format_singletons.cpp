/*
 * Provides the QML singletons `Format` and `TileText` as static wrappers over the core format
 * functions. Each wrapper adds what the core function needs from the app: the current language
 * from `app()` or today's date. QML values that may be undefined or null pass through
 * `absentAsNull`. Results built as structs come back as maps, which QML reads as plain objects.
 */
#include "common/format_singletons.h"

#include "app_state/app_state.h"
#include "format/format.h"
#include "format/tile_text.h"

#include <QDate>

namespace zawadio {

namespace {

// A member QML passes may be undefined or null (absent from its record); both read as no text.
QString absentAsNull(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}


} // namespace

QString Format::money(double value) {
    return zawadio::money(value);
}

QString Format::dateText(const QVariant& text) {
    return zawadio::dateText(absentAsNull(text), app().lang());
}

QVariantMap Format::dayMonth(const QVariant& text) {
    const DayMonth parts = zawadio::dayMonth(absentAsNull(text), app().lang());
    return {{QStringLiteral("day"), parts.day}, {QStringLiteral("month"), parts.month}};
}

bool Format::isPastDay(const QVariant& text) {
    // Today is read from the local calendar at each call.
    return zawadio::isPastDay(absentAsNull(text), QDate::currentDate());
}

bool Format::isWide(double windowWidth) {
    return zawadio::isWide(windowWidth);
}

QString Format::badgeLabel(int count) {
    return zawadio::badgeLabel(count);
}

QString Format::phoneText(const QString& phone) {
    return zawadio::phoneText(phone);
}

QVariant Format::groupedAmount(const QString& typed, int cursor) {
    const GroupedAmount edited = zawadio::groupedAmount(typed, cursor);
    // Wrapped in a `QVariant` so QML receives a plain object with `text` and `cursor`.
    return QVariantMap{{QStringLiteral("text"), edited.text},
                       {QStringLiteral("cursor"), edited.cursor}};
}

QString TileText::orgSubtitle(const records::OrgSummary& org) {
    // The language is read at each call, not stored.
    return zawadio::orgSubtitle(org, app().lang());
}

QString TileText::membersLine(const records::OrgSummary& org) {
    return zawadio::membersLine(org, app().lang());
}

QString TileText::orgCardLine(const records::OrgSummary& org) {
    // This line needs no language, unlike the two above.
    return zawadio::orgCardLine(org);
}

} // namespace zawadio
