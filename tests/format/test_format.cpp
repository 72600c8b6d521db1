/*
 * Data-driven Qt Test cases for the app's text helpers: money amounts, dates, badge counts, phone
 * numbers, counts, the amount input field and organisation summary lines. Each `_data` slot
 * declares columns and rows, and QtTest runs the slot of the same name once per row, reading the
 * row with QFETCH or QTEST and comparing the helper's output with the expected text. The rows pin
 * edge inputs such as NaN, infinities, both ends of the 64-bit range, malformed dates and JSON
 * fields of the wrong type. No state is shared between slots, and the amount rows carry their
 * cursor position inside the strings themselves.
 */
#include "format/format.h"
#include "format/tile_text.h"

#include <QJsonDocument>

#include <QTest>

#include <cmath>
#include <limits>

using namespace zawadio;

// QtTest runs only the private slots, and a slot named X_data feeds the slot X, so each pair must
// keep matching names and column types.
class FormatTest : public QObject {
    Q_OBJECT
private slots:
    void money_data();
    void money();
    void wholeMoney_data();
    void wholeMoney();
    void dateText_data();
    void dateText();
    void dayMonth_data();
    void dayMonth();
    void isWide_data();
    void isWide();
    void badgeLabel_data();
    void badgeLabel();
    void displayFormats_data();
    void displayFormats();
    void orgLines_data();
    void orgLines();
};

// The rows fix the rounding: halves go away from zero (2499.5 gives 2,500 and -2.5 gives -3), and
// any value that rounds to zero, including -0.0 and the smallest negative subnormal, is expected
// to print as TZS 0 with no minus sign.
void FormatTest::money_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("zero") << 0.0 << "TZS 0";
    QTest::newRow("three digits") << 999.0 << "TZS 999";
    QTest::newRow("first group") << 1000.0 << "TZS 1,000";
    QTest::newRow("six digits") << 100000.0 << "TZS 100,000";
    QTest::newRow("millions") << 1234567.0 << "TZS 1,234,567";
    // 12,345,678,901 does not fit in 32 bits, so the grouping has to work on a wider integer than
    // int.
    QTest::newRow("beyond 32 bits") << 12345678901.0 << "TZS 12,345,678,901";
    QTest::newRow("rounds down") << 0.4 << "TZS 0";
    QTest::newRow("half rounds up") << 2499.5 << "TZS 2,500";
    QTest::newRow("negative") << -1500.0 << "TZS -1,500";
    QTest::newRow("negative half away from zero") << -2.5 << "TZS -3";
    QTest::newRow("tiny negative has no sign") << -0.4 << "TZS 0";
    QTest::newRow("negative zero has no sign") << -0.0 << "TZS 0";
    QTest::newRow("smallest negative double") << -4.9e-324 << "TZS 0";
    // -0.5000001 lies past the halfway point, so it rounds to -1 and keeps its sign, unlike -0.4
    // above.
    QTest::newRow("just below minus a half") << -0.5000001 << "TZS -1";
    // NaN and minus infinity have no whole value; both rows expect them to read as zero.
    QTest::newRow("not a number") << std::nan("") << "TZS 0";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "TZS 0";
    // clang-format on
}

void FormatTest::money() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    // QFETCH names must match the columns declared in money_data, or the test stops at run time.
    QCOMPARE(zawadio::money(value), expected);
}

// Whole shillings come in as qint64, so large values keep every digit; the lowest value has no
// positive counterpart of the same type, yet it is still expected to be grouped digit for digit.
void FormatTest::wholeMoney_data() {
    QTest::addColumn<qint64>("shillings");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("zero") << qint64(0) << "TZS 0";
    QTest::newRow("three digits") << qint64(999) << "TZS 999";
    QTest::newRow("thousands") << qint64(12500) << "TZS 12,500";
    // Above 2^53 a double would print 100,000,000,000,000,000 for these.
    QTest::newRow("17 nines") << qint64(99999999999999999) << "TZS 99,999,999,999,999,999";
    // 9007199254740993 is the first integer a double cannot hold exactly, so passing it through a
    // double would change its last digit.
    QTest::newRow("2^53 + 1") << qint64(9007199254740993) << "TZS 9,007,199,254,740,993";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max()
                             << "TZS 9,223,372,036,854,775,807";
    QTest::newRow("negative") << qint64(-1500) << "TZS -1,500";
    QTest::newRow("lowest") << std::numeric_limits<qint64>::min()
                            << "TZS -9,223,372,036,854,775,808";
    // clang-format on
}

