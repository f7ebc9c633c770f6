#pragma once
// Where a language's text may end a line: at its spaces alone (English,
// whose Japanese words then stay whole), or also between two of its
// characters, as Japanese is set.

namespace command {

enum class LineBreaks { atSpaces, asJapanese };

}  // namespace command
