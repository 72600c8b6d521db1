#pragma once

#include "records/org_summary.h"

#include <QString>

namespace zawadio {

// The text lines of the organisation tiles and cards, in the language `lang`.

// "Health · Arusha": the category, or the type word ("Group" for a group, "Charity" otherwise)
// when the organisation has no category; then " · " and the place when one is given.
QString orgSubtitle(const records::OrgSummary& org, const QString& lang);

// "12 members": the member count in its text form, 0 when absent.
QString membersLine(const records::OrgSummary& org, const QString& lang);

// The line under a card's name: the place, else the category, else "".
QString orgCardLine(const records::OrgSummary& org);

} // namespace zawadio
