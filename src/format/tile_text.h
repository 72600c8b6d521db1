#pragma once

#include <QJsonObject>
#include <QString>

namespace zawadio {

// The text lines of the organisation tiles and cards, in the language `lang`.

// "Health · Arusha": the category (any value in its text form), or the type word ("Group" for
// a group, "Charity" otherwise) when the record has no category; then " · " and the place when
// one is given.
QString orgSubtitle(const QJsonObject& org, const QString& lang);

// "12 members": the member count in its text form, 0 when absent.
QString membersLine(const QJsonObject& org, const QString& lang);

// The line under a card's name: the place, else the category, else "".
QString orgCardLine(const QJsonObject& org);

} // namespace zawadio
