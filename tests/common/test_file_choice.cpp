/*
 * Tests FileChoice::resolve, which turns a name typed into the app's save dialog into a local file
 * URL, and FileChoice::folderOf, which gives the folder of that file. Each row gives the typed
 * text, the suggested file whose folder anchors relative names, the allowed endings and the
 * expected path. An empty expectation means the name is refused and resolve returns an empty URL.
 */
#include "support/test_program.h"

#include "common/file_choice.h"

#include <QDir>
#include <QTest>

using namespace zawadio;

// Where a name typed into the app's own save dialog saves.
class FileChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void resolve_data();
    void resolve();
};

// A name typed into the app's own save dialog → the file it stands for. `@home` stands for the
// home folder; an empty expectation means the name is refused.
void FileChoiceTest::resolve_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QStringList>("suffixes");
    QTest::addColumn<QString>("expected");

    // The first ending, png, is the one added when a name has no ending or an unlisted one.
    const QStringList qr{"png", "svg"};
    const QString suggested = "/data/Pictures/zawadio-qr-charity-7.png";
    QTest::newRow("suggested name kept") << suggested << suggested << qr << suggested;
    QTest::newRow("other known ending kept")
        << "/data/Pictures/poster.svg" << suggested << qr << "/data/Pictures/poster.svg";
    QTest::newRow("ending in capitals is known")
        << "/data/Pictures/poster.SVG" << suggested << qr << "/data/Pictures/poster.SVG";
    QTest::newRow("no ending gets the first")
        << "/data/Pictures/poster" << suggested << qr << "/data/Pictures/poster.png";
    // An unlisted ending is kept and png is added after it, so poster.jpg becomes poster.jpg.png.
    QTest::newRow("unknown ending gets the first")
        << "/data/Pictures/poster.jpg" << suggested << qr << "/data/Pictures/poster.jpg.png";
    QTest::newRow("bare name lies in the suggested folder, not the working folder")
        << "poster.svg" << suggested << qr << "/data/Pictures/poster.svg";
    QTest::newRow("relative path below the suggested folder")
        << "qr/poster" << suggested << qr << "/data/Pictures/qr/poster.png";
    QTest::newRow("dot-dots are resolved")
        << "../Documents/poster.png" << suggested << qr << "/data/Documents/poster.png";
    QTest::newRow("surrounding spaces dropped") << "  poster.png \n"
                                                << suggested << qr << "/data/Pictures/poster.png";
    QTest::newRow("tilde is the home folder")
        << "~/poster.png" << suggested << qr << "@home/poster.png";
    // An empty suggestion becomes an empty QUrl in resolve(), and relative names then land in the
    // home folder.
    QTest::newRow("no suggestion: home folder") << "poster.png"
                                                << "" << qr << "@home/poster.png";
    QTest::newRow("one format") << "/data/Documents/michango"
                                << "/data/Documents/a.csv" << QStringList{"csv"}
                                << "/data/Documents/michango.csv";
    QTest::newRow("empty") << "" << suggested << qr << "";
    QTest::newRow("only spaces") << "   " << suggested << qr << "";
    // A trailing slash names a folder, not a file, so it is refused, as are the root and a path
    // that climbs above it.
    QTest::newRow("a folder") << "/data/Pictures/" << suggested << qr << "";
    QTest::newRow("the root") << "/" << suggested << qr << "";
    QTest::newRow("up out of everything") << "/.." << suggested << qr << "";
    QTest::newRow("NUL inside") << QStringLiteral("poster") + QChar(0) + ".png" << suggested << qr
                                << "";
}

void FileChoiceTest::resolve() {
    QFETCH(QString, typed);
    QFETCH(QString, suggested);
    QFETCH(QStringList, suffixes);
    QFETCH(QString, expected);

    // An empty suggestion is passed as an empty QUrl, not as a file URL of an empty path.
    const QUrl suggestedFile = suggested.isEmpty() ? QUrl() : QUrl::fromLocalFile(suggested);
    const QUrl file = FileChoice::resolve(typed, suggestedFile, suffixes);
    if (expected.isEmpty()) {
        QVERIFY2(file.isEmpty(), qPrintable(file.toString()));
        return;
    }
    // @home is filled in at run time, so the rows do not depend on the machine's home folder.
    expected.replace(QStringLiteral("@home"), QDir::homePath());
    QCOMPARE(file, QUrl::fromLocalFile(expected));
    // The expected folder is everything before the last slash; for example,
    // /data/Pictures/poster.png gives /data/Pictures.
    QCOMPARE(FileChoice::folderOf(file),
             QUrl::fromLocalFile(expected.left(expected.lastIndexOf(u'/'))));
}

ZAWADIO_TEST_CLASS(FileChoiceTest)

#include "test_file_choice.moc"
