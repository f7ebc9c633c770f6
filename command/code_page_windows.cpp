#include "code_page_windows.hpp"

#include <windows.h>

namespace command::platform {

namespace {

// The code page that type, findstr and more read a file in.
UINT consoleCodePage()
{
    const UINT output = GetConsoleOutputCP();
    return output != 0 ? output : GetACP();
}

}  // namespace

std::string inConsoleCodePage(std::string_view utf8)
{
    const UINT codePage = consoleCodePage();
    if (utf8.empty() || codePage == CP_UTF8) return std::string(utf8);
    const int utf8Length = static_cast<int>(utf8.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8Length, nullptr, 0);
    if (wideLength <= 0) return std::string(utf8);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8Length, wide.data(), wideLength);

    // No best fit (大 as some look-alike): a character the code page lacks
    // leaves the whole text in UTF-8.
    BOOL lacking = FALSE;
    const int length =
        WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, nullptr, 0, nullptr, &lacking);
    if (length <= 0 || lacking) return std::string(utf8);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, bytes.data(), length, nullptr,
                        &lacking);
    return lacking ? std::string(utf8) : bytes;
}

}  // namespace command::platform
