#pragma once

#include "common/data/api_loader.h"
#include "common/links.h"
#include "records/org.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

namespace zawadio {

// One organisation's page: loads the organisation, and joins, leaves, donates and shares. The
// page gives the type and id; the first load starts when the element is complete (from C++:
// `start()`). Its loader holds the answer, keeps it on screen when a refresh fails and retries a
// connection error when the network is back; joining and leaving patch the membership in the
// held answer. An ended sign-in is left to the rest of the app: the page does not sign out.
// Answers for a page that has been closed are dropped.
class OrgPage : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString orgType READ type WRITE setType NOTIFY argumentsChanged)
    Q_PROPERTY(QString orgId READ id WRITE setId NOTIFY argumentsChanged)
    Q_PROPERTY(bool donateOnLoad READ donateOnLoad WRITE setDonateOnLoad NOTIFY argumentsChanged)
    Q_PROPERTY(zawadio::ApiLoader* loader READ loader CONSTANT)
    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY changed)
    Q_PROPERTY(zawadio::records::Org org READ org NOTIFY changed)
    Q_PROPERTY(bool joining READ joining NOTIFY changed)
    Q_PROPERTY(MembershipButton membershipButton READ membershipButton NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString identityLine READ identityLine NOTIFY changed)
    Q_PROPERTY(QString membersFigure READ membersFigure NOTIFY changed)
    Q_PROPERTY(QString raisedFigure READ raisedFigure NOTIFY changed)
    Q_PROPERTY(QString donationsFigure READ donationsFigure NOTIFY changed)
    Q_PROPERTY(QString aboutText READ aboutText NOTIFY changed)
    Q_PROPERTY(bool showMeetings READ showMeetings NOTIFY changed)
    Q_PROPERTY(QVariantList meetingRows READ meetingRows NOTIFY changed)
    Q_PROPERTY(QVariantList contactRows READ contactRows NOTIFY changed)
    Q_PROPERTY(QVariantList events READ events NOTIFY changed)

public:
    // The second button of the actions row.
    enum class MembershipButton { Join, Member, Manage };
    Q_ENUM(MembershipButton)

    explicit OrgPage(QObject* parent = nullptr);
    ~OrgPage() override;

    QString type() const { return m_type; }
    void setType(const QString& type);
    QString id() const { return m_id; }
    void setId(const QString& id);
    // Opens the donation sheet once, after the first load that brings the organisation.
    bool donateOnLoad() const { return m_donateOnLoad; }
    void setDonateOnLoad(bool donate);

    // The `org` answer: loading, the failure with its retry, refreshing, the answer.
    ApiLoader* loader() { return &m_loader; }
    bool hasAnswer() const { return m_loader.hasAnswer(); }
    // The organisation inside the answer, read once per answer.
    const records::Org& org() const { return m_org; }
    bool joining() const { return m_joining; }

    // "admin" manages, "member" may leave, anything else may join.
    MembershipButton membershipButton() const;
    QString name() const;
    // The category (or the type word when there is none), then " · " and the place.
    QString identityLine() const;
    QString membersFigure() const;
    QString raisedFigure() const;
    QString donationsFigure() const;
    // The trimmed About text; empty when there is no About section.
    QString aboutText() const;
    bool showMeetings() const;
    // {symbol, text} for each meeting detail given.
    QVariantList meetingRows() const;
    // The contact rows (`ContactRows`) for each contact given, in the order they are shown.
    QVariantList contactRows() const;
    // The organisation's events, each an event summary.
    QVariantList events() const;

    // How a phone number is shown and dialled: one "+" and the text without any other "+".
    static QString phoneShown(const QString& phone);

    void start();
    Q_INVOKABLE void join();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void donate();
    Q_INVOKABLE void manage();
    Q_INVOKABLE void share();

    // The operations, for callers that wait for them.
    QCoro::Task<> joinTask();
    QCoro::Task<> leaveTask();
    QCoro::Task<> donateTask();

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void argumentsChanged();
    void changed();

private:
    QList<ContactRow> contacts() const;
    void setMembership(const QString& membership);
    QString typeWord() const;

    QString m_type;
    QString m_id;
    bool m_donateOnLoad = false;
    ApiLoader m_loader;
    records::Org m_org;
    bool m_joining = false;
};

// The About text's rule: a text longer than 280 UTF-16 code units starts collapsed to 5 lines.
class LongText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int longerThan = 280;
    static constexpr int collapsedLines = 5;

    using QObject::QObject;
    Q_INVOKABLE static bool isLong(const QString& text) { return text.size() > longerThan; }
};

} // namespace zawadio
