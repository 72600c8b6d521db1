#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace zawadio::records {

// An organisation as the lists, the home cards and the member's own organisations show it, read
// once from its service record with every fallback applied. The full organisation of its page
// begins with the same members.
class OrgSummary {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString type MEMBER type FINAL)
    Q_PROPERTY(bool isGroup READ isGroup FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString logo MEMBER logo FINAL)
    Q_PROPERTY(QString cover MEMBER cover FINAL)
    Q_PROPERTY(QString category MEMBER category FINAL)
    Q_PROPERTY(bool hasCategory MEMBER hasCategory FINAL)
    Q_PROPERTY(QString place MEMBER place FINAL)
    Q_PROPERTY(QString members MEMBER members FINAL)

public:
    // The members of `org`; what is absent or of another type reads as its fallback.
    static OrgSummary read(const QJsonObject& org);

    // Sent back to the service as they came; "" when absent.
    QString id;
    QString type;
    // "charity" or "group": anything but "group" counts as a charity.
    bool isGroup() const { return type == QLatin1String("group"); }
    QString name;
    // Picture addresses; "" when absent (the tile shows its placeholder).
    QString logo;
    QString cover;
    // The kind of cause in its text form. An organisation without one (absent or null) has
    // `hasCategory` false; the tiles then name its type in the current language.
    QString category;
    bool hasCategory = false;
    // Town or region; "" leaves it out.
    QString place;
    // The member count in its text form, "0" when absent.
    QString members = QStringLiteral("0");

    bool operator==(const OrgSummary&) const = default;
};

} // namespace zawadio::records
