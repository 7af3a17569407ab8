// CWnd: a C++ object attached to one window. Controls of a dialog are attached by
// subclassing (SubclassDlgItem); dialogs attach themselves as they are created (CDialog).
// Messages go through the class's message tables first; whatever no handler takes goes to
// the window's own default processing. Default() lets a handler run that processing itself.
#pragma once

#include "framework/message_map.h"

class CWnd : public CCmdTarget {
  public:
    CWnd() = default;
    ~CWnd() override; // gives the window back its own procedure if still attached
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    [[nodiscard]] HWND GetSafeHwnd() const { return window_; }
    // The framework object attached to a window by subclassing; null when none.
    [[nodiscard]] static CWnd* FromHandlePermanent(HWND window);

    // Attaches this object to an existing window by replacing its window procedure; calls
    // PreSubclassWindow first. False when the window is missing or this object is attached.
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(int controlId, CWnd* parent);
    // Restores the window's own procedure and returns the window.
    HWND UnsubclassWindow();

    // Window operations used by the dialogs and controls.
    BOOL EnableWindow(BOOL enable = TRUE);
    [[nodiscard]] BOOL IsWindowEnabled() const;
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    void GetClientRect(RECT* rect) const;
    [[nodiscard]] HWND GetDlgItem(int controlId) const;
    [[nodiscard]] DWORD GetStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add);
    // Virtual so that a test can watch which timers a window arms, and with what period.
    virtual UINT_PTR SetTimer(UINT_PTR timerId, UINT elapseMs);
    virtual BOOL KillTimer(UINT_PTR timerId);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Called for messages that a child control sends to its parent about itself
    // (WM_DRAWITEM): true when the child handled it.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  protected:
    // Called just before the window is subclassed into this object.
    virtual void PreSubclassWindow() {}
    // Our handlers, then the window's default processing for what they left.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Our side: child notifications, then the message tables. False when nothing handled it.
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The window's own processing of a message (the procedure that subclassing replaced).
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own processing of the message being handled now.
    LRESULT Default();
    // Detaches after the window's last message.
    virtual void OnWindowDestroyed() {}

    void AttachHandle(HWND window) { window_ = window; }
    void DetachHandle() { window_ = nullptr; }

    struct CurrentMessage {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    // Remembers the message being handled for Default() and puts the outer one back.
    class MessageScope {
      public:
        MessageScope(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam)
            : window_(window), outer_(window.current_)
        {
            window.current_ = {message, wParam, lParam};
        }
        ~MessageScope() { window_.current_ = outer_; }
        MessageScope(const MessageScope&) = delete;
        MessageScope& operator=(const MessageScope&) = delete;

      private:
        CWnd& window_;
        CurrentMessage outer_;
    };

  private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    WNDPROC previousProc_ = nullptr;
    CurrentMessage current_;
};
