// Owners of GDI handles, one type per way a handle is released. Each has exactly one owner:
// copying is deleted, moving hands the handle over.
#pragma once

#include "imaging/win_types.h"

#include <utility>

namespace imaging_gdi {

// A pen, brush, font or bitmap, released with DeleteObject unless handed on.
template <typename Handle> class GdiObject {
  public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {}
    ~GdiObject() { Reset(); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    GdiObject(GdiObject&& other) noexcept : handle_(other.Release()) {}
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }

    [[nodiscard]] Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // Deletes the held object and takes `handle` (may be null).
    void Reset(Handle handle = nullptr)
    {
        if (handle_ != nullptr && handle_ != handle)
            DeleteObject(handle_);
        handle_ = handle;
    }
    // Gives up ownership (the caller now deletes it).
    [[nodiscard]] Handle Release() { return std::exchange(handle_, nullptr); }

  private:
    Handle handle_ = nullptr;
};

using UniqueBitmap = GdiObject<HBITMAP>;
using UniquePen = GdiObject<HPEN>;
using UniqueFont = GdiObject<HFONT>;
using UniqueBrush = GdiObject<HBRUSH>;

// A memory device context from CreateCompatibleDC, released with DeleteDC.
class MemoryDc {
  public:
    explicit MemoryDc(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {}
    ~MemoryDc()
    {
        if (dc_ != nullptr)
            DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    MemoryDc(MemoryDc&& other) noexcept : dc_(std::exchange(other.dc_, nullptr)) {}
    MemoryDc& operator=(MemoryDc&& other) noexcept
    {
        std::swap(dc_, other.dc_);
        return *this;
    }

    [[nodiscard]] HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    HDC dc_;
};

// A device context released with ReleaseDC; the kinds below differ only in the call that makes it.
class ReleasedDc {
  public:
    ~ReleasedDc()
    {
        if (dc_ != nullptr)
            ReleaseDC(window_, dc_);
    }
    ReleasedDc(const ReleasedDc&) = delete;
    ReleasedDc& operator=(const ReleasedDc&) = delete;
    ReleasedDc(ReleasedDc&& other) noexcept
        : window_(std::exchange(other.window_, nullptr)), dc_(std::exchange(other.dc_, nullptr))
    {
    }
    ReleasedDc& operator=(ReleasedDc&& other) noexcept
    {
        std::swap(window_, other.window_);
        std::swap(dc_, other.dc_);
        return *this;
    }

    [[nodiscard]] HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  protected:
    ReleasedDc(HWND window, HDC dc) : window_(window), dc_(dc) {}

  private:
    HWND window_;
    HDC dc_;
};

// GetWindowDC: the whole window including its frame (the screen for the desktop window).
class WindowDc : public ReleasedDc {
  public:
    explicit WindowDc(HWND window) : ReleasedDc(window, GetWindowDC(window)) {}
};

// GetDC: the window's client area (the screen for a null window).
class ClientDc : public ReleasedDc {
  public:
    explicit ClientDc(HWND window) : ReleasedDc(window, GetDC(window)) {}
};

// The screen's device context (GetDC of no window).
class ScreenDc : public ClientDc {
  public:
    ScreenDc() : ClientDc(nullptr) {}
};

// Selects an object into a device context and selects the previous one back when it ends, so
// a context never still holds an object that is about to be deleted.
class Selection {
  public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~Selection()
    {
        if (Selected())
            SelectObject(dc_, previous_);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    Selection(Selection&& other) noexcept : dc_(other.dc_), previous_(std::exchange(other.previous_, nullptr))
    {
    }
    Selection& operator=(Selection&&) = delete;

    // False when the object could not be selected.
    [[nodiscard]] bool Selected() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace imaging_gdi
