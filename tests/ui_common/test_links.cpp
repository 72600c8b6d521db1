/*
 * Checks how openUrl, sendEmail and callPhone turn typed text into an address for the operating
 * system's launcher. Before each test, a local FakeLauncher is registered that appends every URL
 * it gets to the file-wide list `opened`. Each row then compares that list with the single address
 * it expects. A row with an empty expectation requires that nothing reached the launcher. After
 * the last test the launcher is unregistered, so later classes of the program find none.
 */
#include "ui_common_tests.h"

#include "common/links.h"
#include "platform/platform_services.h"

#include <QTest>

using namespace zawadio;

namespace {

// Records what the app asked the operating system to open.
class FakeLauncher : public UrlLauncher {
public:
    // Keeps a pointer to the list, not a copy, so the test can read what arrived after the
    // launcher has been handed to PlatformServices.
    explicit FakeLauncher(QList<QUrl>* opened) : m_opened(opened) {}
    void open(const QUrl& url) override { m_opened->append(url); }

private:
    QList<QUrl>* m_opened;
};

// Lives for the whole program; init() empties it, so each row sees only its own calls.
QList<QUrl> opened;

} // namespace

void LinksTest::init() {
    opened.clear();
    // Registers a fresh launcher before every test, because nothingHappensWithoutLauncher
    // unregisters it and the tests after it need one again.
    PlatformServices::registerUrlLauncher(std::make_unique<FakeLauncher>(&opened));
}

void LinksTest::cleanupTestCase() {
    PlatformServices::registerUrlLauncher(nullptr);
}

void LinksTest::handsOn_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: nothing opened

    QTest::newRow("web address") << "url" << "https://zawadio.co.tz/faq" << "https://zawadio.co.tz/faq";
    QTest::newRow("no colon gets https") << "url" << "example.org" << "https://example.org";
    QTest::newRow("trimmed") << "url" << "  example.org/about \n" << "https://example.org/about";
    QTest::newRow("plain http") << "url" << "http://example.org" << "http://example.org";
    QTest::newRow("mailto through openUrl") << "url" << "mailto:info@example.org" << "mailto:info@example.org";
    QTest::newRow("tel through openUrl") << "url" << "tel:+255712345678" << "tel:+255712345678";
    QTest::newRow("only spaces") << "url" << "   " << "";
    QTest::newRow("empty") << "url" << "" << "";
    // The rows expect that only web, mailto and tel addresses are opened, so javascript:, file:
    // and ftp: text, or a web address without a host, opens nothing.
    QTest::newRow("javascript refused") << "url" << "javascript:alert(1)" << "";
    QTest::newRow("file refused") << "url" << "file:///etc/passwd" << "";
    QTest::newRow("ftp refused") << "url" << "ftp://example.org" << "";
    QTest::newRow("web address without host") << "url" << "https://" << "";
    QTest::newRow("not an address") << "url" << "exa mple.org" << "";
    QTest::newRow("e-mail") << "email" << "info@zawadio.co.tz" << "mailto:info@zawadio.co.tz";
    QTest::newRow("no e-mail") << "email" << "" << "";
    QTest::newRow("phone spaces removed") << "phone" << "0712 345 678" << "tel:0712345678";
    // Phone text loses its spaces but keeps the plus and the dashes: "+255 712-345-678" is
    // expected as tel:+255712-345-678.
    QTest::newRow("phone plus and dashes stay") << "phone" << "+255 712-345-678" << "tel:+255712-345-678";
    QTest::newRow("no phone") << "phone" << " " << "";
}

void LinksTest::handsOn() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    if (kind == QLatin1String("url"))
        openUrl(text);
    else if (kind == QLatin1String("email"))
        sendEmail(text);
    else
        callPhone(text);

    if (expected.isEmpty()) {
        QCOMPARE(opened.size(), 0);
    } else {
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toString(), expected);
    }
}

void LinksTest::nothingHappensWithoutLauncher() {
    PlatformServices::registerUrlLauncher(nullptr);
    openUrl(QStringLiteral("https://example.org"));
    callPhone(QStringLiteral("0712345678"));
    // With no launcher registered the calls must simply do nothing; `opened` stays empty because
    // no launcher is left to append to it.
    QCOMPARE(opened.size(), 0);
}
