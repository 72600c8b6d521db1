#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringView>

// How long the texts of an answer may be when they reach the screens. Laying out text costs time
// in proportion to its length on the window's thread, and a service (or whatever answers in its
// place) can send texts of any length; no screen shows more than these.
namespace zawadio::records {

// Running texts (descriptions, message bodies) are shown whole after "Read more".
inline constexpr qsizetype longestRunningText = 20'000;
// Every other text is a line or a few: names, titles, places, dates, numbers.
inline constexpr qsizetype longestText = 1'000;
// No picture or page lives at a longer address.
inline constexpr qsizetype longestAddress = 2'048;

// Where a member's text goes, by the member's name.
enum class TextKind {
    Identifier, // sent back to the service as it came (id, type, token, payment): never changed
    Address,    // a web address: one that is too long is dropped, as a cut one would lead elsewhere
    Running,    // cut to longestRunningText
    Line,       // cut to longestText
};
TextKind textKind(QStringView member);

// `text` cut to at most `limit` UTF-16 code units, the last of them "…" when anything was cut.
// A character made of two code units is never split.
QString cutText(const QString& text, qsizetype limit);

// The answer with every text within its kind's limit, at any depth; the elements of a list of
// texts count as the list's member. Only objects holding a text that is too long are copied.
QJsonObject limitTexts(const QJsonObject& answer);

} // namespace zawadio::records
