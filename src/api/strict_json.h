#pragma once

#include <QByteArrayView>

namespace zawadio {

// The deepest nesting of arrays and objects an answer may have. Real answers nest a few levels;
// the limit keeps every reader of the decoded answer far from the end of its stack.
inline constexpr int maxJsonDepth = 256;

// Whether `text` is exactly one JSON text by the grammar of RFC 8259: white space only where
// the grammar allows it (space, tab, line feed, carriage return), numbers with digits on both
// sides of a decimal point and in every exponent, no leading zeros, strings without raw control
// characters and with the escapes \" \\ \/ \b \f \n \r \t \uXXXX only, the literals true, false
// and null, and no nesting deeper than `maxDepth`. Bytes from 0x80 up are taken as they are
// inside strings and refused elsewhere; whether they are UTF-8 is checked before.
//
// Qt's own parser accepts more than JSON allows ("2.", ".5", raw tabs in strings, "\x" escapes),
// so answers pass this check before they are parsed. It walks the text once, without recursion.
bool isStrictJson(QByteArrayView text, int maxDepth = maxJsonDepth);

} // namespace zawadio
