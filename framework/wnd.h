// CWnd: a C++ object attached to one window. Controls of a dialog are attached by
// subclassing (SubclassDlgItem); windows the object makes itself (a dialog's) are attached
// as they are created, before their first message (CreationHook), so every message from
// WM_NCCREATE on, the first WM_SIZE included, reaches the object.
// Attaching is a link in the platform's subclass chain (SetWindowSubclass), so subclasses
// added later by others keep working when ours is removed.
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

    // Attaches this object to an existing window through the window's subclass chain; calls
    // PreSubclassWindow first. False when the window is missing, this object is attached or
    // another object is attached to the window.
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(int controlId, CWnd* parent);
    // Takes this object out of the window's subclass chain and returns the window.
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

    // While one lives, the next top-level window that this thread creates is attached to
    // `owner` before the window's first message (a computer-based-training hook sees the
    // window made, before WM_NCCREATE). Its own window is attached only once.
    class CreationHook {
      public:
        explicit CreationHook(CWnd& owner);
        ~CreationHook();
        CreationHook(const CreationHook&) = delete;
        CreationHook& operator=(const CreationHook&) = delete;
        // False when the hook could not be set: no window will be attached.
        [[nodiscard]] bool Active() const { return hook_ != nullptr; }

      private:
        static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
        HHOOK hook_ = nullptr;
        CWnd* owner_;
        CreationHook* outer_; // a hook of an enclosing creation on this thread
    };

    // Called for messages that a child control sends to its parent about itself
    // (WM_DRAWITEM): true when the child handled it.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  protected:
    // Called just before the window is subclassed into this object.
    virtual void PreSubclassWindow() {}
    // Our handlers, then the window's default processing for what they left.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Our side: child notifications, then the message tables. False when nothing handled it.
    virtual bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The window's own processing of a message: the rest of its subclass chain, then the
    // procedure of its class.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own processing of the message being handled now.
    LRESULT Default();
    // Detaches after the window's last message.
    virtual void OnWindowDestroyed() {}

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
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR subclassId, DWORD_PTR object);

    HWND window_ = nullptr;
    bool subclassed_ = false;
    CurrentMessage current_;
};
