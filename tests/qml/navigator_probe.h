#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <qcoro/qcorotask.h>

// Opens pages and sheets through the navigator the way a screen's controller does, waiting for
// the answer, and keeps the answer for the flow to check.
class NavigatorProbe : public QObject {
    Q_OBJECT
    // Undefined while the answer is awaited, then true or false.
    Q_PROPERTY(QVariant answer READ answer NOTIFY answered)

public:
    using QObject::QObject;

    QVariant answer() const { return m_answer; }

    Q_INVOKABLE void push(const QString& screen, const QVariantMap& properties = {});
    Q_INVOKABLE void showSheet(const QString& sheet, const QVariantMap& properties = {});

signals:
    void answered();

private:
    void await(QCoro::Task<bool> task);

    QVariant m_answer;
};
