#include "org_screens/org_answers.h"
#include "support/service_fixture.h"
#include "support/test_program.h"

#include "common/file_choice.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "navigation/pages.h"
#include "org_screens/qr_code_item.h"
#include "org_screens/qr_picture.h"
#include "org_screens/share_qr.h"
#include "platform/platform_services.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QQuickItem>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace zawadio;
using namespace zawadio::testing;

namespace {

// What zbarimg reads from a picture file: the text of the one code in it.
QString readOnce(const QString& file) {
    // Waits up to 20 seconds. If zbarimg cannot start or finds no code, the output is empty and
    // the caller's comparison fails rather than hanging.
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    zbar.waitForFinished(20000);
    QString text = QString::fromUtf8(zbar.readAllStandardOutput());
    // With --raw, zbarimg ends each decoded text with a newline, so the one trailing newline is
    // dropped before comparing with the link.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// The picture a sheet's code draws, on the white box of the sheet.
QImage sheetPicture(const QString& link) {
    // The item is never put in a scene; paint() draws straight onto the image, and the white fill
    // supplies whatever the item leaves undrawn.
    QrCodeItem item;
    item.setSize(QSizeF(qr::sheetSize, qr::sheetSize));
    item.setText(link);
    QImage picture(qr::sheetSize, qr::sheetSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    item.paint(&painter);
    return picture;
}

// Appends every copied text to a list the test owns. The list must outlive the registration, which
// is why the test registers nullptr before the list goes out of scope.
class RecordingClipboard : public Clipboard {
public:
    explicit RecordingClipboard(QStringList* texts) : m_texts(texts) {}
    void setText(const QString& text) override { m_texts->append(text); }

private:
    QStringList* m_texts;
};

} // namespace

class QrCodeTest : public QObject {
    Q_OBJECT
private slots:
    void sheetCodeDecodesToTheLink_data();
    void sheetCodeDecodesToTheLink();
    void smallestVersionAtLevelLow_data();
    void smallestVersionAtLevelLow();
    void savedPicturesDecodeAndCarryTheLink_data();
    void savedPicturesDecodeAndCarryTheLink();
    void pickedFormatAndTypedNameDecideTheFile_data();
    void pickedFormatAndTypedNameDecideTheFile();
    void copyLinkFillsClipboardClosesSheetAndSaysSo();
    void suggestedFileIsInPicturesOrHome();
};

void QrCodeTest::sheetCodeDecodesToTheLink_data() {
    QTest::addColumn<QString>("link");
    QTest::newRow("built link") << service().baseUrl().toString() + "charity/7/donate";
    QTest::newRow("own page with query")
        << QStringLiteral("https://zawadio.co.tz/d/afya-bora?ref=qr&lang=sw");
    // 150 extra characters push the link past the small versions, so the drawing is checked with
    // many small modules too.
    QTest::newRow("long") << QStringLiteral("https://zawadio.co.tz/group/") + QString(150, u'x') +
                                 QStringLiteral("/donate");
}

void QrCodeTest::sheetCodeDecodesToTheLink() {
    QFETCH(QString, link);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.png"));
    const QImage picture = sheetPicture(link);
    QVERIFY(picture.save(file));
    QCOMPARE(readOnce(file), link);

    // Modules in brand navy, square and gapless; the quiet margin stays clear.
    const QColor navy = QColor::fromRgba(0xFF1E2050);
    // A point two pixels inside the margin lies in the top-left finder pattern's outer ring, which
    // is always dark.
    QCOMPARE(picture.pixelColor(qr::sheetMargin + 2, qr::sheetMargin + 2), navy);
    // Stops one pixel short of the margin's inner edge, leaving slack for a blended edge pixel.
    for (int i = 0; i < qr::sheetMargin - 1; ++i)
        QCOMPARE(picture.pixelColor(i, qr::sheetSize / 2), QColor(Qt::white));
}

void QrCodeTest::smallestVersionAtLevelLow_data() {
    QTest::addColumn<QString>("link");
    QTest::newRow("short") << QStringLiteral("https://zawadio.co.tz/charity/7/donate");
    QTest::newRow("medium") << QStringLiteral("https://zawadio.co.tz/d/") + QString(60, u'a');
    QTest::newRow("long") << QStringLiteral("https://zawadio.co.tz/d/") + QString(300, u'b');
}

void QrCodeTest::smallestVersionAtLevelLow() {
    QFETCH(QString, link);
    using qrcodegen::QrCode;
    using qrcodegen::QrSegment;
    QrCodeItem item;
    item.setText(link);
    // The item's reported version must match what qr::encode produces for the same text.
    const int version = item.version();
    QVERIFY(version >= 1);
    const QrCode code = qr::encode(link);
    QCOMPARE(code.getVersion(), version);
    QCOMPARE(code.getErrorCorrectionLevel(), QrCode::Ecc::LOW);
    // qrcodegen itself finds no smaller version that holds the link at level L.
    const QByteArray utf8 = link.toUtf8();
    const auto segments = QrSegment::makeSegments(utf8.constData());
    if (version > 1) {
        bool fits = true;
        try {
            // Versions 1 to version-1 are tried with automatic mask (-1) and boostEcl false, so
            // the level cannot be raised above L. data_too_long means none of them fits. Version 1
            // skips this check because nothing is smaller.
            QrCode::encodeSegments(segments, QrCode::Ecc::LOW, 1, version - 1, -1, false);
        } catch (const qrcodegen::data_too_long&) {
            fits = false;
        }
        QVERIFY2(!fits, "a smaller version holds the link");
    }
}

void QrCodeTest::savedPicturesDecodeAndCarryTheLink_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("png") << "poster.png"
                         << "poster.png";
    QTest::newRow("svg") << "poster.svg"
                         << "poster.svg";
    // A name with no ending is written as PNG with ".png" appended.
    QTest::newRow("no ending gets png") << "poster"
                                        << "poster.png";
}

void QrCodeTest::savedPicturesDecodeAndCarryTheLink() {
    QFETCH(QString, name);
    QFETCH(QString, written);
    // The '&', '<' and '>' check that the link is escaped in the SVG and carried unchanged in the
    // PNG text.
    const QString link = QStringLiteral("https://zawadio.co.tz/charity/7/donate?a=1&b=<2>");
    QTemporaryDir dir;
    QVERIFY(ShareQr::saveQr(QUrl::fromLocalFile(dir.filePath(name)), link));
    QCOMPARE(Messages::instance().text(), QStringLiteral("QR code saved."));
    const QString file = dir.filePath(written);
    QVERIFY(QFile::exists(file));

    QImage picture;
    if (written.endsWith(QStringLiteral(".svg"))) {
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray document = svg.readAll();
        QVERIFY(document.contains(
            "<title>https://zawadio.co.tz/charity/7/donate?a=1&amp;b=&lt;2&gt;</title>"));
        QVERIFY(document.contains("<desc>"));
        QVERIFY(document.contains("fill=\"#1e2050\""));
        QSvgRenderer renderer(document);
        QVERIFY(renderer.isValid());
        // The SVG's default size equals the PNG size, so the same pixel checks below apply to both
        // formats.
        QCOMPARE(renderer.defaultSize(), QSize(qr::pngSize, qr::pngSize));
        // Drawn over a clear picture: whatever the file leaves clear stays clear.
        picture = QImage(qr::pngSize, qr::pngSize, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter);
    } else {
        QImageReader reader(file);
        // Both the Title and the Description text chunks carry the link as written.
        QCOMPARE(reader.text(QStringLiteral("Title")), link);
        QCOMPARE(reader.text(QStringLiteral("Description")), link);
        picture = reader.read();
        QCOMPARE(picture.size(), QSize(qr::pngSize, qr::pngSize));
    }
    // Opaque white wherever there is no module, so the poster reads on any background.
    for (const QPoint corner : {QPoint(0, 0), QPoint(qr::pngSize - 1, qr::pngSize - 1)})
        QCOMPARE(picture.pixelColor(corner), QColor(Qt::white));
    // A quiet zone of four modules: the first dark pixel on the diagonal (the corner of the
    // finder pattern) lies four modules in, within a pixel.
    const int modules = qr::encode(link).getSize();
    // Pixels per module, where the quiet zone counts on both sides. For example, a 25-module code
    // with quietModules 4 on a 660-pixel picture gives 660 / 33 = 20 px.
    const qreal module = qreal(qr::pngSize) / (modules + 2 * qr::quietModules);
    int firstDark = 0;
    // Walks the diagonal from the top-left corner to the first non-white pixel, the finder
    // pattern's corner.
    while (firstDark < qr::pngSize && picture.pixelColor(firstDark, firstDark) == Qt::white)
        ++firstDark;
    // Four modules in, less one pixel for rounding. With 20-px modules, firstDark must be at least
    // 79.
    QVERIFY2(firstDark >= int(4 * module) - 1, qPrintable(QString::number(firstDark)));
    // Two pixels further in is still inside the finder's dark ring, which must be opaque navy.
    QCOMPARE(picture.pixelColor(firstDark + 2, firstDark + 2).rgb(), QColor(0x1E2050).rgb());
    // Flattened on white, as a printer would, and on black, as a dark slide or wall would show
    // it, the code reads as the link.
    for (const QColor ground : {QColor(Qt::white), QColor(Qt::black)}) {
        QImage shown(picture.size(), QImage::Format_RGB32);
        shown.fill(ground);
        QPainter(&shown).drawImage(0, 0, picture);
        // ground.name() gives "#ffffff" or "#000000", so the two flattened files do not overwrite
        // each other.
        const QString flat = dir.filePath(QStringLiteral("flat-%1.png").arg(ground.name()));
        QVERIFY(shown.save(flat));
        QCOMPARE(readOnce(flat), link);
    }
}

// The platform's save dialog, as the portal's behaves: it starts with the suggested name and
// keeps whatever name is in its field when another format is picked in its list.
void QrCodeTest::pickedFormatAndTypedNameDecideTheFile_data() {
    QTest::addColumn<int>("picked");    // index in [PNG, SVG]; -1 when the dialog reports none
    QTest::addColumn<QString>("typed"); // empty: the name the dialog was given, untouched
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("SVG picked, suggested name") << 1 << ""
                                                << "zawadio-qr.svg" << QByteArray("svg");
    QTest::newRow("PNG picked, suggested name") << 0 << ""
                                                << "zawadio-qr.png" << QByteArray("png");
    // A known ending typed by the user wins over the format picked in the list.
    QTest::newRow("SVG picked, typed .png") << 1 << "poster.png"
                                            << "poster.png" << QByteArray("png");
    // The ending is matched without regard to case and kept as typed.
    QTest::newRow("PNG picked, typed .SVG") << 0 << "poster.SVG"
                                            << "poster.SVG" << QByteArray("svg");
    // An ending that is not a known suffix is kept, and the picked format's suffix is appended
    // after it.
    QTest::newRow("SVG picked, typed .jpg") << 1 << "poster.jpg"
                                            << "poster.jpg.svg" << QByteArray("svg");
    // With no format reported and no ending typed, the file defaults to PNG.
    QTest::newRow("no format reported") << -1 << "poster"
                                        << "poster.png" << QByteArray("png");
}

void QrCodeTest::pickedFormatAndTypedNameDecideTheFile() {
    QFETCH(int, picked);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    QTemporaryDir dir;
    const QStringList suffixes{QStringLiteral("png"), QStringLiteral("svg")};
    const QUrl suggested = QUrl::fromLocalFile(dir.filePath(QStringLiteral("zawadio-qr.png")));
    // The dialog is given the suggested file without its known ending, and shownName is what its
    // name field then holds.
    const QUrl given = FileChoice::withoutEnding(suggested, suffixes);
    const QString name = typed.isEmpty() ? FileChoice::shownName(given) : typed;

    const QUrl file = FileChoice::chosen(name, suggested, suffixes, picked);
    QCOMPARE(file, QUrl::fromLocalFile(dir.filePath(written)));
    QVERIFY(ShareQr::saveQr(file, QStringLiteral("https://zawadio.co.tz/group/7")));
    QFile out(dir.filePath(written));
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray start = out.read(256);
    // Identifies the written format by content, not by name: the PNG signature or "<svg" within
    // the first 256 bytes. Otherwise the first 8 bytes appear in the failure message.
    QCOMPARE(start.startsWith("\x89PNG") ? QByteArray("png")
             : start.contains("<svg")    ? QByteArray("svg")
                                         : start.left(8),
             format);
    // Nothing else was written next to it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
}

void QrCodeTest::copyLinkFillsClipboardClosesSheetAndSaysSo() {
    QStringList copied;
    // Replaces the platform clipboard for this test only.
    PlatformServices::registerClipboard(std::make_unique<RecordingClipboard>(&copied));
    Navigator& navigator = Navigator::instance();
    QQuickItem* sheetItem = nullptr;
    QObject presenter;
    // Stands in for the presenting layer: each open request gets a plain item attached to its
    // entry. Using presenter as the context drops both connections when the test returns.
    QObject::connect(&navigator, &Navigator::openRequested, &presenter,
                     [&](int entry, Navigator::Kind, const QUrl&, const QVariantMap&) {
                         sheetItem = new QQuickItem;
                         navigator.attach(entry, sheetItem);
                     });
    // Closing deletes the attached item, and resetting the pointer lets the test see that the
    // sheet was closed.
    QObject::connect(&navigator, &Navigator::closeRequested, &presenter, [&](int) {
        delete sheetItem;
        sheetItem = nullptr;
    });
    // Opens exactly one sheet, so the depth goes from 0 to 1.
    showShareQr(records::Org::read({{"type", "charity"}, {"id", "7"}, {"name", "Afya Bora"}}));
    QCOMPARE(navigator.depth(), 1);
    // The button is a child of the sheet's item, as the sheet's own copy button would be, and it
    // is deleted with that item.
    auto* button = new QQuickItem(sheetItem);
    ShareQr::copyLink(button, QStringLiteral("https://x.tz/charity/7/donate"));
    QCOMPARE(copied, QStringList{QStringLiteral("https://x.tz/charity/7/donate")});
    QCOMPARE(navigator.depth(), 0);
    QVERIFY(sheetItem == nullptr);
    QCOMPARE(Messages::instance().text(), QStringLiteral("Link copied."));
    QVERIFY(!Messages::instance().error());
    // Unregisters before `copied` is destroyed, so the clipboard's pointer is not used afterwards.
    PlatformServices::registerClipboard(nullptr);
}

// The save dialog opens in the Pictures folder (the home folder without one), never in the
// working folder, with a name made only of the record's letters and digits.
void QrCodeTest::suggestedFileIsInPicturesOrHome() {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // Points HOME at an empty temporary folder so the Pictures and home locations below resolve
    // inside it.
    qputenv("HOME", QFile::encodeName(home.path()));
    // Restores HOME on every exit, including a failed QCOMPARE that returns early.
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });
    // An id of "../7" checks that only letters and digits reach the file name, which becomes
    // "charity-7".
    const records::Org org = records::Org::read({{"type", "charity"}, {"id", "../7"}});

    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // With no Pictures folder present, the suggestion falls back to the home folder.
    QDir(pictures).removeRecursively();
    QCOMPARE(ShareQr::suggestedQrFile(org),
             QUrl::fromLocalFile(QDir(home.path()).filePath("zawadio-qr-charity-7.png")));

    // Once Pictures exists, the same record's suggestion moves into it.
    QVERIFY(QDir().mkpath(pictures));
    const QUrl inPictures = ShareQr::suggestedQrFile(org);
    QCOMPARE(inPictures, QUrl::fromLocalFile(QDir(pictures).filePath("zawadio-qr-charity-7.png")));
    // folderOf gives the folder the dialog opens in, which must be Pictures itself.
    QCOMPARE(FileChoice::folderOf(inPictures), QUrl::fromLocalFile(pictures));
}

ZAWADIO_TEST_CLASS(QrCodeTest)

#include "test_qr_code.moc"