void FormatTest::wholeMoney() {
    QFETCH(qint64, shillings);
    QFETCH(QString, expected);
    QCOMPARE(zawadio::wholeMoney(shillings), expected);
}

// The rows expect only a real calendar date at the start to be reformatted as day, short month and
// year; an impossible date such as 30 February, slashes or a bare year come back unchanged, and a
// null or empty text gives an empty text.
void FormatTest::dateText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("absent") << QString() << "en" << "";
    QTest::newRow("empty") << "" << "en" << "";
    QTest::newRow("year only") << "2024" << "en" << "2024";
    QTest::newRow("ten characters, no date") << "abcdefghij" << "en" << "abcdefghij";
    QTest::newRow("no such day") << "2024-02-30" << "en" << "2024-02-30";
    QTest::newRow("slashes") << "2024/03/09" << "en" << "2024/03/09";
    QTest::newRow("time ignored, English") << "2024-03-09T10:00:00" << "en" << "9 Mar 2024";
    // The month abbreviation follows the language: "sw" gives Swahili names, and any other code,
    // as the "fr" row shows, falls back to English.
    QTest::newRow("time ignored, Swahili") << "2024-03-09T10:00:00" << "sw" << "9 Mac 2024";
    QTest::newRow("December in Swahili") << "2024-12-25" << "sw" << "25 Des 2024";
    QTest::newRow("other language reads English") << "2024-05-01" << "fr" << "1 May 2024";
    // clang-format on
}

void FormatTest::dateText() {
    QFETCH(QString, text);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    QCOMPARE(zawadio::dateText(text, lang), expected);
}

// Unlike dateText, a text that is not a date gives two empty parts rather than being echoed back;
// the day loses its leading zero and the month is an upper-case abbreviation.
void FormatTest::dayMonth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    // clang-format off
    QTest::newRow("absent") << QString() << "en" << "" << "";
    // Nine characters are too few for a full yyyy-MM-dd date, so nothing is returned.
    QTest::newRow("too short") << "2024-08-1" << "en" << "" << "";
    QTest::newRow("not a date") << "2024-08-xx" << "sw" << "" << "";
    QTest::newRow("English") << "2024-08-15" << "en" << "15" << "AUG";
    QTest::newRow("Swahili") << "2024-08-15" << "sw" << "15" << "AGO";
    // A time after the date is ignored, and the day 05 is shown as 5.
    QTest::newRow("leading zero dropped") << "2024-10-05 18:00" << "sw" << "5" << "OKT";
    // clang-format on
}

void FormatTest::dayMonth() {
    QFETCH(QString, text);
    QFETCH(QString, lang);
    QFETCH(QString, day);
    QFETCH(QString, month);
    const DayMonth parts = zawadio::dayMonth(text, lang);
    QCOMPARE(parts.day, day);
    QCOMPARE(parts.month, month);
}

// The breakpoint is 900: widths are compared as doubles, so 899.5 is still narrow and 900 itself
// already counts as wide.
void FormatTest::isWide_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("wide");
    // clang-format off
    QTest::newRow("899") << 899.0 << false;
    QTest::newRow("just below 900") << 899.5 << false;
    QTest::newRow("900") << 900.0 << true;
    // clang-format on
}

void FormatTest::isWide() {
    QFETCH(double, width);
    QFETCH(bool, wide);
    QCOMPARE(zawadio::isWide(width), wide);
}

// Zero and negative counts give an empty label, which hides the badge; anything above 99 is capped
// at "99+", so the label never exceeds three characters.
void FormatTest::badgeLabel_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("label");
    // clang-format off
    QTest::newRow("none") << 0 << "";
    QTest::newRow("negative") << -3 << "";
    QTest::newRow("seven") << 7 << "7";
    QTest::newRow("99") << 99 << "99";
    QTest::newRow("100") << 100 << "99+";
    QTest::newRow("many") << 12345 << "99+";
    // clang-format on
}

