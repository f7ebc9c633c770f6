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

namespace detail {

// Each label two characters of three UTF-8 bytes (as every kanji of the
// basic plane), each romaji lower-case letters (the case-blind search
// relies on it), all of them different. The first bad label, or -1.
constexpr int firstBadLabelName()
{
    for (std::size_t index = 0; index < LabelNames.size(); ++index) {
        const LabelName& name = LabelNames[index];
        bool good = name.kanji.size() == 6 && !name.romaji.empty();
        for (std::size_t at = 0; at < name.kanji.size(); ++at) {
            const auto byte = static_cast<unsigned char>(name.kanji[at]);
            good = good && (at % 3 == 0 ? (byte & 0xF0) == 0xE0 : (byte & 0xC0) == 0x80);
        }
        for (const char c : name.romaji) good = good && c >= 'a' && c <= 'z';
        for (std::size_t other = 0; other < index; ++other)
            good = good && LabelNames[other].kanji != name.kanji && LabelNames[other].romaji != name.romaji;
        if (!good) return static_cast<int>(index);
    }
    return -1;
}

// Fails naming the label's index as the template argument.
template <int badLabel>
constexpr bool noBadLabelName()
{
    static_assert(badLabel == -1, "a label that is not two kanji in UTF-8, or whose romaji is not lower case, "
                                  "or that repeats another");
    return true;
}
static_assert(noBadLabelName<firstBadLabelName()>());

}  // namespace detail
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
