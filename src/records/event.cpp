/*
 * Reads the whole event of its page: the EventSummary part comes from EventSummary::read on the
 * same object, and the page-only members are then read here.
 */
#include "records/event.h"

#include "records/records.h"

#include <algorithm>

namespace zawadio::records {

namespace {

// Turns a Latin-1 literal into the QString key the JSON lookups take.
QString key(const char* name) {
    return QString::fromLatin1(name);
}

} // namespace

Event Event::read(const QJsonObject& event) {
    Event record;
    // Assigning through a base reference overwrites only the summary's members of the record.
    static_cast<EventSummary&>(record) = EventSummary::read(event);
    record.cover = text(event, key("cover"));
    record.time = shown(event, key("time"));
    record.address = shown(event, key("address"));
    const QJsonObject org = object(event, key("org"));
    record.orgType = text(org, key("type"));
    record.orgId = text(org, key("id"));
    record.participants = integer(event, key("participants"));
    // Goal is read only when the value is a JSON number; negatives clamp to 0, so -5 gives 0 and a
    // missing goal also stays 0.
    if (event.value(key("goal")).isDouble())
        record.goal = std::max<qint64>(integer(event, key("goal")), 0);
    record.registered = flag(event, key("registered"));
    record.canRegister = flag(event, key("can_register"));
    const std::optional<QString> full = optionalText(event, key("full_description"));
    // A full_description that is text wins even when it is empty: full "" with description "Hi"
    // gives about "".
    record.about = (full ? *full : text(event, key("description"))).trimmed();
    // hasOrganiser is set only when organizer is an object.
    if (const std::optional<QJsonObject> organiser = optionalObject(event, key("organizer"))) {
        record.hasOrganiser = true;
        // Maps an organiser member that is absent or empty to "".
        const auto given = [&organiser](const char* member) {
            return nonEmptyText(*organiser, key(member)).value_or(QString());
        };
        record.organiser = {given("name"), given("phone"), given("email"), given("website")};
    }
    record.shareUrl = text(event, key("share_url"));
    return record;
}

} // namespace zawadio::records