void FormatTest::badgeLabel() {
    QFETCH(int, count);
    QFETCH(QString, label);
    QCOMPARE(zawadio::badgeLabel(count), label);
}

// How phone numbers, counts and the amount field read wherever the app shows them. In the
// expected texts "_" stands for a no-break space; in the amount rows "|" marks the cursor, before
// the edit in the input and after the regrouping in the result.
void FormatTest::displayFormats_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // clang-format off
    // One display form for every way a Tanzanian number is written.
    QTest::newRow("phone national")        << "phone" << "0712345678"       << "+255_712_345_678";
    QTest::newRow("phone as the service")  << "phone" << "255712345678"     << "+255_712_345_678";
    QTest::newRow("phone international")   << "phone" << "+255712345678"    << "+255_712_345_678";
    QTest::newRow("phone typed in groups") << "phone" << " 0713 000 111 "   << "+255_713_000_111";
    QTest::newRow("phone with dashes")     << "phone" << "0754-111-222"     << "+255_754_111_222";
    // Nine digits with no leading 0 are read as a national number without its 0 and get the
    // country code.
    QTest::newRow("phone nine digits")     << "phone" << "688333444"        << "+255_688_333_444";
    // A number beginning 22 is grouped 2-3-4 rather than 3-3-3.
    QTest::newRow("phone landline")        << "phone" << "+255 22 211 0000" << "+255_22_211_0000";
    // Anything else comes back untouched: a foreign or short number, an address, nothing.
    QTest::newRow("phone foreign")         << "phone" << "+447700900123"    << "+447700900123";
    QTest::newRow("phone too short")       << "phone" << "071234567"        << "071234567";
    // A 0 after the country code makes thirteen digits, so the number is not recognised and stays
    // as typed.
    QTest::newRow("phone zero after code") << "phone" << "2550712345678"    << "2550712345678";
    // Nine digits after a bare plus carry no country code and are left alone, unlike the
    // nine-digit row without a plus.
    QTest::newRow("phone plus nine")       << "phone" << "+712345678"       << "+712345678";
    QTest::newRow("phone e-mail")          << "phone" << "a@b.tz"           << "a@b.tz";
    QTest::newRow("phone empty")           << "phone" << ""                 << "";
    // Counts are grouped like money; a text that is not a whole number stays as sent.
    QTest::newRow("count small")           << "count" << "999"              << "999";
    QTest::newRow("count thousands")       << "count" << "35742"            << "35,742";
    QTest::newRow("count millions")        << "count" << "1234567"          << "1,234,567";
    QTest::newRow("count negative")        << "count" << "-1524"            << "-1,524";
    QTest::newRow("count zero")            << "count" << "0"                << "0";
    // A trailing sign, a decimal point or a lone minus means the text is not a whole number, so no
    // grouping is applied.
    QTest::newRow("count text")            << "count" << "12000+"           << "12000+";
    QTest::newRow("count fraction")        << "count" << "2402.5"           << "2402.5";
    QTest::newRow("count sign only")       << "count" << "-"                << "-";
    // The amount field regroups as the user types; the cursor stays after the same digit.
    QTest::newRow("amount typed at end")   << "amount" << "1000|"           << "1,000|";
    // Trace: "1,0500|0" has five digits before the cursor; the digits 105000 regroup as 105,000,
    // and after five digits the cursor falls between the last two zeros.
    QTest::newRow("amount typed inside")   << "amount" << "1,0500|0"        << "105,00|0";
    QTest::newRow("amount at start")       << "amount" << "5|1,000"         << "5|1,000";
    // Deleting the first 0 of 1,000 leaves "1,|00"; only the one digit before the cursor counts,
    // so it lands after the 1 in the regrouped 100, which has no comma.
    QTest::newRow("amount digit deleted")  << "amount" << "1,|00"            << "1|00";
    // The cursor is placed straight after the second digit counted, so it stays before the comma
    // instead of jumping past it.
    QTest::newRow("amount before comma")   << "amount" << "12|,345"         << "12|,345";
    // Letters and spaces are dropped, so a pasted label keeps only its digits.
    QTest::newRow("amount pasted")         << "amount" << "TZS 12,500|"     << "12,500|";
    // With no digits left the text is empty and the cursor sits at 0.
    QTest::newRow("amount only letters")   << "amount" << "abc|"            << "|";
    QTest::newRow("amount cursor at 0")    << "amount" << "|12345"          << "|12,345";
    QTest::newRow("amount long")           << "amount" << "1234567890|"     << "1,234,567,890|";
    // clang-format on
}

