/*
 * Writes a bug report as a text file into a reports folder under the program folder, plus a BMP
 * picture when a live window is given. SaveBugReport creates the folder and picks an unused
 * timestamped base name. It saves the picture first, so the text can name it, then writes the
 * text. The returned SavedReport holds only the paths that were actually written.
 * SaveWindowPicture copies the window's screen area into a memory bitmap and writes it out with
 * BMP headers it fills in itself.
 */
#include "supportlib/bug_report_file.h"

#include "framework/program_folder.h"
#include "imaging/gdi_handles.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

std::string WindowText(HWND window, bool className)
{
    char text[256] = {};
    const int length =
        className ? GetClassNameA(window, text, sizeof(text)) : GetWindowTextA(window, text, sizeof(text));
    // Text longer than 255 characters is cut to fit the buffer; a failed call returns 0 and gives
    // an empty string.
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

bool FileExists(const std::string& path)
{
    // Any attributes count as existing, so a folder with the report's name also makes that name
    // taken.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// "bugreport-YYYYMMDD-HHMMSS", with "-n" added while a report of that name exists.
std::string UnusedReportBase(const std::string& folder)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    char stamp[64];
    std::snprintf(stamp, sizeof(stamp), "bugreport-%04u%02u%02u-%02u%02u%02u", now.wYear, now.wMonth,
                  now.wDay, now.wHour, now.wMinute, now.wSecond);
    std::string base = folder + stamp;
    // Only the .txt name is checked; the picture takes the same base. Reports saved within the
    // same second get -1, -2 and so on.
    for (int n = 1; FileExists(base + ".txt") && n < 1000; ++n)
        base = folder + stamp + "-" + std::to_string(n);
    return base;
}

} // namespace

std::string ReportsFolder()
{
    const std::string folder = ProgramFolder();
    // An empty program folder gives an empty result, which SaveBugReport treats as nowhere to
    // write.
    return folder.empty() ? folder : folder + "reports\\";
}

SavedReport SaveBugReport(const std::string& folder, const std::string& sourceTag,
                          const std::string& description, HWND gameWindow, const SupportParams& params)
{
    SavedReport saved;
    // With no folder, both paths come back empty and nothing is touched on disk.
    if (folder.empty())
        return saved;
    CreateDirectoryA(folder.c_str(), nullptr); // fails harmlessly when it exists
    const std::string base = UnusedReportBase(folder);

    std::string windowLine = "none";
    if (gameWindow != nullptr && IsWindow(gameWindow)) {
        windowLine = "\"" + WindowText(gameWindow, false) + "\" (class " + WindowText(gameWindow, true) + ")";
        // The picture is saved before the text, so its path can go on the report's Picture line.
        if (SaveWindowPicture(gameWindow, base + ".bmp"))
            saved.picturePath = base + ".bmp";
    }

    // Binary mode writes the explicit CRLF line ends exactly as given.
    std::ofstream report(base + ".txt", std::ios::binary);
    report << "Product: " << (params.productVersion ? params.productVersion : "") << "\r\n"
           << "Source: " << sourceTag << "\r\n"
           << "Game window: " << windowLine << "\r\n"
           << "Picture: " << (saved.picturePath.empty() ? "none" : saved.picturePath) << "\r\n"
           << "\r\n"
           << description << "\r\n";
    report.close();
    // Checked after close, so a failed flush also counts; textPath stays empty then.
    if (report)
        saved.textPath = base + ".txt";
    return saved;
}

bool SaveWindowPicture(HWND window, const std::string& path)
{
    RECT area;
    if (!GetWindowRect(window, &area))
        return false;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // A window with no width or height gets no picture.
    if (width <= 0 || height <= 0)
        return false;

    // Copy what the screen shows of the window, then read it back as 24-bit rows.
    imaging_gdi::ScreenDc screen;
    imaging_gdi::MemoryDc memory(screen.Get());
    imaging_gdi::UniqueBitmap picture(CreateCompatibleBitmap(screen.Get(), width, height));
    if (!screen || !memory || !picture)
        return false;
    {
        imaging_gdi::Selection selection(memory.Get(), picture.Get());
        // The inner scope ends the selection before GetDIBits, which needs the bitmap not to be
        // selected into a device context.
        if (!selection.Selected() ||
            !BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), area.left, area.top, SRCCOPY))
            return false;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // bottom-up, as BMP files store rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // Each BMP row is padded to a multiple of four bytes: a width of 10 gives 30 bytes, rounded up
    // to 32.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    std::vector<unsigned char> pixels(stride * static_cast<std::size_t>(height));
    // Any count other than height means rows are missing, and no file is written.
    if (GetDIBits(memory.Get(), picture.Get(), 0, static_cast<UINT>(height), pixels.data(), &info,
                  DIB_RGB_COLORS) != height)
        return false;

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // Both headers plus the pixel data: 14 + 40 + 32 × height bytes for the width-10 example.
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
    info.bmiHeader.biSizeImage = static_cast<DWORD>(pixels.size());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(BITMAPINFOHEADER));
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    out.close();
    // The stream's state after close reports any failed write.
    return static_cast<bool>(out);
}
