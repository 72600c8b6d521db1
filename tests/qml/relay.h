#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A relay between the app and the demo service on the loopback, which lets a flow make one
// answer arrive late: the answer to the next request whose target contains a given text is kept
// back until the flow releases it, while other connections go on.
class Relay : public QObject {
    Q_OBJECT
    Q_PROPERTY(int held READ held NOTIFY heldChanged)

public:
    explicit Relay(quint16 servicePort, QObject* parent = nullptr);
    ~Relay() override;

    quint16 port() const { return m_server.serverPort(); }
    QString baseUrl() const;

    // Keeps back the answer to the next request whose target contains `text`
    // ("action=events&when=upcoming").
    Q_INVOKABLE void holdNext(const QString& text);
    // The answers kept back, waiting for release().
    int held() const;
    // Lets the answers kept back through.
    Q_INVOKABLE void release();

signals:
    void heldChanged();

private:
    struct Pair;
    void accept();

    quint16 m_servicePort;
    QTcpServer m_server;
    QList<QByteArray> m_holdNext;
    QList<QPointer<QObject>> m_pairs;
};
