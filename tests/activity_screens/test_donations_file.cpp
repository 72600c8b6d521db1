/*
 * Checks the donations export at three levels: csvCell quoting and formula guarding, isoDay date
 * cutting, and the whole file that donationsCsv builds in English and in Swahili. On top of that,
 * MyDonationsController is checked writing that file to disk. The sample donations cover a full
 * record, a fractional amount with no status and a formula-like organisation name, one with
 * neither date nor organisation, and a non-object entry. init sets English, hides messages and
 * clears the script before every test.
 */
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "activity_screens/donations_csv.h"
#include "activity_screens/my_donations_controller.h"
#include "app_state/app_state.h"
#include "common/messages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace zawadio;
using namespace zawadio::testing;

// Declared ahead of the sample donations: moc stops reading at their raw string.
class DonationsFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cells_data();
    void cells();
    void days_data();
    void days();
    void wholeFile();
    void headerInSwahili();
    void exportWritesTheFile();
    void exportThatCannotWriteSaysSo();
};

namespace {

// Prefix expected at the start of every file donationsCsv produces, the empty one included.
const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");

// The fourth entry is a plain string; the expected file has three data rows, so non-object entries
// are dropped.
QJsonArray donations() {
    return QJsonDocument::fromJson(R"j([
        {"amount": 10000, "date": "2026-11-03T10:15:00", "status": "completed", "method": "mpesa",
         "reference": "MP261103AB", "org": {"type": "charity", "id": "7", "name": "Tumaini, Arusha"}},
        {"amount": 2500.6, "date": "2026-10-01", "method": "cash",
         "org": {"type": "group", "id": "3", "name": "=HYPERLINK(\"http://x\")"}},
        {"amount": 500, "status": "rejected", "method": "bank_transfer", "reference": "@SUM(A1)"},
        "not a donation"
    ])j")
        .array();
}

} // namespace

void DonationsFileTest::init() {
    app().chooseLang(QStringLiteral("en"));
    Messages::instance().hide();
    clearScript();
}

// A cell containing a comma, quote or line break is wrapped in quotes with inner quotes doubled; a
// cell starting with =, +, -, @ or a tab first gets a leading apostrophe, and quoting then applies
// to the guarded text, as the HYPERLINK row shows.
void DonationsFileTest::cells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << "Tumaini"
                           << "Tumaini";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma is quoted") << "Moshi, Kilimanjaro"
                                     << "\"Moshi, Kilimanjaro\"";
    QTest::newRow("quotes doubled") << "The \"Hope\" Fund"
                                    << "\"The \"\"Hope\"\" Fund\"";
    QTest::newRow("line break quoted") << "one\ntwo"
                                       << "\"one\ntwo\"";
    QTest::newRow("formula =") << "=1+2"
                               << "'=1+2";
    // A phone number beginning with + is guarded too, because only the first character decides;
    // the "= later" row shows an = further in is left alone.
    QTest::newRow("formula +") << "+255712345678"
                               << "'+255712345678";
    QTest::newRow("formula -") << "-5"
                               << "'-5";
    QTest::newRow("formula @") << "@SUM(A1)"
                               << "'@SUM(A1)";
    // The apostrophe goes in front of the tab, keeping the tab itself.
    QTest::newRow("tab in front") << "\t=1"
                                  << "'\t=1";
    QTest::newRow("formula with comma and quote") << "=HYPERLINK(\"http://x\",\"y\")"
                                                  << "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"";
    QTest::newRow("= later is harmless") << "a=b"
                                         << "a=b";
    QTest::newRow("non-ASCII kept") << "Shule ya Msingi — Mwanza"
                                    << "Shule ya Msingi — Mwanza";
}

void DonationsFileTest::cells() {
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(csvCell(text), cell);
}

// isoDay cuts a valid date, with a time after T or a space or with none, down to its day; text
// that is not a real date, such as 30 February or a word, comes back unchanged.
void DonationsFileTest::days_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("day");
    QTest::newRow("date and time") << "2026-11-03T10:15:00"
                                   << "2026-11-03";
    QTest::newRow("date with space and time") << "2026-11-03 10:15:00"
                                              << "2026-11-03";
    QTest::newRow("date") << "2026-02-28"
                          << "2026-02-28";
    QTest::newRow("no date") << ""
                             << "";
    QTest::newRow("not a date stays") << "jana"
                                      << "jana";
    QTest::newRow("impossible day stays") << "2026-02-30"
                                          << "2026-02-30";
}