void FormatTest::displayFormats() {
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    // Amount rows strip the "|" marker to get the real text and cursor index, run groupedAmount,
    // then put the marker back at the returned cursor, so a single string compares both text and
    // cursor.
    if (kind == QLatin1String("amount")) {
        // indexOf counts the characters before the marker, which is the cursor position in the
        // text once the marker is gone.
        const int cursor = int(input.indexOf(u'|'));
        // remove changes input in place, which is why the cursor was read on the line before.
        const GroupedAmount edited = groupedAmount(input.remove(u'|'), cursor);
        QCOMPARE(edited.text.left(edited.cursor) + u'|' + edited.text.mid(edited.cursor), shown);
        return;
    }
    const QString actual = kind == QLatin1String("phone") ? phoneText(input) : countText(input);
    // Copying before replace leaves actual unchanged for the check below, which confirms the
    // helper itself put no underscore in.
    QCOMPARE(QString(actual).replace(noBreakSpace, u'_'), shown);
    // Only the spaces the format puts in are no-break ones: nothing else is changed.
    QVERIFY(!actual.contains(u'_'));
}

// Each row is one organisation as JSON; the three expected columns are read by QTEST through their
// names rather than fetched.
void FormatTest::orgLines_data() {
    QTest::addColumn<QByteArray>("org");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("cardLine");
    QTest::newRow("category and place")
        << QByteArray(R"({"category":"Health","place":"Arusha","members":12})") << "en"
        << "Health · Arusha"
        << "12 members"
        << "Arusha";
    // With no category the type is named in the chosen language, here Swahili for a group, and the
    // members line is translated as well.
    QTest::newRow("group without category")
        << QByteArray(R"({"type":"group","place":"Moshi"})") << "sw"
        << "Kikundi · Moshi"
        << "0 wanachama"
        << "Moshi";
    // A null category is treated as missing, and with no place the card line is empty.
    QTest::newRow("null category is absent")
        << QByteArray(R"({"type":"charity","category":null})") << "en"
        << "Charity"
        << "0 members"
        << "";
    // A numeric category is shown as its digits, and members given as the text "12" still counts
    // as twelve.
    QTest::newRow("category as a number, members as a text")
        << QByteArray(R"({"category":7,"members":"12"})") << "en"
        << "7"
        << "12 members"
        << "7";
    // An empty category leaves no separator in front of the place.
    QTest::newRow("empty category leaves the place alone")
        << QByteArray(R"({"category":"","place":"Dodoma"})") << "en"
        << "Dodoma"
        << "0 members"
        << "Dodoma";
    QTest::newRow("empty place") << QByteArray(R"({"category":"Water","place":""})") << "en"
                                 << "Water"
                                 << "0 members"
                                 << "Water";
    // With neither type nor category the subtitle reads "Charity", and a fractional member count
    // is printed as given, not rounded.
    QTest::newRow("fractional members") << QByteArray(R"({"members":12.5})") << "en"
                                        << "Charity"
                                        << "12.5 members"
                                        << "";
    // The text "-0" reads as zero members without a sign.
    QTest::newRow("members as the text -0") << QByteArray(R"({"members":"-0"})") << "en"
                                            << "Charity"
                                            << "0 members"
                                            << "";
}

void FormatTest::orgLines() {
    QFETCH(QByteArray, org);
    QFETCH(QString, lang);
    // The JSON goes through records::OrgSummary::read first, so these rows also exercise how that
    // reader treats nulls, numbers and texts.
    const auto record = records::OrgSummary::read(QJsonDocument::fromJson(org).object());
    QTEST(zawadio::orgSubtitle(record, lang), "subtitle");
    QTEST(zawadio::membersLine(record, lang), "members");
    QTEST(zawadio::orgCardLine(record), "cardLine");
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(FormatTest)

#include "test_format.moc"
