#pragma once

#include "common/data/api_loader.h"
#include "records/event.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

namespace zawadio {

// The page of one event: loads the event, works out the lines the page shows, and registers the
// user for it (signing in first when nobody is signed in). Its loader holds the `event` answer,
// keeps it on screen when a later load fails and retries a connection error when the network
// is back; a registration loads the event again. An ended sign-in is left to the rest of the
// app: the page does not sign out.
class EventPage : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString eventId READ eventId WRITE setEventId NOTIFY eventIdChanged)
    Q_PROPERTY(zawadio::ApiLoader* loader READ loader CONSTANT)
    Q_PROPERTY(bool hasEvent READ hasEvent NOTIFY changed)
    Q_PROPERTY(zawadio::records::Event event READ event NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString cover READ cover NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY changed)
    Q_PROPERTY(QString placeLine READ placeLine NOTIFY changed)
    Q_PROPERTY(bool hasOrg READ hasOrg NOTIFY changed)
    Q_PROPERTY(QString orgName READ orgName NOTIFY changed)
    Q_PROPERTY(QString figuresText READ figuresText NOTIFY changed)
    Q_PROPERTY(bool showsBar READ showsBar NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(Registration registration READ registration NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(bool canPress READ canPress NOTIFY changed)
    Q_PROPERTY(QString aboutText READ aboutText NOTIFY changed)
    Q_PROPERTY(QVariantList organiserRows READ organiserRows NOTIFY changed)

public:
    // What the registration button says.
    enum class Registration { Registered, Open, Over };
    Q_ENUM(Registration)

    explicit EventPage(QObject* parent = nullptr);
    ~EventPage() override;

    QString eventId() const { return m_eventId; }
    void setEventId(const QString& id);

    // The `event` answer: loading, the failure with its retry, the answer.
    ApiLoader* loader() { return &m_loader; }
    bool hasEvent() const { return m_loader.hasAnswer(); }
    // The event inside the answer, read once per answer.
    const records::Event& event() const { return m_event; }
    bool busy() const { return m_busy; }

    QString cover() const;
    QString name() const;
    // "9 Mar 2024 · 18:00": the date, then the time when there is one.
    QString dateLine() const;
    // "Mnazi Mmoja, Lumumba St": the location, then the address when there is one; "" without
    // a location (no place row).
    QString placeLine() const;
    bool hasOrg() const;
    QString orgName() const;
    // "60 people registered", or "60 of 50 people registered" when the event has a goal.
    QString figuresText() const;
    // The bar shows only with a goal; it is filled to participants / goal, within 0 to 1.
    bool showsBar() const;
    double progress() const;
    Registration registration() const;
    QString buttonText() const;
    // The button can be pressed while registration is open and no registration is running.
    bool canPress() const;
    // The trimmed about text; "" shows no about section.
    QString aboutText() const;
    // The organiser's contact rows (`ContactRows`) in order: name, phone, e-mail, website.
    // Empty: no organiser section.
    QVariantList organiserRows() const;

    // The page's first load, once an id is known.
    void start();
    // Registers the signed-in user for the event; signs in first when nobody is.
    Q_INVOKABLE void registerForEvent();
    QCoro::Task<> registerTask();
    // Puts the event's public link on the clipboard and says so.
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void openOrganisation();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void eventIdChanged();
    void changed();

private:
    void setBusy(bool busy);

    QString m_eventId;
    ApiLoader m_loader;
    records::Event m_event;
    bool m_busy = false;
    bool m_complete = false;
};

} // namespace zawadio
