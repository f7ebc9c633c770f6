#include "label_names.hpp"

namespace command {

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringAsciiCase(std::string_view text, std::string_view lowerCase)
{
    if (text.size() != lowerCase.size()) return false;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (asciiLower(text[at]) != lowerCase[at]) return false;
    return true;
}

}  // namespace

std::optional<std::size_t> labelIndexOfName(std::string_view name)
{
    for (std::size_t index = 0; index < LabelNames.size(); ++index)
        if (name == LabelNames[index].kanji || equalIgnoringAsciiCase(name, LabelNames[index].romaji)) return index;
    return std::nullopt;
}

}  // namespace command
