#include "png_file.hpp"

#include <windows.h>
#include <gdiplus.h>

#include <vector>

#include "support/temporary_names.hpp"
#include "support/windows_errors.hpp"
#include "support/windows_text.hpp"

using support::systemMessage;
using support::utf8FromWide;

namespace host {

namespace {

namespace gdip = Gdiplus::DllExports;

// GDI+ started for as long as it lives.
class GdiplusRun {
public:
    GdiplusRun()
    {
        const Gdiplus::GdiplusStartupInput input;
        started = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }
    GdiplusRun(const GdiplusRun&) = delete;
    GdiplusRun& operator=(const GdiplusRun&) = delete;
    ~GdiplusRun()
    {
        if (started) Gdiplus::GdiplusShutdown(token);
    }
    bool ok() const { return started; }

private:
    ULONG_PTR token = 0;
    bool started = false;
};

std::optional<CLSID> pngEncoder()
{
    UINT count = 0, bytes = 0;
    if (gdip::GdipGetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return std::nullopt;
    std::vector<unsigned char> storage(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(storage.data());
    if (gdip::GdipGetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) return std::nullopt;
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring_view(encoders[i].MimeType) == L"image/png") return encoders[i].Clsid;
    }
    return std::nullopt;
}

// The system's words for an error code, without the line end.
// A new empty file of a short name of its own in the folder of `path`, so
// that any name that fits the folder works; or nothing (GetLastError).
std::optional<std::wstring> reserveTemporary(const std::wstring& path)
{
    const auto separator = path.find_last_of(L"\\/:");
    const std::wstring folder = separator == std::wstring::npos ? L"" : path.substr(0, separator + 1);
    support::TemporaryNames names(folder + L".part-");
    for (int attempt = 0; attempt < support::TemporaryNames::attempts; ++attempt) {
        std::wstring name = names.next();
        const HANDLE file =
            CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return name;
        }
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return std::nullopt;
    }
    return std::nullopt;
}

// The picture into `path` (written afresh), or what went wrong.
std::optional<std::string> encode(const CalendarPicture& picture, const std::wstring& path)
{
    const GdiplusRun gdiplus;
    if (!gdiplus.ok()) return std::string("GDI+ did not start");
    const auto encoder = pngEncoder();
    if (!encoder) return std::string("GDI+ has no PNG encoder");
    Gdiplus::GpBitmap* bitmap = nullptr;
    // The bitmap's own rows, top-down, four bytes a pixel, the fourth unused.
    if (gdip::GdipCreateBitmapFromScan0(picture.width(), picture.height(), picture.width() * 4,
                                        PixelFormat32bppRGB,
                                        reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(picture.pixels())),
                                        &bitmap) != Gdiplus::Ok)
        return std::string("GDI+ could not take the picture");
    const Gdiplus::Status saved = gdip::GdipSaveImageToFile(bitmap, path.c_str(), &*encoder, nullptr);
    gdip::GdipDisposeImage(bitmap);
    if (saved != Gdiplus::Ok) return "GDI+ could not save the picture (status " + std::to_string(saved) + ")";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> writePng(const CalendarPicture& picture, const std::wstring& path)
{
    const std::string cannot = "cannot write " + utf8FromWide(path) + ": ";
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return cannot + "it is a folder";
    const auto temporary = reserveTemporary(path);
    if (!temporary) return cannot + systemMessage(GetLastError());
    if (auto problem = encode(picture, *temporary)) {
        DeleteFileW(temporary->c_str());
        return cannot + *problem;
    }
    if (!MoveFileExW(temporary->c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary->c_str());
        return cannot + systemMessage(error);
    }
    return std::nullopt;
}

}  // namespace host
