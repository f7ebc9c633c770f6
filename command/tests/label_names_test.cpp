// The command's UTF-8 labels are the library's code page 932 labels, in
// the same order, as the system's own converter reads them (iconv here,
// MultiByteToWideChar on Windows): a label index means the same on both
// sides. And the names a user may type.

#include <gtest/gtest.h>

#include <string>

#include "command/label_names.hpp"
#include "rokuyo/resolution.hpp"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace {

// The UTF-8 text of code page 932 bytes, by the system; empty when it
// cannot convert them.
std::string utf8FromCodePage932(std::string_view bytes)
{
#ifdef _WIN32
    wchar_t wide[16];
    const int wideLength = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                               wide, 16);
    char utf8[64];
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, utf8, sizeof utf8, nullptr, nullptr);
    return wideLength > 0 && length > 0 ? std::string(utf8, static_cast<std::size_t>(length)) : std::string();
#else
    const iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    std::string input(bytes);
    char output[64];
    char* in = input.data();
    char* out = output;
    std::size_t inLeft = input.size();
    std::size_t outLeft = sizeof output;
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    return converted && inLeft == 0 ? std::string(output, out) : std::string();
#endif
}

TEST(LabelNames, AreTheLibrarysLabelsInItsOrder)
{
    ASSERT_EQ(utf8FromCodePage932("\x91\xE5\x88\xC0"), "大安") << "the system cannot convert code page 932";
    for (std::size_t index = 0; index < command::LabelNames.size(); ++index)
        EXPECT_EQ(utf8FromCodePage932(rokuyo::RokuyoLabels[index]), command::LabelNames[index].kanji)
            << "label " << index;
}

TEST(LabelNames, AreFoundByKanjiOrRomajiOfAnyCase)
{
    struct Case {
        int line;
        const char* name;
        int index;  // -1: no label
    };
    const Case cases[] = {
        {__LINE__, "先勝", 0}, {__LINE__, "sensho", 0},    {__LINE__, "友引", 1},     {__LINE__, "tomobiki", 1},
        {__LINE__, "先負", 2}, {__LINE__, "senbu", 2},     {__LINE__, "仏滅", 3},     {__LINE__, "butsumetsu", 3},
        {__LINE__, "大安", 4}, {__LINE__, "Taian", 4},     {__LINE__, "TAIAN", 4},    {__LINE__, "赤口", 5},
        {__LINE__, "shakko", 5}, {__LINE__, "？？", -1},   {__LINE__, "taia", -1},    {__LINE__, "taian ", -1},
        {__LINE__, "大", -1},   {__LINE__, "", -1},         {__LINE__, "\x91\xE5\x88\xC0", -1},  // the bytes in code page 932
    };
    for (const Case& c : cases) {
        const auto index = command::labelIndexOfName(c.name);
        EXPECT_EQ(index ? static_cast<int>(*index) : -1, c.index) << "line " << c.line << ": " << c.name;
    }
    EXPECT_EQ(command::allowedLabelsText,
              "先勝 sensho, 友引 tomobiki, 先負 senbu, 仏滅 butsumetsu, 大安 taian, 赤口 shakko");
}

}  // namespace
