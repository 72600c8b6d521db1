/*
 * Serves the service's few browser pages as UTF-8 HTML. webPage first checks a table of fixed
 * paths, then donate pages matched by organisation type and id, then event pages. It returns
 * nothing for any other path or for an unknown organisation or event. page wraps a title and
 * ready-made body HTML in one shared layout, and para escapes plain text into a paragraph.
 */
#include "web_pages.h"

#include <QHash>
#include <QPair>
#include <QRegularExpression>

namespace {

// The title is escaped here but the body is inserted as it is, so callers must pass HTML they have
// already built, as para does. arg with two strings fills every %1, so the title appears both in
// the tab and in the heading.
QByteArray page(const QString& title, const QString& body) {
    return QStringLiteral(
               "<!doctype html><html lang=\"sw\"><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width\">"
               "<title>%1 · Zawadio</title>"
               "<style>body{font-family:Inter,sans-serif;max-width:40em;margin:3em auto;"
               "padding:0 1em;color:#14213d}h1{color:#14213d}p{line-height:1.5}"
               ".note{color:#777;font-size:.9em}</style></head>"
               "<body><h1>%1</h1>%2<p class=\"note\">Zawadio demo service</p></body></html>")
        .arg(title.toHtmlEscaped(), body)
        .toUtf8();
}

QString para(const QString& text) {
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

std::optional<QByteArray> webPage(const QString& path, const ServiceState& state) {
    // The table is built on the first call only, so the download text keeps the latestVersion of
    // the first state passed in. The empty path is the start page.
    static const QHash<QString, QPair<QString, QString>> fixed = {
        {QString(),
         {QStringLiteral("Zawadio"), QStringLiteral("Changia kwa simu yako, si kwa pesa taslimu. "
                                                    "Donate with your phone, not cash.")}},
        {QStringLiteral("forgot-password"),
         {QStringLiteral("Forgot password"),
          QStringLiteral("On the real service you would get a reset link here. In the demo, "
                         "the ready accounts use the password demo1234.")}},
        {QStringLiteral("contactus"),
         {QStringLiteral("Contact us"),
          QStringLiteral("Write to msaada@zawadio.example or call +255 700 000 111.")}},
        {QStringLiteral("faq"),
         {QStringLiteral("Questions and answers"),
          QStringLiteral("How do I give? Choose an organisation, tap Donate and confirm the "
                         "prompt on your phone with your mobile money PIN.")}},
        {QStringLiteral("terms"),
         {QStringLiteral("Terms of use"), QStringLiteral("The terms of the Zawadio service.")}},
        {QStringLiteral("privacy"),
         {QStringLiteral("Privacy"),
          QStringLiteral("Zawadio keeps only what it needs to take your gift to the "
                         "organisation you chose.")}},
        {QStringLiteral("download"),
         {QStringLiteral("Download the app"),
          QStringLiteral("The newest version of the Zawadio app is %1.")
              .arg(state.options.latestVersion)}},
        {QStringLiteral("charity/dashboard"),
         {QStringLiteral("Charity dashboard"),
          QStringLiteral("Members, receipts waiting for checks, payouts and events.")}},
        {QStringLiteral("group/dashboard"),
         {QStringLiteral("Group dashboard"),
          QStringLiteral("Members, receipts waiting for checks, payouts and events.")}},
    };
    const auto it = fixed.constFind(path);
    if (it != fixed.constEnd())
        return page(it->first, para(it->second));

    // Paths arrive without a leading slash. A donate path such as charity/12/donate yields the
    // type and the id, and the id may hold only letters and digits.
    static const QRegularExpression donatePage(
        QStringLiteral("^(charity|group)/([0-9A-Za-z]+)/donate$"));
    const QRegularExpressionMatch d = donatePage.match(path);
    if (d.hasMatch()) {
        const Org* org = state.catalogue.org(d.captured(1), d.captured(2));
        // An organisation the catalogue does not return gets no page, the same as an unknown path.
        if (!org)
            return std::nullopt;
        return page(org->name, para(org->description) +
                                   para(QStringLiteral("Send your payment receipt here.")));
    }
    static const QRegularExpression eventPage(QStringLiteral("^events/([0-9A-Za-z]+)$"));
    const QRegularExpressionMatch e = eventPage.match(path);
    if (e.hasMatch()) {
        const Event* event = state.catalogue.event(e.captured(1));
        // An unknown event id also yields no page.
        if (!event)
            return std::nullopt;
        return page(event->name, para(event->date.toString(Qt::ISODate) + QStringLiteral(" · ") +
                                      event->location) +
                                     para(event->description));
    }
    return std::nullopt;
}
