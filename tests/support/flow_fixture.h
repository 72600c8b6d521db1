#pragma once

#include <QObject>
#include <QProcess>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>

namespace zawadio {
class MemorySecretStore;
}

// What the app's flows in QML reach from their side, each handed to them as a singleton: the local
// demo service, the files the app wrote, a key held down, the credential store failing. (The
// launcher that records what the app opened is service_fixture.h's.)
namespace zawadio::testing {

// The local demo service (the program at `program`) for the QML flows. The port is chosen before
// the service runs, so the application state can point at it while it is still down.
class DemoService : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit DemoService(const QString& program, QObject* parent = nullptr);
    ~DemoService() override;

    QString baseUrl() const;
    quint16 port() const { return m_port; }
    bool running() const { return m_process.state() == QProcess::Running; }

    // Starts the service with extra options ("--min-build", "4"); true once it answers.
    Q_INVOKABLE bool start(const QStringList& options = {});
    Q_INVOKABLE void stop();

    // The last registration code the service "sent" (it prints "code for <contact>: 123456"
    // in place of an SMS or e-mail); "" before the first one.
    Q_INVOKABLE QString lastCode() const { return m_lastCode; }
    // The number of codes sent so far.
    Q_INVOKABLE int codesSent() const { return m_codesSent; }
    // The actions of the requests the service answered since it started, in order (read from
    // its request log on standard error).
    Q_INVOKABLE QStringList actions() const { return m_actions; }
    // How many requests for `action` it answered.
    Q_INVOKABLE int requestsOf(const QString& action) const { return int(m_actions.count(action)); }

signals:
    void runningChanged();

private:
    void readOutput();
    void readLog();

    quint16 m_port = 0;
    QProcess m_process;
    QString m_lastCode;
    int m_codesSent = 0;
    QStringList m_actions;
};

// Files the app wrote, read back by a flow.
class Files : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The size of a local file, -1 when there is none.
    Q_INVOKABLE static qint64 size(const QUrl& file);
};

// Key events as a keyboard sends them while a key is held down: the first press, then repeats
// marked as such, then the release.
class Keyboard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Sends one press or release of `key` to the window showing `item`.
    Q_INVOKABLE void send(QQuickItem* item, int key, bool press, bool autoRepeat);
};

// Lets a flow make the credential store fail, as on a computer without one.
class CredentialStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ available WRITE setAvailable)

public:
    explicit CredentialStore(MemorySecretStore* store, QObject* parent = nullptr)
        : QObject(parent), m_store(store) {}
    bool available() const;
    void setAvailable(bool available);

private:
    MemorySecretStore* m_store;
};

} // namespace zawadio::testing