void DonationsFileTest::days() {
    QFETCH(QString, text);
    QFETCH(QString, day);
    QCOMPARE(isoDay(text), day);
}

// Rows end in CR LF. The amount 2500.6 is written as 2501, so amounts are rounded to whole units;
// the record without status reads Waiting, the record without date or organisation leaves those
// cells empty, and both formula-like values get the apostrophe. An empty list still yields the
// prefix and the header.
void DonationsFileTest::wholeFile() {
    const QByteArray expected =
        bom + "Date,Organisation,Amount (TZS),Method,Status,Reference\r\n"
              "2026-11-03,\"Tumaini, Arusha\",10000,Mobile money,Completed,MP261103AB\r\n"
              "2026-10-01,\"'=HYPERLINK(\"\"http://x\"\")\",2501,Cash,Waiting,\r\n"
              ",,500,Bank transfer,Rejected,'@SUM(A1)\r\n";
    QCOMPARE(donationsCsv(donations()), expected);
    QCOMPARE(donationsCsv({}), bom + "Date,Organisation,Amount (TZS),Method,Status,Reference\r\n");
}

// Only the fixed words follow the language: header, status labels and most method labels.
// Organisation names and references stay as received, and mobile money keeps its English label in
// the Swahili file.
void DonationsFileTest::headerInSwahili() {
    app().chooseLang(QStringLiteral("sw"));
    const QByteArray file = donationsCsv(donations());
    // Splitting on the line feed leaves the carriage return at the end of each line, hence the
    // trailing \r in the expected lines.
    const QList<QByteArray> lines = file.mid(bom.size()).split('\n');
    QCOMPARE(lines.at(0),
             QByteArray("Tarehe,Taasisi,Kiasi (TZS),Njia ya malipo,Hali,Namba ya kumbukumbu\r"));
    QCOMPARE(
        lines.at(1),
        QByteArray("2026-11-03,\"Tumaini, Arusha\",10000,Mobile money,Imekamilika,MP261103AB\r"));
    QVERIFY(lines.at(2).contains(",2501,Pesa taslimu,Inasubiri,"));
    QVERIFY(lines.at(3).contains(",500,Benki,Imekataliwa,"));
}

// Before the list has its answer exportTo refuses and writes nothing; afterwards it writes exactly
// donationsCsv of the same items and shows a non-error message. suggestedFile follows the language
// chosen at the time of the call.
void DonationsFileTest::exportWritesTheFile() {
    script(QStringLiteral("my_donations"),
           {200, {{QStringLiteral("items"), donations()}, {QStringLiteral("total"), 10000}}});
    OpenPage page;
    auto* list = new MyDonationsController(page.item());
    QTemporaryDir folder;
    // Nothing is written before the list is there.
    QVERIFY(!list->exportTo(QUrl::fromLocalFile(folder.filePath("early.csv"))));
    QVERIFY(!QFile::exists(folder.filePath("early.csv")));
    QTRY_VERIFY(list->loader()->hasAnswer());

    // ".csv" is added to a name without it.
    QVERIFY(list->exportTo(QUrl::fromLocalFile(folder.filePath("michango"))));
    QFile written(folder.filePath("michango.csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), donationsCsv(donations()));
    QCOMPARE(Messages::instance().text(), QStringLiteral("Your donations were saved to the file."));
    QVERIFY(!Messages::instance().error());
    QVERIFY(list->suggestedFile().fileName().startsWith(QStringLiteral("zawadio-donations-")));
    QVERIFY(list->suggestedFile().fileName().endsWith(QStringLiteral(".csv")));
    app().chooseLang(QStringLiteral("sw"));
    QVERIFY(list->suggestedFile().fileName().startsWith(QStringLiteral("zawadio-michango-")));
}

// A path through folders that don't exist makes the write fail, so exportTo returns false and
// shows an error message.
void DonationsFileTest::exportThatCannotWriteSaysSo() {
    script(QStringLiteral("my_donations"), {200, {{QStringLiteral("items"), donations()}}});
    OpenPage page;
    auto* list = new MyDonationsController(page.item());
    QTRY_VERIFY(list->loader()->hasAnswer());
    QTemporaryDir folder;
    QVERIFY(!list->exportTo(QUrl::fromLocalFile(folder.filePath("missing/folder/file.csv"))));
    QCOMPARE(Messages::instance().text(), QStringLiteral("The file could not be saved."));
    QVERIFY(Messages::instance().error());
}

ZAWADIO_TEST_CLASS(DonationsFileTest)

#include "test_donations_file.moc"
