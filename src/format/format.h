#pragma once

#include <QDate>
#include <QString>

namespace zawadio {

// An amount of Tanzanian shillings: "TZS 1,234,567". Rounded to whole shillings, halves away
// from zero; a value that rounds below zero keeps its minus sign, one that rounds to zero has none.
QString money(double value);

// The same for a whole number of shillings, written from the integer itself: every digit of a
// 64-bit amount is kept, where a double would round above 2^53 ("TZS 99,999,999,999,999,999").
QString wholeMoney(qint64 shillings);

// A space that never breaks a line: "TZS 10,000" and "+255 712 345 678" stay whole.
inline constexpr QChar noBreakSpace{0x00A0};

// `text` with every space made a no-break space, for a value set into a text that wraps.
QString unbroken(QString text);

// A count shown as the service sent it ("35742", "-3", "12 000+"), grouped in threes like money
// when it is a whole number: "35,742". Any other text comes back as it is.
QString countText(const QString& shown);

// A Tanzanian phone number in the one way the app shows it: "+255 712 345 678" (a landline
// after its area code, "+255 22 211 0000"), with no-break spaces. Accepts the ways people and
// the service write one (0712345678, 255712345678, +255 712 345 678, 712-345-678); anything
// else (a foreign number, an e-mail address) comes back as it is.
QString phoneText(const QString& phone);

// The amount field's text after an edit: its digits grouped in threes, and where the cursor
// goes so that it stays after the same digit it followed in `typed`. Anything but digits is
// dropped.
struct GroupedAmount {
    QString text;
    int cursor = 0;
    friend bool operator==(const GroupedAmount&, const GroupedAmount&) = default;
};
GroupedAmount groupedAmount(const QString& typed, int cursor);

struct DayMonth {
    QString day;   // day of the month without a leading zero, "9"
    QString month; // month abbreviation of the language in capitals, "MAR"
    friend bool operator==(const DayMonth&, const DayMonth&) = default;
};

// A date for reading, "9 Mar 2024", from a text that begins with YYYY-MM-DD; anything after the
// date is ignored. A null text gives ""; a text that does not begin with a date comes back as it
// is. `lang` chooses the month names: Swahili for "sw", English for anything else.
QString dateText(const QString& text, const QString& lang);

// The day and month of a date badge; both empty when the text does not begin with a date.
DayMonth dayMonth(const QString& text, const QString& lang);

// Whether a text that begins with YYYY-MM-DD names a day before `today`; false without a date.
bool isPastDay(const QString& text, const QDate& today);

// A window at least this wide (logical pixels) gets the wide layout.
inline constexpr double wideWidth = 900;
inline bool isWide(double windowWidth) {
    return windowWidth >= wideWidth;
}

// The label of an unread badge: "" for none, the count up to 99, then "99+".
QString badgeLabel(int count);

} // namespace zawadio
