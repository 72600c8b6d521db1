#pragma once

#include "common/api_loader.h"

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zawadio {

// One list of the signed-in user's activity: the loader of its service action, started when the
// screen opens, and the `items` of the answer in the order received (an absent list, or members
// that are not objects, count as nothing). Nothing is kept between openings.
class ActivityList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each activity screen has its own list")
    Q_PROPERTY(zawadio::ApiLoader* loader READ loader CONSTANT)
    Q_PROPERTY(QJsonArray items READ items NOTIFY itemsChanged)
    // An answer is there and it lists nothing: the empty view, which is not pulled to reload.
    Q_PROPERTY(bool empty READ empty NOTIFY itemsChanged)

public:
    ApiLoader* loader() const { return m_loader; }
    QJsonArray items() const { return m_items; }
    bool empty() const;

    // The objects of an answer's `items`.
    static QJsonArray itemsOf(const QJsonObject& answer);

signals:
    void itemsChanged();

protected:
    ActivityList(ApiLoader::LoadFunction load, QObject* parent);
    // A loader for a read action without parameters.
    static ApiLoader::LoadFunction reading(const QString& action);

private:
    ApiLoader* m_loader;
    QJsonArray m_items;
};

// The events the user registered for; a row opens its event.
class MyEventsController : public ActivityList {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MyEventsController(QObject* parent = nullptr);

    Q_INVOKABLE void open(const QJsonObject& event);
};

// The organisations the user belongs to. A row opens the organisation's page; when that page
// closes the list loads again, so an organisation left there is gone from it.
class MyOrgsController : public ActivityList {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MyOrgsController(QObject* parent = nullptr);

    Q_INVOKABLE void open(const QJsonObject& org);
};

} // namespace zawadio
