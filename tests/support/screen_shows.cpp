/*
 * Compares a window's own pixels with the desktop's pixels at the same place. ScreenShowsWindow
 * clips the window rectangle to the primary screen and reads both areas through PixelsOf into
 * 32-bit top-down buffers. It then compares them while ignoring each pixel's top byte. A window
 * lying wholly off the screen counts as shown, and a failed capture counts as not shown.
 */
#include "tests/support/screen_shows.h"

#include "imaging/gdi_handles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace testing_support {

namespace {

// The pixels of `width` x `height` from `source` at (x, y), as 32-bit top-down rows.
std::vector<std::uint32_t> PixelsOf(HDC source, int x, int y, int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so index 0 of the buffer is the top-left pixel of
    // the copied area.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const imaging_gdi::GdiObject<HBITMAP> section(
        CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (section.Get() == nullptr || bits == nullptr)
        return {};
    {
        // The inner scope ends the memory DC and selection wrappers before the section's bits are
        // read.
        const imaging_gdi::MemoryDc memory(source);
        const imaging_gdi::Selection selected(memory.Get(), section.Get());
        BitBlt(memory.Get(), 0, 0, width, height, source, x, y, SRCCOPY);
    }
    // BitBlt can be batched; the flush makes sure the section holds the copied pixels before
    // memcpy reads them.
    GdiFlush();
    std::memcpy(pixels.data(), bits, pixels.size() * sizeof(std::uint32_t));
    return pixels;
}

} // namespace

bool ScreenShowsWindow(HWND window)
{
    RECT r{};
    if (!IsWindow(window) || !GetWindowRect(window, &r))
        return false;
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT visible{};
    if (!IntersectRect(&visible, &r, &screen))
        return true; // nothing of it is on the screen
    const int width = visible.right - visible.left;
    const int height = visible.bottom - visible.top;
    const imaging_gdi::WindowDc own(window);
    const imaging_gdi::ScreenDc desktop;
    // A window DC's origin is the window's top-left corner, so the visible part is converted to
    // window coordinates; e.g. a window at screen x -50 clipped to screen x 0 is read from window
    // x 50.
    const auto drawn = PixelsOf(own.Get(), visible.left - r.left, visible.top - r.top, width, height);
    const auto shown = PixelsOf(desktop.Get(), visible.left, visible.top, width, height);
    // The unused fourth byte can differ between the two sources.
    return !drawn.empty() && drawn.size() == shown.size() &&
           std::equal(drawn.begin(), drawn.end(), shown.begin(),
                      [](std::uint32_t a, std::uint32_t b) { return ((a ^ b) & 0xFFFFFF) == 0; });
}

} // namespace testing_support
