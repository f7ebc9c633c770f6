#pragma once
// The six rokuyō labels as the command writes and reads them: in UTF-8 and
// in romaji, in the order of the library's code page 932 labels
// (rokuyo::RokuyoLabels), so that a label index means the same on both
// sides. The tests convert the library's bytes to check the order.

#include <array>
#include <optional>
#include <string_view>

#include "rokuyo/resolution.hpp"

namespace command {

struct LabelName {
    std::string_view kanji;   // UTF-8
    std::string_view romaji;  // lower case ASCII
};

inline constexpr std::array<LabelName, 6> LabelNames{{
    {"先勝", "sensho"},
    {"友引", "tomobiki"},
    {"先負", "senbu"},
    {"仏滅", "butsumetsu"},
    {"大安", "taian"},
    {"赤口", "shakko"},
}};
static_assert(LabelNames.size() == rokuyo::failureLabelIndex, "one name for each label of the library");
static_assert(LabelNames.size() + 1 == rokuyo::RokuyoLabels.size(), "the library's labels and its failure label");

// A choice of labels, by index.
using LabelSet = std::array<bool, LabelNames.size()>;

// The index of a label given in kanji or in romaji (of any case).
std::optional<std::size_t> labelIndexOfName(std::string_view name);

namespace detail {

constexpr std::size_t allowedLabelsLength()
{
    std::size_t length = 0;
    for (const LabelName& name : LabelNames) length += name.kanji.size() + 1 + name.romaji.size() + 2;
    return length - 2;
}

inline constexpr auto allowedLabelsCharacters = [] {
    std::array<char, allowedLabelsLength()> text{};
    std::size_t at = 0;
    const auto append = [&](std::string_view part) {
        for (const char c : part) text[at++] = c;
    };
    for (const LabelName& name : LabelNames) {
        if (at != 0) append(", ");
        append(name.kanji);
        append(" ");
        append(name.romaji);
    }
    return text;
}();

}  // namespace detail

// "先勝 sensho, 友引 tomobiki, ...": what a label may be, for messages.
inline constexpr std::string_view allowedLabelsText{detail::allowedLabelsCharacters.data(),
                                                    detail::allowedLabelsCharacters.size()};

}  // namespace command
