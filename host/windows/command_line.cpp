/*
 * Turns the process command line into UTF-8 arguments for the app's entry point, splitting it the
 * shell's way and converting each argument in turn.
 */
#include "command_line.h"

#include <shellapi.h>

namespace zawadio {

std::string toUtf8(const std::wstring& text) {
    if (text.empty())
        return {};
    // This first call passes no buffer and only measures. The second call fills a buffer of
    // exactly that size.
    int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(),
                                     static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string utf8(static_cast<size_t>(length), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(),
                            static_cast<int>(text.size()), utf8.data(), length, nullptr,
                            nullptr) != length)
        return {};
    return utf8;
}

std::vector<std::string> utf8Arguments(const wchar_t* commandLine) {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** split = CommandLineToArgvW(commandLine, &count);
    if (!split)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(toUtf8(split[i]));
    // The array comes back from CommandLineToArgvW as one block that LocalFree releases.
    LocalFree(split);
    return arguments;
}

} // namespace zawadio
