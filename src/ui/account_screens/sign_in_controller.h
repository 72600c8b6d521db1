#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zawadio {

// Signing in with an e-mail address or phone number and a password. The page closes itself with
// true after a successful sign-in here, or after an account was created from it. The signed-in
// user goes to the application state even when the page was left while the request was out.
class SignInController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString identifier READ identifier WRITE setIdentifier NOTIFY identifierChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    // The password shows as dots while this is set; only the eye button changes it.
    Q_PROPERTY(bool obscure READ obscure NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)

public:
    explicit SignInController(QObject* parent = nullptr);
    ~SignInController() override;

    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString& identifier);
    QString password() const { return m_password; }
    void setPassword(const QString& password);
    bool obscure() const { return m_obscure; }
    bool busy() const { return m_busy; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }

    // Sends the sign-in; nothing happens while one is out. The identifier goes without the
    // spaces around it, the password exactly as typed.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void toggleObscure();
    // The service's page for a forgotten password, in the browser; the page stays open.
    Q_INVOKABLE void forgotPassword();
    // The registration wizard; an account made there closes this page with true as well.
    Q_INVOKABLE void createAccount();

signals:
    void changed();
    void identifierChanged();
    void passwordChanged();
    // The fields should give up the keyboard focus (the request starts).
    void focusReleased();

private:
    QCoro::Task<> signIn();
    QCoro::Task<> openRegistration();

    QString m_identifier;
    QString m_password;
    bool m_obscure = true;
    bool m_busy = false;
    std::optional<QString> m_error;
};

} // namespace zawadio
