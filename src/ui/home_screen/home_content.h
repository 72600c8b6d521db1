#pragma once

#include "records/user.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zawadio {

// What the home tab shows of one `home` answer: the greeting, the four figures, the featured
// charities and groups, and the first upcoming events. Absent lists read as empty and absent
// figures as 0.
class HomeContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJsonObject answer READ answer WRITE setAnswer NOTIFY answerChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY greetingChanged)
    Q_PROPERTY(QVariantList stats READ stats NOTIFY answerChanged)
    Q_PROPERTY(QVariantList charities READ charities NOTIFY answerChanged)
    Q_PROPERTY(QVariantList groups READ groups NOTIFY answerChanged)
    Q_PROPERTY(QVariantList events READ events NOTIFY answerChanged)
    Q_PROPERTY(bool hasEvents READ hasEvents NOTIFY answerChanged)

public:
    // How many upcoming events the home tab lists.
    static constexpr int shownEvents = 5;

    explicit HomeContent(QObject* parent = nullptr);

    QJsonObject answer() const { return m_answer; }
    void setAnswer(const QJsonObject& answer);

    QString greeting() const { return m_greeting; }
    // The four figures in order, each {symbol, value, label}; values are plain decimal texts.
    QVariantList stats() const;
    // The featured organisations, each an organisation summary.
    QVariantList charities() const { return m_charities; }
    QVariantList groups() const { return m_groups; }
    // The first five upcoming events, in the answer's order, each an event summary.
    QVariantList events() const { return m_events; }
    bool hasEvents() const;

    // "See all" of the charity groups: the directory is pointed at groups, then shown.
    Q_INVOKABLE static void showGroups();

    // "Hello, Amina" for a signed-in user with a name (its first word), else "Welcome to
    // Zawadio"; in the language `lang`.
    static QString greetingFor(const records::User& user, const QString& lang);

signals:
    void answerChanged();
    void greetingChanged();

private:
    void updateGreeting();

    QJsonObject m_answer;
    // The lists of the answer, read once when it arrives.
    QVariantList m_charities;
    QVariantList m_groups;
    QVariantList m_events;
    QString m_greeting;
};

} // namespace zawadio
