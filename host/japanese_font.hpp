#pragma once
// The font that a 32-bit host draws code page 932 text in: a face of the
// Shift_JIS character set, the first installed one of a list of
// preferences, found by enumerating the installed fonts. Asking GDI for a
// face by name is no test: an unknown name silently falls back to
// another font.

#include <windows.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace host {

// A face by its English name and by the name that Japanese Windows (and
// Wine under a Japanese code page) enumerates it under.
struct FaceNames {
    const wchar_t* english;
    const wchar_t* localised;
};

// The Windows UI fonts first, then the text fonts of Windows, then those
// that Debian installs for Wine.
inline constexpr FaceNames preferredJapaneseFaces[] = {
    {L"Yu Gothic UI", L"Yu Gothic UI"},
    {L"Meiryo UI", L"Meiryo UI"},
    {L"MS UI Gothic", L"MS UI Gothic"},
    {L"Yu Gothic", L"\u6E38\u30B4\u30B7\u30C3\u30AF"},                         // 游ゴシック
    {L"Meiryo", L"\u30E1\u30A4\u30EA\u30AA"},                                  // メイリオ
    {L"MS PGothic", L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF"},           // ＭＳ Ｐゴシック
    {L"IPAGothic", L"IPA\u30B4\u30B7\u30C3\u30AF"},                            // IPAゴシック
    {L"Noto Sans CJK JP", L"Noto Sans CJK JP"},
    {L"IPAPGothic", L"IPA P\u30B4\u30B7\u30C3\u30AF"},                         // IPA Pゴシック
};

// The face chosen: its entry in the list, and the name that the font
// enumeration gave it here (one of the entry's two).
struct JapaneseFace {
    FaceNames names;
    std::wstring enumeratedAs;
};

// The first face of `preferences` that is installed with the Shift_JIS
// character set, or a text that says none is.
std::variant<JapaneseFace, std::string> findJapaneseFace(std::span<const FaceNames> preferences = preferredJapaneseFaces);

// An HFONT, deleted with its owner.
class GdiFont {
public:
    explicit GdiFont(HFONT created) : font(created) {}
    GdiFont(GdiFont&& other) noexcept : font(std::exchange(other.font, nullptr)) {}
    GdiFont(const GdiFont&) = delete;
    GdiFont& operator=(const GdiFont&) = delete;
    GdiFont& operator=(GdiFont&&) = delete;
    ~GdiFont()
    {
        if (font != nullptr) DeleteObject(font);
    }
    HFONT handle() const { return font; }

private:
    HFONT font;
};

// The face at `pixels` (character height) and `weight`, in the Shift_JIS
// character set, checked to be that face and that set once selected; or
// what came out instead.
std::variant<GdiFont, std::string> createJapaneseFont(const JapaneseFace& face, int pixels, int weight);

// The English names of `preferences`, joined by ", ", for messages and help.
std::string faceList(std::span<const FaceNames> preferences = preferredJapaneseFaces);

}  // namespace host
