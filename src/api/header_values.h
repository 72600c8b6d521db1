#pragma once

#include <QByteArray>
#include <QString>

namespace zawadio {

// The longest session token the app accepts, in bytes.
inline constexpr qsizetype maxTokenLength = 1024;

// Whether a value can go out in a request header as it is: printable ASCII and spaces only, so
// no line break, NUL or other control character can end the header line or start another.
bool isSafeHeaderValue(const QByteArray& value);

// Whether a session token, from the service or from the credential store, can be used: 1 to
// maxTokenLength characters of printable ASCII without spaces (0x21 to 0x7E). A token with a
// space is refused too, since blanks at the edges of a header value do not survive the way.
bool isUsableToken(const QString& token);

} // namespace zawadio
