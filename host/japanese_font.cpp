#include "japanese_font.hpp"

#include <cwchar>
#include <set>

#include "support/windows_text.hpp"

using support::utf8FromWide;

namespace host {

namespace {

int CALLBACK collectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM families)
{
    if (font->lfCharSet == SHIFTJIS_CHARSET) reinterpret_cast<std::set<std::wstring>*>(families)->insert(font->lfFaceName);
    return 1;  // go on
}

// Every family name that the font enumeration lists for the Shift_JIS
// character set. The wide enumeration: the ANSI one cannot spell a
// localised name under a Western code page.
std::set<std::wstring> shiftJisFamilies()
{
    std::set<std::wstring> families;
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return families;
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    EnumFontFamiliesExW(dc, &wanted, collectFamily, reinterpret_cast<LPARAM>(&families), 0);
    DeleteDC(dc);
    return families;
}

bool isNamed(const FaceNames& names, std::wstring_view name)
{
    return name == names.english || name == names.localised;
}

}  // namespace

std::string faceList(std::span<const FaceNames> preferences)
{
    std::string list;
    for (const FaceNames& names : preferences) {
        if (!list.empty()) list += ", ";
        list += utf8FromWide(names.english);
    }
    return list;
}

std::variant<JapaneseFace, std::string> findJapaneseFace(std::span<const FaceNames> preferences)
{
    const std::set<std::wstring> families = shiftJisFamilies();
    for (const FaceNames& names : preferences) {
        for (const wchar_t* name : {names.english, names.localised}) {
            if (families.contains(name)) return JapaneseFace{names, name};
        }
    }
    return "no Japanese font of the Shift_JIS character set is installed; looked for " + faceList(preferences);
}

std::variant<GdiFont, std::string> createJapaneseFont(const JapaneseFace& face, int pixels, int weight)
{
    LOGFONTW wanted{};
    wanted.lfHeight = -pixels;
    wanted.lfWeight = weight;
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    wanted.lfOutPrecision = OUT_TT_PRECIS;
    wanted.lfQuality = ANTIALIASED_QUALITY;  // the same pixels whatever the user's smoothing setting
    face.enumeratedAs.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    GdiFont font(CreateFontIndirectW(&wanted));
    if (font.handle() == nullptr) return "the font " + utf8FromWide(face.names.english) + " could not be created";

    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return std::string("no device context to check the font in");
    const HGDIOBJ previous = SelectObject(dc, font.handle());
    wchar_t selectedFace[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, selectedFace);
    TEXTMETRICW metrics{};
    const bool measured = GetTextMetricsW(dc, &metrics) != 0;
    SelectObject(dc, previous);
    DeleteDC(dc);

    const std::wstring_view selected(selectedFace, wcsnlen(selectedFace, LF_FACESIZE));
    if (!isNamed(face.names, selected) || !measured || metrics.tmCharSet != SHIFTJIS_CHARSET)
        return "asked for " + utf8FromWide(face.names.english) + " in the Shift_JIS character set, got " +
               utf8FromWide(selected) + " in character set " + std::to_string(measured ? metrics.tmCharSet : -1);
    return font;
}

}  // namespace host
