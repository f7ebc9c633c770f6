#pragma once
// How rokuyo.exe's text reaches a file or a pipe: in the console's code
// page, which type, findstr and Excel read (UTF-8 where that code page
// cannot hold the text), or as UTF-8. A console always gets characters,
// and the POSIX command always writes UTF-8.

namespace command {

enum class TextEncoding { consoleCodePage, utf8 };

}  // namespace command
