// Texts from the service and the user are drawn as written, never as markup. The whole app runs
// in a window over a recording stand-in for the service whose records all carry the text under
// test; a text read as markup would turn bold or red, lose its "<" and "&", or fetch the address
// of an <img> from the service.
#include "app_state/app_state.h"
#include "common/messages.h"
#include "navigation/navigator.h"
#include "navigation/pages.h"
#include "navigation/tabs.h"
#include "shell/engine_setup.h"
#include "store/memory_secret_store.h"
#include "support/fake_service.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zawadio;
using namespace zawadio::testing;

namespace {

// The address the <img> rows point at; the service records it if anything fetches it.
const QString imagePath = QStringLiteral("markup-image.png");

// Every item of the scene that draws text: labels and texts (the ones inside buttons too) and
// text edits. Text fields have no markup mode and are left out.
void collectTextItems(QQuickItem* item, QList<QQuickItem*>& found) {
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
        found.append(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectTextItems(child, found);
}

QString textOf(const QQuickItem* item) {
    return item->property("text").toString();
}

} // namespace

class PlainTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void shownAsWritten_data();
    void shownAsWritten();

private:
    Answer answerFor(const RecordedRequest& request) const;
    QList<QQuickItem*> textItems() const;
    // The items named `objectName` that show exactly the text under test.
    QList<QQuickItem*> showing(const QString& objectName) const;
    int imageRequests() const;

    QTemporaryDir m_home;
    FakeService m_service;
    std::unique_ptr<QQuickView> m_view;
    QString m_text = QStringLiteral("Amina Juma");
};

Answer PlainTextTest::answerFor(const RecordedRequest& request) const {
    const QString action = request.action();
    const QString& text = m_text;
    QJsonObject answer{{"success", true}};
    if (action == QLatin1String("hello")) {
        answer.insert("token", "plain-text-token");
        answer.insert("app", QJsonObject{});
    } else if (action == QLatin1String("me")) {
        answer.insert("user", QJsonObject{{"name", text},
                                          {"email", "amina@example.co.tz"},
                                          {"phone", "+255712345678"},
                                          {"location", text}});
        answer.insert("counts", QJsonObject{{"notifications", 1}});
    } else if (action == QLatin1String("notifications")) {
        answer.insert("items", QJsonArray{QJsonObject{{"id", 1},
                                                      {"title", text},
                                                      {"message", text},
                                                      {"date", "2025-03-09"},
                                                      {"read", false}}});
    } else if (action == QLatin1String("org")) {
        const QJsonObject event{
            {"id", "31"}, {"name", text}, {"date", "2025-03-09"}, {"location", text}};
        answer.insert("org", QJsonObject{{"type", "charity"},
                                         {"id", "7"},
                                         {"name", text},
                                         {"category", text},
                                         {"place", text},
                                         {"description", text},
                                         {"location", text},
                                         {"membership", "none"},
                                         {"events", QJsonArray{event}}});
    } else if (action.isEmpty()) {
        // Anything that is not a service request (an image): nothing here.
        return Answer::text(404, "text/plain", "no such file");
    }
    return Answer::json(200, answer);
}

void PlainTextTest::initTestCase() {
    QVERIFY(m_home.isValid());
    m_service.setHandler([this](const RecordedRequest& request) { return answerFor(request); });
    QVERIFY(m_service.listen());
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 m_home.filePath(QStringLiteral("prefs.ini")),
                                                 m_service.baseUrl()));

    m_view = std::make_unique<QQuickView>();
    prepareEngine(*m_view->engine());
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(1200, 800);
    m_view->setSource(QUrl(QString::fromLatin1(rootAddress)));
    QCOMPARE(m_view->status(), QQuickView::Ready);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

    app().runStart();
    QTRY_VERIFY_WITH_TIMEOUT(app().started() && app().signedIn(), 20'000);
}

void PlainTextTest::cleanup() {
    while (Navigator::instance().depth() > 0)
        Navigator::instance().back();
    // The closing animations end and the layers go.
    QTRY_VERIFY(showing(QStringLiteral("orgName")).isEmpty() &&
                showing(QStringLiteral("notificationTitle")).isEmpty());
    Tabs::instance().setCurrent(0);
}

void PlainTextTest::cleanupTestCase() {
    m_view.reset();
    AppState::install(nullptr);
}

QList<QQuickItem*> PlainTextTest::textItems() const {
    QList<QQuickItem*> found;
    collectTextItems(m_view->contentItem(), found);
    return found;
}

QList<QQuickItem*> PlainTextTest::showing(const QString& objectName) const {
    QList<QQuickItem*> found;
    const QList<QQuickItem*> items = textItems();
    for (QQuickItem* item : items) {
        if (item->objectName() == objectName && item->isVisible() && textOf(item) == m_text)
            found.append(item);
    }
    return found;
}

int PlainTextTest::imageRequests() const {
    int count = 0;
    const QList<RecordedRequest> requests = m_service.requests();
    for (const RecordedRequest& request : requests)
        count += request.path().endsWith(imagePath.toUtf8()) ? 1 : 0;
    return count;
}

void PlainTextTest::shownAsWritten_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("text");
    const QStringList texts = {
        QStringLiteral("<b>x</b>"),
        QStringLiteral("<b>Amina</b> <font color='red'>Juma</font>"),
        QStringLiteral("<img src=\"%1%2\"> Amina").arg(m_service.baseUrl().toString(), imagePath),
        QStringLiteral("a < b & c &amp; d"),
    };
    const QStringList places = {QStringLiteral("profile name"),
                                QStringLiteral("notification title"),
                                QStringLiteral("organisation name"), QStringLiteral("message bar")};
    for (const QString& place : places) {
        for (const QString& text : texts)
            QTest::addRow("%s: %s", qPrintable(place), qPrintable(text)) << place << text;
    }
}

void PlainTextTest::shownAsWritten() {
    QFETCH(QString, place);
    QFETCH(QString, text);
    m_text = text;
    m_service.clearRequests();

    QString objectName;
    if (place == QLatin1String("profile name")) {
        Tabs::instance().setCurrent(3);
        app().runRefreshQuietly();
        objectName = QStringLiteral("profileName");
    } else if (place == QLatin1String("notification title")) {
        Navigator::instance().showNotifications();
        objectName = QStringLiteral("notificationTitle");
    } else if (place == QLatin1String("organisation name")) {
        Pages::instance().openOrg(QStringLiteral("charity"), QStringLiteral("7"));
        objectName = QStringLiteral("orgName");
    } else {
        showMessage(text);
        objectName = QStringLiteral("messageText");
    }
    QTRY_VERIFY_WITH_TIMEOUT(!showing(objectName).isEmpty(), 10'000);

    // Laid out and drawn, then given the time a fetch would take to arrive.
    m_view->grabWindow();
    QTest::qWait(150);

    // Every text item that holds the text (the name, the bar title, the event tile's name and
    // place, a notification's message...) draws it as plain text.
    int holding = 0;
    const QList<QQuickItem*> items = textItems();
    for (QQuickItem* item : items) {
        if (!textOf(item).contains(text))
            continue;
        ++holding;
        const QVariant format = item->property("textFormat");
        QVERIFY2(format.isValid() && format.toInt() == Qt::PlainText,
                 qPrintable(QStringLiteral("%1 \"%2\" is drawn with text format %3")
                                .arg(QString::fromLatin1(item->metaObject()->className()),
                                     item->objectName(), format.toString())));
    }
    QVERIFY(holding > 0);
    QCOMPARE(imageRequests(), 0);
}

QTEST_MAIN(PlainTextTest)

#include "test_plain_text.moc"
