/*
 * Bounds the length of every string in a JSON answer by walking it recursively. limited dispatches
 * on the value's type, limitedObject and limitedArray recurse into containers, and textKind picks
 * the limit from the name of the member holding the string. Each helper returns nullopt when
 * nothing under it changed, and a container is copied only at its first changed element, so
 * limitTexts hands back an answer with no long text unchanged. Array elements are judged by the
 * array's member name, while members of a nested object are judged by their own keys.
 */
#include "records/text_limits.h"

#include <QJsonArray>
#include <QJsonValue>

#include <optional>

namespace zawadio::records {

namespace {

constexpr QStringView identifiers[] = {u"id", u"type", u"token", u"payment"};
constexpr QStringView addresses[] = {u"logo",     u"cover",         u"photo",       u"website",
                                     u"donate_url", u"share_url",   u"link",        u"android_url",
                                     u"dashboard_url", u"url"};
constexpr QStringView runningTexts[] = {u"description", u"full_description", u"message"};

// Linear scan of one fixed name table; the tables hold at most ten names.
template <size_t N>
bool among(const QStringView (&names)[N], QStringView member) {
    for (QStringView name : names)
        if (name == member)
            return true;
    return false;
}

// What becomes of a value under a member: nothing (nullopt), another value, or, for an address
// that is too long, an undefined value that the caller drops.
std::optional<QJsonValue> limited(const QJsonValue& value, QStringView member);

// result stays empty until the first changed member; only then is the object copied, once, and
// later changes go into that copy while iteration continues over the unchanged original.
std::optional<QJsonObject> limitedObject(const QJsonObject& object) {
    std::optional<QJsonObject> result;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        std::optional<QJsonValue> changed = limited(it.value(), it.key());
        if (!changed)
            continue;
        if (!result)
            result = object;
        // Undefined marks a too-long address: the member is removed rather than cut.
        if (changed->isUndefined())
            result->remove(it.key());
        else
            result->insert(it.key(), *changed);
    }
    return result;
}

std::optional<QJsonArray> limitedArray(const QJsonArray& array, QStringView member) {
    std::optional<QJsonArray> result;
    for (qsizetype i = 0; i < array.size(); ++i) {
        std::optional<QJsonValue> changed = limited(array.at(i), member);
        if (!changed)
            continue;
        if (!result)
            result = array;
        // An address dropped from a list leaves an empty text in its place, so positions hold.
        (*result)[i] = changed->isUndefined() ? QJsonValue(QString()) : *changed;
    }
    return result;
}

// A nested object switches to its own keys as member names, while an array passes its member name
// down to each element.
std::optional<QJsonValue> limited(const QJsonValue& value, QStringView member) {
    if (value.isObject()) {
        if (auto object = limitedObject(value.toObject()))
            return QJsonValue(*object);
        return std::nullopt;
    }
    if (value.isArray()) {
        if (auto array = limitedArray(value.toArray(), member))
            return QJsonValue(*array);
        return std::nullopt;
    }
    // Numbers, booleans and null are never changed.
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    switch (textKind(member)) {
    case TextKind::Identifier:
        // Identifiers are kept at any length.
        return std::nullopt;
    case TextKind::Address:
        if (text.size() <= longestAddress)
            return std::nullopt;
        return QJsonValue(QJsonValue::Undefined);
    case TextKind::Running:
        if (text.size() <= longestRunningText)
            return std::nullopt;
        // A 25,000-unit description becomes its first 19,999 units plus "…", 20,000 units in all.
        return QJsonValue(cutText(text, longestRunningText));
    case TextKind::Line:
        if (text.size() <= longestText)
            return std::nullopt;
        return QJsonValue(cutText(text, longestText));
    }
    return std::nullopt;
}

} // namespace

// A name in none of the tables, such as "name" or "title", is a Line and gets the 1,000-unit
// limit.
TextKind textKind(QStringView member) {
    if (among(identifiers, member))
        return TextKind::Identifier;
    if (among(addresses, member))
        return TextKind::Address;
    if (among(runningTexts, member))
        return TextKind::Running;
    return TextKind::Line;
}

QString cutText(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    // A limit of zero or less leaves no room even for the ellipsis, so the result is empty.
    if (limit <= 0)
        return {};
    // One unit is kept for the ellipsis: "abcdefg" with limit 5 gives "abcd…".
    qsizetype kept = limit - 1;
    // The first half of a pair of code units is not left without its second.
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

QJsonObject limitTexts(const QJsonObject& answer) {
    // nullopt means nothing was too long, so the answer comes back as it was.
    return limitedObject(answer).value_or(answer);
}

} // namespace zawadio::records
