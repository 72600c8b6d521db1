#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zawadio {

// UTF-16 to UTF-8; an empty text when `text` is not valid UTF-16 (a lone surrogate).
std::string toUtf8(const std::wstring& text);

// The arguments of a command line without the first one (the program path), in UTF-8. An
// argument that is not valid UTF-16 becomes an empty text; a command line that cannot be split
// gives no arguments.
std::vector<std::string> utf8Arguments(const wchar_t* commandLine);

} // namespace zawadio
