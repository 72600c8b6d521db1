// The formatting helpers: amounts, dates, badges and the text lines of organisation tiles.
// Oracles beside the sanitizers: an amount is "TZS " and grouped digits with at most a minus
// sign, never "-0"; a number shown as text is never "-0"; a date badge is a real day and month
// or nothing; a badge label is "", 1 to 99 or "99+"; a member count never reads "-0".
#include "fuzz_input.h"

#include "format/format.h"
#include "records/records.h"
#include "format/tile_text.h"

#include <QJsonObject>
#include <QJsonValue>

using namespace zawadio;
using namespace zawadio::fuzzing;

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "TZS 1,234,567" or "TZS -1,234": groups of three digits after the first, no leading zero.
bool wellFormedAmount(const QString& text) {
    if (!text.startsWith(QLatin1String("TZS ")))
        return false;
    QStringView digits = QStringView(text).mid(4);
    if (digits.startsWith(u'-'))
        digits = digits.mid(1);
    const auto groups = digits.split(u',');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView group = groups[i];
        const bool sized = i == 0 ? group.size() >= 1 && group.size() <= 3 : group.size() == 3;
        if (!sized || !std::all_of(group.begin(), group.end(), isDigit))
            return false;
    }
    return !(groups[0].startsWith(u'0') && (groups.size() > 1 || groups[0].size() > 1));
}

QJsonValue anyValue(FuzzInput& input) {
    switch (input.byte() % 6) {
    case 0:
        return input.text();
    case 1:
        return input.number();
    case 2:
        return QJsonValue(double(input.integral<int32_t>()));
    case 3:
        return input.flag();
    case 4:
        return QJsonValue::Null;
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);

    const double value = input.number();
    const QString amount = money(value);
    ZAWADIO_FUZZ_CHECK(wellFormedAmount(amount));
    ZAWADIO_FUZZ_CHECK(amount != QLatin1String("TZS -0"));

    const QString shown = records::shownValue(QJsonValue(value));
    ZAWADIO_FUZZ_CHECK(shown != QLatin1String("-0"));

    const int count = input.integral<int32_t>();
    const QString badge = badgeLabel(count);
    if (count <= 0)
        ZAWADIO_FUZZ_CHECK(badge.isEmpty());
    else if (count > 99)
        ZAWADIO_FUZZ_CHECK(badge == QLatin1String("99+"));
    else
        ZAWADIO_FUZZ_CHECK(badge == QString::number(count));

    const QString lang = input.flag() ? QStringLiteral("sw") : QStringLiteral("en");
    const QString text = input.text();
    const QString date = dateText(text, lang);
    const DayMonth badgeDate = dayMonth(text, lang);
    ZAWADIO_FUZZ_CHECK(badgeDate.day.isEmpty() == badgeDate.month.isEmpty());
    if (badgeDate.day.isEmpty()) {
        // Not a date: the text comes back as it is.
        ZAWADIO_FUZZ_CHECK(date == text);
    } else {
        const int day = badgeDate.day.toInt();
        ZAWADIO_FUZZ_CHECK(day >= 1 && day <= 31 && badgeDate.month.size() == 3);
        ZAWADIO_FUZZ_CHECK(date.startsWith(badgeDate.day + u' ') && date.endsWith(text.left(4)));
    }

    QJsonObject record;
    for (const char* key : {"category", "type", "place", "members"}) {
        const QJsonValue member = anyValue(input);
        if (!member.isUndefined())
            record.insert(QLatin1String(key), member);
    }
    const records::OrgSummary org = records::OrgSummary::read(record);
    (void)orgSubtitle(org, lang);
    (void)orgCardLine(org);
    ZAWADIO_FUZZ_CHECK(!membersLine(org, lang).startsWith(QLatin1String("-0 ")));
    return 0;
}
