// The record readers and the typed records over whole answers, and what the application state
// takes from the answer to `me` (user, counters). Oracles beside the sanitizers: each reader gives
// its documented value or fallback, lists hold no more than the answer had, and counters stay in
// the range of an int whatever number the answer holds.
#include "fuzz_input.h"

#include "api/strict_json.h"
#include "app_state/app_state.h"
#include "format/format.h"
#include "records/donation.h"
#include "records/event.h"
#include "records/event_summary.h"
#include "records/notification.h"
#include "records/org.h"
#include "records/org_summary.h"
#include "records/records.h"
#include "store/memory_secret_store.h"
#include "format/tile_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace zawadio;
using namespace zawadio::fuzzing;

namespace {

// Calls every reader on each member of the record, plus three keys that may be missing, and checks
// each result against the raw value. Elements of lists and nested objects are read as every record
// type whatever they hold and walked in turn, down to depth 3.
void readEveryMember(const QJsonObject& record, int depth) {
    QStringList keys = record.keys();
    // The added keys make the fallbacks for missing members run as well; a key already present is
    // just read twice.
    keys << QStringLiteral("name") << QStringLiteral("members") << QStringLiteral("items");
    for (const QString& key : keys) {
        const QJsonValue value = record.value(key);
        // Any non-string gives the fallback "x", while an empty string comes back as it is.
        ZAWADIO_FUZZ_CHECK(records::text(record, key, QStringLiteral("x")) ==
                           (value.isString() ? value.toString() : QStringLiteral("x")));
        if (const auto nonEmpty = records::nonEmptyText(record, key))
            ZAWADIO_FUZZ_CHECK(!nonEmpty->isEmpty());
        // The fallback -7 differs from 0 so a missing value cannot pass as a real zero. A number
        // is cut toward zero, 2.9 giving 2 and -2.9 giving -2; beyond 9e18 the qint64 range is
        // near, so no value is checked there.
        const qint64 integer = records::integer(record, key, -7);
        if (!value.isDouble()) {
            ZAWADIO_FUZZ_CHECK(integer == -7);
        } else if (std::fabs(value.toDouble()) < 9.0e18) {
            ZAWADIO_FUZZ_CHECK(double(integer) == std::trunc(value.toDouble()));
        }
        ZAWADIO_FUZZ_CHECK(records::flag(record, key) == (value == QJsonValue(true)));
        if (value.isDouble())
            ZAWADIO_FUZZ_CHECK(records::shown(record, key) != QLatin1String("-0"));
        (void)records::number(record, key);
        (void)records::optionalText(record, key);
        (void)records::object(record, key);
        const QList<QJsonObject> objects = records::objects(record, key);
        // Elements that are not objects are left out, so the count can only shrink.
        ZAWADIO_FUZZ_CHECK(objects.size() <= records::list(record, key).size());
        // The depth bound keeps a deeply nested answer from growing the work without limit.
        if (depth < 3) {
            for (const QJsonObject& element : objects) {
                const records::OrgSummary org = records::OrgSummary::read(element);
                (void)orgSubtitle(org, QStringLiteral("sw"));
                ZAWADIO_FUZZ_CHECK(!membersLine(org, QStringLiteral("en")).startsWith(u"-0 "));
                const records::Org page = records::Org::read(element);
                ZAWADIO_FUZZ_CHECK(page.about == page.about.trimmed());
                ZAWADIO_FUZZ_CHECK(page.hasMeeting || !page.meetingDay);
                ZAWADIO_FUZZ_CHECK(page.events.size() <=
                                   records::list(element, QStringLiteral("events")).size());
                const records::EventSummary event = records::EventSummary::read(element);
                ZAWADIO_FUZZ_CHECK(event.hasOrg || event.orgName.isEmpty());
                const records::Event eventPage = records::Event::read(element);
                ZAWADIO_FUZZ_CHECK(eventPage.goal >= 0);
                ZAWADIO_FUZZ_CHECK(eventPage.about == eventPage.about.trimmed());
                const records::Donation donation = records::Donation::read(element);
                ZAWADIO_FUZZ_CHECK(!donation.status.isEmpty());
                ZAWADIO_FUZZ_CHECK(donation.hasOrg || donation.orgId.isEmpty());
                const records::Notification notification = records::Notification::read(element);
                ZAWADIO_FUZZ_CHECK(notification.isRead ==
                                   (element.value(QLatin1String("read")) == QJsonValue(true)));
                readEveryMember(element, depth + 1);
            }
            if (const auto inner = records::optionalObject(record, key))
                readEveryMember(*inner, depth + 1);
        }
    }
}

// One AppState for the process, with secrets held in memory and preferences in a temporary folder;
// home is made first, so it is removed only after the state is gone.
AppState& state() {
    static QTemporaryDir home;
    static AppState instance(std::make_unique<MemorySecretStore>(),
                             home.filePath(QStringLiteral("prefs.ini")),
                             QUrl(QStringLiteral("https://zawadio.invalid/")));
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    // Records come from answers, which are strict JSON objects.
    if (!isStrictJson(text))
        return 0;
    // Strict JSON can still be refused by Qt (numbers beyond a double) or be an array; either way
    // there is no object and the input is skipped.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return 0;
    const QJsonObject answer = document.object();
    readEveryMember(answer, 0);

    AppState& app = state();
    app.setMe(answer);
    // Signed in exactly when the answer's user member is an object.
    ZAWADIO_FUZZ_CHECK(app.signedIn() == answer.value(QLatin1String("user")).isObject());
    const QJsonObject counts = app.counts();
    QStringList keys = counts.keys();
    // Notifications is checked even when counts lacks it, so the missing case runs too.
    keys << QStringLiteral("notifications");
    for (const QString& key : keys) {
        const qint64 stored = records::integer(counts, key);
        const int count = app.count(key);
        const qint64 lowest = std::numeric_limits<int>::min();
        const qint64 highest = std::numeric_limits<int>::max();
        // The stored count is clamped to the int range; 3000000000 gives 2147483647.
        ZAWADIO_FUZZ_CHECK(count == std::clamp(stored, lowest, highest));
        const QString badge = badgeLabel(count);
        ZAWADIO_FUZZ_CHECK(badge.size() <= 3 && !badge.startsWith(u'-'));
    }
    (void)app.mustUpdate();
    (void)app.hasOrg();
    // The state is shared by every input, so each one ends by signing out.
    app.signedOut();
    return 0;
}
