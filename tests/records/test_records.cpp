/*
 * Checks the low-level readers in records against one shared record, `sample`, whose members cover
 * every JSON type. Each reader takes a record, a member key and usually a fallback. The tests pin
 * down which JSON types each reader accepts and what it returns for all the others. Absent and
 * null members end in the fallback, nullopt or an empty result in every row. Each data-driven slot
 * pairs a `_data` table with a slot of the same name, which fetches one row and calls the reader
 * once.
 */
#include "records/records.h"
#include "support/json.h"

#include <QJsonDocument>
#include <QTest>

using namespace zawadio;
using zawadio::testing::json;

namespace {

// One record holding a member of every JSON type, read by every reader.
const QJsonObject sample = json(R"({
    "s": "Moshi", "empty": "", "i": 12, "r": 12.5, "neg": -3.9, "big": 1e300,
    "t": true, "f": false, "one": 1, "ts": "true", "nul": null,
    "o": {"day": "Jumamosi"}, "a": [{"id": "1"}, "x", 3, {"id": "2"}]
})");

} // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void text_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("string") << "s" << "Moshi";
        // An empty string is still a string, so it comes back as "" rather than being replaced by
        // the fallback.
        QTest::newRow("empty string") << "empty" << "";
        // Only a JSON string counts as text: the number 12 under "i" is not turned into "12" here,
        // unlike `shown` below.
        QTest::newRow("number is not text") << "i" << "fallback";
        QTest::newRow("object is not text") << "o" << "fallback";
        QTest::newRow("null") << "nul" << "fallback";
        QTest::newRow("absent") << "missing" << "fallback";
    }
    void text() {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(records::text(sample, key, QStringLiteral("fallback")), expected);
    }

    void optionalTexts() {
        // optionalText keeps the empty string as present but empty, while nonEmptyText treats it
        // like absence; a number gives nullopt from optionalText, just as it gives the fallback
        // from text.
        QCOMPARE(records::optionalText(sample, "empty"), std::optional<QString>(QString()));
        QCOMPARE(records::nonEmptyText(sample, "empty"), std::nullopt);
        QCOMPARE(records::nonEmptyText(sample, "s"), std::optional<QString>("Moshi"));
        QCOMPARE(records::optionalText(sample, "i"), std::nullopt);
    }

    void integer_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("whole") << "i" << qint64(12);
        // Reals are truncated, not rounded: 12.5 gives 12, and -3.9 gives -3 rather than -4.
        QTest::newRow("real truncates") << "r" << qint64(12);
        QTest::newRow("negative truncates toward zero") << "neg" << qint64(-3);
        // 1e300 is far beyond qint64, and the expected value is the largest qint64, not the
        // fallback and not a wrapped value.
        QTest::newRow("huge clamps") << "big" << std::numeric_limits<qint64>::max();
        QTest::newRow("text is not a number") << "s" << qint64(7);
        // Neither text nor booleans are converted, so even "t": true does not read as 1; the
        // fallback 7 comes back.
        QTest::newRow("bool is not a number") << "t" << qint64(7);
        QTest::newRow("null") << "nul" << qint64(7);
        QTest::newRow("absent") << "missing" << qint64(7);
    }
    void integer() {
        QFETCH(QString, key);
        QFETCH(qint64, expected);
        QCOMPARE(records::integer(sample, key, 7), expected);
    }

    void minimumAmountTruncates() {
        // The truncation rule on a real field: 500.7 gives 500, and an empty record gives the
        // caller's default of 1000.
        QCOMPARE(records::integer(json(R"({"min_amount": 500.7})"), "min_amount", 1000), 500);
        QCOMPARE(records::integer(json("{}"), "min_amount", 1000), 1000);
    }

    void flag_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << "t" << true;
        QTest::newRow("false") << "f" << false;
        // Only the JSON value true reads as set: the number 1 and the text "true" both read as
        // false, the same as an absent member.
        QTest::newRow("one") << "one" << false;
        QTest::newRow("text true") << "ts" << false;
        QTest::newRow("null") << "nul" << false;
        QTest::newRow("absent") << "missing" << false;
    }
    void flag() {
        QFETCH(QString, key);
        QFETCH(bool, expected);
        QCOMPARE(records::flag(sample, key), expected);
    }

    void shown_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << "s" << "Moshi";
        // Whole numbers show without a fraction, so 12 shows as "12", while 12.5 keeps its ".5".
        QTest::newRow("whole number") << "i" << "12";
        QTest::newRow("real number") << "r" << "12.5";
        QTest::newRow("negative real") << "neg" << "-3.9";
        QTest::newRow("bool") << "t" << "true";
        // An object has no single text form, so it shows the fallback, like null and absent.
        QTest::newRow("object") << "o" << "-";
        QTest::newRow("null") << "nul" << "-";
        QTest::newRow("absent") << "missing" << "-";
    }
    void shown() {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(records::shown(sample, key, QStringLiteral("-")), expected);
    }

    // A count sent as text shows as sent, except a negative zero, which shows as the number -0.
    void shownCount_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text -0") << QJsonValue("-0") << "0";
        QTest::newRow("text -00") << QJsonValue("-00") << "0";
        QTest::newRow("text -0.0") << QJsonValue("-0.0") << "0";
        // The number -0.0 also shows as "0", not "-0", so text and number forms of negative zero
        // agree.
        QTest::newRow("number -0") << QJsonValue(-0.0) << "0";
        QTest::newRow("text 0") << QJsonValue("0") << "0";
        // Only text that spells zero is rewritten: "-01" stands for a nonzero count and stays as
        // sent, and "1,200" is kept even though it is not a plain number.
        QTest::newRow("text -01 stays") << QJsonValue("-01") << "-01";
        QTest::newRow("text -3") << QJsonValue("-3") << "-3";
        QTest::newRow("text 1,200") << QJsonValue("1,200") << "1,200";
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << "fallback";
    }
    void shownCount() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        QJsonObject record;
        // The Undefined row inserts nothing, so the record has no "members" key at all and the
        // fallback must come back.
        if (!value.isUndefined())
            record.insert("members", value);
        QCOMPARE(records::shownCount(record, "members", "fallback"), expected);
    }

    void objectsAndLists() {
        QCOMPARE(records::object(sample, "o").value("day").toString(), "Jumamosi");
        // A meeting or organiser sent as text reads as empty.
        QVERIFY(records::object(sample, "s").isEmpty());
        // optionalObject tells a mistyped member apart from a present object, which `object`
        // cannot, since both read as an empty object.
        QVERIFY(!records::optionalObject(sample, "s"));
        QVERIFY(records::optionalObject(sample, "o"));

        QCOMPARE(records::list(sample, "a").size(), 4);
        QVERIFY(records::list(sample, "nul").isEmpty());
        QVERIFY(records::list(sample, "missing").isEmpty());
        // A member holding an object rather than an array gives an empty list, like null or
        // absent.
        QVERIFY(records::list(sample, "o").isEmpty());

        // objects keeps only the object elements of the array, in their order: of the four
        // elements of "a", the text "x" and the number 3 are dropped, leaving ids "1" then "2".
        const QList<QJsonObject> items = records::objects(sample, "a");
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].value("id").toString(), "1");
        QCOMPARE(items[1].value("id").toString(), "2");
        // An `items` member that is null is an empty page, not a failure.
        QVERIFY(records::objects(json(R"({"items": null})"), "items").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
