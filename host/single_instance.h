#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

class QLocalServer;

namespace zawadio {

// One window per user and desktop session. The first start listens on a local socket; a later
// start hands its command line to it and ends, and the first one raises its window and opens
// what it was given.
//
// A local socket rather than D-Bus activation: it needs no bus and no service file, works the
// same on Windows (a named pipe there), and needs nothing installed to take part. On Linux the
// socket lives in the user's private runtime folder and only the user may connect to it.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The largest command line accepted from another start.
    static constexpr qint64 maxMessageSize = 64 * 1024;

    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket name for this user, this desktop session (display) and this service: two runs
    // against different services are different programs.
    static QString serverNameFor(const QString& serviceKey);

    // Hands `arguments` to a running instance; true once it has confirmed them. False when no
    // instance answers within `timeout` (none runs, its socket is stale, or it hangs).
    bool handOver(const QStringList& arguments, std::chrono::milliseconds timeout);

    // Starts taking hand-overs. A socket left behind by a run that crashed is removed first; a
    // socket someone still answers on is left alone. False when nothing could be set up: this run
    // then goes on alone.
    bool listen();
    bool listening() const;

signals:
    // Another start handed over its command line.
    void received(const QStringList& arguments);

private:
    void accept();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace zawadio
