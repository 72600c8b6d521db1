/*
 * Tests openUrl, sendEmail and callPhone, which turn text into a URL and hand it to the
 * UrlLauncher registered with PlatformServices. init registers a FakeLauncher that appends to the
 * file-level opened list, which it clears first, so after one call the list holds only what that
 * call opened. Rows with an empty expectation must open nothing. The contact rows check that
 * whatever text comes in, the launched URL has neither a query nor a fragment, even after being
 * re-parsed from its encoded form.
 */
#include "support/test_program.h"

#include "common/links.h"
#include "platform/platform_services.h"

#include <QTest>

using namespace zawadio;

namespace {

// Records what the app asked the operating system to open.
class FakeLauncher : public UrlLauncher {
public:
    // Keeps a pointer to the list without owning it; the list is a namespace-scope global, so it
    // outlives every launcher.
    explicit FakeLauncher(QList<QUrl>* opened) : m_opened(opened) {}
    void open(const QUrl& url) override { m_opened->append(url); }

private:
    QList<QUrl>* m_opened;
};

// Shared by the launcher and launched(); init empties it before each test function.
QList<QUrl> opened;

} // namespace

class LinksTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void handsOn_data();
    void handsOn();
    void contactCarriesOnlyTheAddress_data();
    void contactCarriesOnlyTheAddress();
    void nothingHappensWithoutLauncher();
};

void LinksTest::init() {
    opened.clear();
    // A new launcher is registered before every test function; registerUrlLauncher takes the
    // unique_ptr, so PlatformServices holds it from then on.
    PlatformServices::registerUrlLauncher(std::make_unique<FakeLauncher>(&opened));
}

// Unregistering at the end leaves no launcher writing into the list.
void LinksTest::cleanupTestCase() {
    PlatformServices::registerUrlLauncher(nullptr);
}

void LinksTest::handsOn_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: nothing opened

    // clang-format off
    QTest::newRow("web address") << "url" << "https://example.org/faq" << "https://example.org/faq";
    // Text without a colon is given https in front.
    QTest::newRow("no colon gets https") << "url" << "example.org" << "https://example.org";
    QTest::newRow("trimmed") << "url" << "  example.org/about \n" << "https://example.org/about";
    QTest::newRow("plain http") << "url" << "http://example.org" << "http://example.org";
    QTest::newRow("mailto") << "url" << "mailto:info@example.org" << "mailto:info@example.org";
    QTest::newRow("tel through openUrl") << "url" << "tel:+255712345678" << "tel:+255712345678";
    QTest::newRow("only spaces") << "url" << "   " << "";
    QTest::newRow("empty") << "url" << "" << "";
    // Among these rows, https, http, mailto and tel are opened; javascript, file and ftp are not.
    QTest::newRow("javascript refused") << "url" << "javascript:alert(1)" << "";
    QTest::newRow("file refused") << "url" << "file:///etc/passwd" << "";
    QTest::newRow("ftp refused") << "url" << "ftp://example.org" << "";
    QTest::newRow("web address without host") << "url" << "https://" << "";
    QTest::newRow("not an address") << "url" << "exa mple.org" << "";
    QTest::newRow("e-mail") << "email" << "info@zawadio.co.tz" << "mailto:info@zawadio.co.tz";
    QTest::newRow("no e-mail") << "email" << "" << "";
    QTest::newRow("phone spaces removed") << "phone" << "0712 345 678" << "tel:0712345678";
    // Only spaces are removed from a phone number; the plus and the dashes stay.
    QTest::newRow("plus, dashes stay") << "phone" << "+255 712-345-678" << "tel:+255712-345-678";
    QTest::newRow("no phone") << "phone" << " " << "";
    QTest::newRow("web query and fragment stay") << "url" << "https://example.org/a?b=1&c=2#top"
                                                 << "https://example.org/a?b=1&c=2#top";
    QTest::newRow("bare web query stays") << "url" << "example.org/?q=x#f" << "https://example.org/?q=x#f";
    // clang-format on
}

namespace {

// Hands a text on the way a row of its kind does (a web link, an e-mail address or a phone
// number) and gives what that asked the operating system to open.
QList<QUrl> launched(const QString& kind, const QString& text) {
    // The whole list is returned; because init cleared it, its size is the number of URLs this one
    // call opened.
    if (kind == QLatin1String("url"))
        openUrl(text);
    else if (kind == QLatin1String("email"))
        sendEmail(text);
    else
        callPhone(text);
    return opened;
}

} // namespace

