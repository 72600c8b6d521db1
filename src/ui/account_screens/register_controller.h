#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zawadio {

// The registration wizard: name and contact, then the code sent there, then the other contact
// and the password. The pending registration belongs to the session token, so the later steps
// send no identifier of their own.
//
// Every service step goes through one runner: the fields lose the focus, the wizard is busy and
// the error line clears; a failure sets the error line and, when the service asks for it, goes
// back to the first step in the same change. Answers that arrive after the wizard was closed are
// dropped, except that a created account signs the user in all the same.
class RegisterController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY changed)
    Q_PROPERTY(QString target READ target NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    // The phone field of the last step can be edited only when the code went by e-mail, the
    // e-mail field only when it went by SMS.
    Q_PROPERTY(bool phoneLocked READ phoneLocked NOTIFY changed)
    Q_PROPERTY(bool emailLocked READ emailLocked NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString contact READ contact WRITE setContact NOTIFY contactChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)

public:
    static constexpr int codeLength = 6;

    explicit RegisterController(QObject* parent = nullptr);
    ~RegisterController() override;

    int step() const { return m_step; }
    QString method() const { return m_method; }
    void setMethod(const QString& method);
    QString target() const { return m_target; }
    bool busy() const { return m_busy; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    bool phoneLocked() const { return m_method == phoneMethod(); }
    bool emailLocked() const { return m_method == emailMethod(); }

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString contact() const { return m_contact; }
    void setContact(const QString& contact);
    QString code() const { return m_code; }
    // What the user typed or pasted into the code field: only digits are kept, six at most
    // ("123 456" becomes "123456"). When the edit leaves a new six-digit code and the wizard is
    // not busy, the code is verified at once.
    void setCode(const QString& typed);
    QString phone() const { return m_phone; }
    void setPhone(const QString& phone);
    QString email() const { return m_email; }
    void setEmail(const QString& email);
    QString password() const { return m_password; }
    void setPassword(const QString& password);

    // The main button of the current step: send the code, verify it, create the account.
    // Nothing happens while a request is out.
    Q_INVOKABLE void submit();
    // Asks for the code again; the step stays.
    Q_INVOKABLE void resend();
    // Back to the first step to correct the contact; sends nothing.
    Q_INVOKABLE void changeContact();

    static QString phoneMethod() { return QStringLiteral("phone"); }
    static QString emailMethod() { return QStringLiteral("email"); }

signals:
    void changed();
    void nameChanged();
    void contactChanged();
    void codeChanged();
    void phoneChanged();
    void emailChanged();
    void passwordChanged();
    // The fields should give up the keyboard focus (a request starts).
    void focusReleased();

private:
    enum class Action { Send, Verify, Resend, Create };

    QCoro::Task<> run(Action action);
    // One service step; false when the wizard was closed during it.
    QCoro::Task<bool> carryOut(Action action);

    int m_step = 0;
    QString m_method = phoneMethod();
    QString m_target;
    bool m_busy = false;
    std::optional<QString> m_error;
    QString m_name;
    QString m_contact;
    QString m_code;
    QString m_phone;
    QString m_email;
    QString m_password;
};

} // namespace zawadio
