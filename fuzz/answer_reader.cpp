// The reading of an answer body: strict JSON, UTF-8, the size limit, the success flag and the
// failure texts. Oracles beside the sanitizers: nothing that is not strict JSON is read as an
// answer; everything strict JSON allows is also parsed; a failure always has a text, and only a
// 401 to an action other than login ends the session.
#include "fuzz_input.h"

#include "api/strict_json.h"
#include "api/zawa_api.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>

using namespace zawadio;
using namespace zawadio::fuzzing;

namespace {

// Whether the text has a number that may lie beyond a double: one with an exponent, or with
// hundreds of digits.
bool outOfRange(const QByteArray& text) {
    int run = 0;
    for (const char c : text) {
        if (c == 'e' || c == 'E')
            return true;
        run = (c >= '0' && c <= '9') ? run + 1 : 0;
        if (run >= 300)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    static ZawaApi api(QUrl(QStringLiteral("https://zawadio.invalid/")));

    FuzzInput input(data, size);
    const int status = 100 + input.integral<uint16_t>() % 500;
    const QString action = input.flag() ? QStringLiteral("login") : QStringLiteral("home");
    api.setLang(input.flag() ? QStringLiteral("sw") : QStringLiteral("en"));
    const QByteArray body = input.rest();

    const bool strict = isStrictJson(body);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: the text must be made for the decoder to look at the bytes.
    [[maybe_unused]] const QString text = decoder.decode(body);
    const bool utf8 = !decoder.hasError();
    const QByteArray trimmed = body.trimmed();
    const bool container = trimmed.startsWith('{') || trimmed.startsWith('[');
    if (strict && utf8 && container) {
        // Qt's parser must take every array or object the scanner lets through, but for numbers
        // beyond the range of a double (1e400, 1e-400), which JSON leaves to the reader and Qt
        // refuses. (Qt takes no other value at the top; an answer must be an object anyway.)
        QJsonParseError error;
        (void)QJsonDocument::fromJson(body, &error);
        ZAWADIO_FUZZ_CHECK(error.error == QJsonParseError::NoError ||
                           (error.error == QJsonParseError::IllegalNumber && outOfRange(body)));
    }

    try {
        const QJsonObject answer = api.read(action, status, body);
        ZAWADIO_FUZZ_CHECK(answer.value(QLatin1String("success")) == QJsonValue(true));
        ZAWADIO_FUZZ_CHECK(utf8);
        ZAWADIO_FUZZ_CHECK(body.size() <= ZawaApi::maxAnswerSize);
        // Strict JSON, after a byte order mark if there is one.
        ZAWADIO_FUZZ_CHECK(isStrictJson(body.startsWith("\xEF\xBB\xBF") ? body.mid(3) : body));
    } catch (const ApiException& failure) {
        ZAWADIO_FUZZ_CHECK(!failure.message.isEmpty());
        ZAWADIO_FUZZ_CHECK(!failure.sessionEnded ||
                           (status == 401 && action != QLatin1String("login")));
        // An unreadable answer hands over nothing; a readable failure its whole answer.
        if (failure.unconfirmed)
            ZAWADIO_FUZZ_CHECK(failure.data.isEmpty() && failure.message == api.unreadableAnswer());
        ZAWADIO_FUZZ_CHECK(failure.data.value(QLatin1String("success")) != QJsonValue(true));
    }
    return 0;
}
