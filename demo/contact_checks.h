// Checks and normal forms of the contacts people type: Tanzanian mobile numbers and e-mail
// addresses.
#pragma once

#include <QString>

// A Tanzanian mobile number typed as 0XXXXXXXXX, 255XXXXXXXXX or +255XXXXXXXXX (blanks,
// dashes and dots allowed), whose nine national digits start with 6 or 7. Returns the number
// as 255XXXXXXXXX, or an empty text when it is not such a number.
QString normalTanzanianMobile(const QString& typed);

// 0XXXXXXXXX form of a normal number, e.g. for "we sent a prompt to 0712 345 678".
QString localMobileText(const QString& normal);

// The mobile-money network of a normal number, e.g. "M-Pesa"; "mobile money" when unknown.
QString mobileNetwork(const QString& normal);

bool plausibleEmail(const QString& typed);
