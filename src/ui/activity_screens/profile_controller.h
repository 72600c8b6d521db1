#pragma once

#include "activity_screens/account_editor.h"

#include <QtQml/qqmlregistration.h>

namespace zawadio {

// The profile form: name, e-mail address, phone number and location, filled once from the
// signed-in user when the form opens (the phone number exactly as stored, without "+"). Saving
// sends all four values without the spaces around them; the answer updates the signed-in user.
class ProfileController : public zawadio::AccountEditor { // qualified so the QML tools find the base
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY fieldsChanged)
    Q_PROPERTY(QString location MEMBER m_location NOTIFY fieldsChanged)

public:
    explicit ProfileController(QObject* parent = nullptr);

signals:
    void fieldsChanged();

protected:
    QString action() const override;
    Body parameters() const override;
    bool answersWithUser() const override { return true; }

private:
    QString m_name;
    QString m_email;
    QString m_phone;
    QString m_location;
};

// The password form: the current password, the new one and the new one again, each sent
// exactly as typed; whether they are good enough and match is for the service to say.
class PasswordController : public zawadio::AccountEditor { // qualified so the QML tools find the base
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString current MEMBER m_current NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPassword MEMBER m_new NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirm MEMBER m_confirm NOTIFY fieldsChanged)

public:
    using AccountEditor::AccountEditor;

signals:
    void fieldsChanged();

protected:
    QString action() const override;
    Body parameters() const override;

private:
    QString m_current;
    QString m_new;
    QString m_confirm;
};

} // namespace zawadio
