#include "png_file.hpp"

#include <windows.h>
#include <gdiplus.h>

#include <vector>

#include "support/windows_text.hpp"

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

// The picture into `path` (written afresh).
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
    if (saved != Gdiplus::Ok) return "could not write " + utf8FromWide(path) + " (GDI+ status " + std::to_string(saved) + ")";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> writePng(const CalendarPicture& picture, const std::wstring& path)
{
    const std::wstring temporary = path + L".part-" + std::to_wstring(GetCurrentProcessId());
    if (auto problem = encode(picture, temporary)) {
        DeleteFileW(temporary.c_str());
        return problem;
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        return "could not write " + utf8FromWide(path) + " (error " + std::to_string(error) + ")";
    }
    return std::nullopt;
}

}  // namespace host