void LinksTest::handsOn() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const QList<QUrl> urls = launched(kind, text);
    QCOMPARE(urls.size(), expected.isEmpty() ? 0 : 1);
    if (!expected.isEmpty())
        QCOMPARE(urls.first().toString(), expected);
}

// Whatever a service record holds, a contact link hands on its address and nothing else: a "?"
// would start mail headers ("attach=" makes some mail clients attach a local file), a "#" a
// fragment. The launched URL is compared in the encoded form the desktop receives.
void LinksTest::contactCarriesOnlyTheAddress_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: nothing opened

    // clang-format off
    QTest::newRow("mail: attach header") << "email" << "info@example.org?attach=/etc/passwd&body=hello"
        << "mailto:info@example.org%3Fattach=/etc/passwd&body=hello";
    QTest::newRow("mail: fragment") << "email" << "info@example.org#x" << "mailto:info@example.org%23x";
    QTest::newRow("mail: ampersand") << "email" << "a&b@example.org" << "mailto:a&b@example.org";
    // A percent sign is taken literally and encoded as %25, so "%2F" reaches the launcher as
    // "%252F", not as a slash.
    QTest::newRow("mail: percent taken literally") << "email" << "info%2F@example.org%3Fcc=x"
        << "mailto:info%252F@example.org%253Fcc=x";
    QTest::newRow("mail: inner space") << "email" << " in fo@example.org " << "mailto:in%20fo@example.org";
    // Line breaks and tabs are not encoded: they make the whole address refused.
    QTest::newRow("mail: line break") << "email" << "info@example.org\nBcc: x@example.org" << "";
    QTest::newRow("mail: tab") << "email" << "info@example.org\tx" << "";
    QTest::newRow("mail: only a query") << "email" << "?to=x@example.org" << "mailto:%3Fto=x@example.org";
    // Text starting with two slashes would read as a host part, so it is refused.
    QTest::newRow("mail: path like a host") << "email" << "//evil.example/x" << "";
    QTest::newRow("phone: query") << "phone" << "0712?x=1" << "tel:0712%3Fx=1";
    QTest::newRow("phone: fragment") << "phone" << "0712#1" << "tel:0712%231";
    QTest::newRow("phone: ampersand, percent") << "phone" << "0712&x=%2F" << "tel:0712&x=%252F";
    QTest::newRow("phone: line break") << "phone" << "0712\n345" << "";
    // For the url kind, a query or fragment is dropped rather than encoded into the address.
    QTest::newRow("web mailto loses its query") << "url" << "mailto:info@example.org?attach=/etc/passwd"
        << "mailto:info@example.org";
    QTest::newRow("web mailto loses its fragment") << "url" << "mailto:info@example.org#x"
        << "mailto:info@example.org";
    QTest::newRow("web tel loses its query") << "url" << "tel:0712?x=1" << "tel:0712";
    // The scheme comes out in lower case, and an already-encoded %3F stays encoded instead of
    // turning into a query.
    QTest::newRow("web mailto encoded question mark") << "url" << "MAILTO:info@example.org%3Fcc=x"
        << "mailto:info@example.org%3Fcc=x";
    // clang-format on
}

void LinksTest::contactCarriesOnlyTheAddress() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const QList<QUrl> urls = launched(kind, text);
    QCOMPARE(urls.size(), expected.isEmpty() ? 0 : 1);
    if (expected.isEmpty())
        return;
    const QUrl url = urls.first();
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    // Compared fully encoded, the form in which the desktop receives it.
    QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
    // What the desktop receives parses back to the same address and still has no query.
    const QUrl received(QString::fromLatin1(url.toEncoded()), QUrl::StrictMode);
    QVERIFY(received.isValid());
    QVERIFY(!received.hasQuery());
    QVERIFY(!received.hasFragment());
}

void LinksTest::nothingHappensWithoutLauncher() {
    // With no launcher registered, both calls open nothing; init registers a new one before the
    // next test function.
    PlatformServices::registerUrlLauncher(nullptr);
    openUrl(QStringLiteral("https://example.org"));
    callPhone(QStringLiteral("0712345678"));
    QCOMPARE(opened.size(), 0);
}

ZAWADIO_TEST_CLASS(LinksTest)

#include "test_links.moc"
