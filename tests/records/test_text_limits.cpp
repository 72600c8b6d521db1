/*
 * Checks records::limitTexts, which bounds the texts of a service answer at every depth. Ordinary
 * lines are cut to longestText and running texts such as descriptions and messages to
 * longestRunningText, both ending in an ellipsis. Addresses over longestAddress are removed from
 * the answer, and identifiers are left whole. The helpers build texts of an exact length, so each
 * row sits just at or just past a limit. Each row pairs an answer with the whole object expected
 * back.
 */
#include "records/text_limits.h"

#include <QJsonArray>
#include <QTest>

using namespace zawadio;
using records::longestAddress;
using records::longestRunningText;
using records::longestText;

namespace {

// A text of exactly `length` copies of c.
QString filled(qsizetype length, QChar c = u'x') {
    return QString(length, c);
}

// The form a cut text is expected to take: limit − 1 characters and then an ellipsis, so the
// result is exactly `limit` code units long; cut(5) gives four x's followed by the ellipsis.
QString cut(qsizetype limit, QChar c = u'x') {
    return QString(limit - 1, c) + QChar(0x2026);
}

// An address exactly `length` code units long: the 20-unit start padded with x's, so address(25)
// ends in five x's.
QString address(qsizetype length) {
    const QString start = QStringLiteral("https://example.org/");
    return start + filled(length - start.size());
}

} // namespace

class TestTextLimits : public QObject {
    Q_OBJECT
private slots:
    void limits_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QJsonObject>("expected");

        // Numbers, booleans, null and short texts, including an address well within its limit, all
        // pass through untouched.
        const QJsonObject plain{{"id", "7"},   {"name", "Afya Kwanza"}, {"members", 12},
                                {"read", true}, {"photo", QJsonValue::Null},
                                {"logo", "https://example.org/logo.png"}};
        QTest::newRow("short texts and other values unchanged") << plain << plain;

        QTest::newRow("a line at its limit is kept")
            << QJsonObject{{"name", filled(longestText)}}
            << QJsonObject{{"name", filled(longestText)}};
        // A text far over its limit is cut to the same length as one only a unit over; the length
        // of the input never shows in the result.
        QTest::newRow("a line over its limit ends in an ellipsis")
            << QJsonObject{{"name", filled(longestText + 1)}, {"place", filled(100'000)}}
            << QJsonObject{{"name", cut(longestText)}, {"place", cut(longestText)}};
        QTest::newRow("running texts have the longer limit")
            << QJsonObject{{"description", filled(longestRunningText)},
                           {"full_description", filled(100'000)},
                           {"message", filled(longestRunningText + 1)}}
            << QJsonObject{{"description", filled(longestRunningText)},
                           {"full_description", cut(longestRunningText)},
                           {"message", cut(longestRunningText)}};
        // These members are left whole at 5000 units, far past every text limit, so their names
        // must stay exempt from cutting.
        QTest::newRow("identifiers go back to the service as they came")
            << QJsonObject{{"id", filled(5000)}, {"type", filled(5000)},
                           {"token", filled(5000)}, {"payment", filled(5000)}}
            << QJsonObject{{"id", filled(5000)}, {"type", filled(5000)},
                           {"token", filled(5000)}, {"payment", filled(5000)}};
        // An address over its limit leaves no member behind, neither an empty nor a cut one, while
        // one exactly at the limit is kept.
        QTest::newRow("a too long address is dropped, never cut")
            << QJsonObject{{"logo", address(longestAddress + 1)},
                           {"cover", address(longestAddress)},
                           {"website", address(100'000)}, {"name", "Afya"}}
            << QJsonObject{{"cover", address(longestAddress)}, {"name", "Afya"}};
        // The limits reach objects nested inside arrays and objects: the inner name is cut, and
        // the too long "link" vanishes from the innermost object.
        QTest::newRow("at any depth")
            << QJsonObject{{"items", QJsonArray{QJsonObject{
                                         {"org", QJsonObject{{"name", filled(2000)},
                                                             {"link", address(3000)}}}}}}}
            << QJsonObject{{"items", QJsonArray{QJsonObject{
                                         {"org", QJsonObject{{"name", cut(longestText)}}}}}}};
        // Text elements of an array take the limit of the array's member name, here a line; the
        // number 3 and the short text pass through.
        QTest::newRow("elements of a list of texts count as its member")
            << QJsonObject{{"categories", QJsonArray{"Afya", filled(5000), 3}}}
            << QJsonObject{{"categories", QJsonArray{"Afya", cut(longestText), 3}}};

        // A face needs two code units; the cut never keeps the first without the second.
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
        // The input has longestText + 10 units. A plain cut would keep longestText − 1 units,
        // ending in the face's first unit, so the expected result drops the whole face and is one
        // unit shorter than the limit.
        QTest::newRow("a character of two code units is not split")
            << QJsonObject{{"title", filled(longestText - 2) + face + filled(10)}}
            << QJsonObject{{"title", filled(longestText - 2) + QChar(0x2026)}};
    }
    void limits() {
        QFETCH(QJsonObject, answer);
        QFETCH(QJsonObject, expected);
        // The comparison covers the whole object, so a member that is added, kept or dropped by
        // mistake fails the row, not only a wrong text.
        QCOMPARE(records::limitTexts(answer), expected);
    }
};

QTEST_GUILESS_MAIN(TestTextLimits)
#include "test_text_limits.moc"
