/*
 * Paints the About box's two link texts in blue over their controls in the dialog's own font, and
 * turns the cursor into a hand over them. A left click passes the matching page address to
 * openPage. The first paint also gives the two notice statics a small font owned by noticeFont_
 * and fills in their fixed texts. Hit tests compare the screen cursor position with each link
 * control's screen rectangle, so the mouse message's own coordinates are never used.
 */
#include "app/about_dialog.h"

#include "app/web_pages.h"
#include "framework/paint_dc.h"
#include "resources/resource_ids.h"

namespace {
constexpr COLORREF kLinkBlue = 0xFF0000; // 0x00BBGGRR
} // namespace

const std::string& AboutLegalWarning()
{
    // Built once on the first call; the returned reference stays valid for the rest of the
    // program.
    static const std::string text =
        "Warning: this program is protected by copyright law. Unauthorised copying or distribution of "
        "it, or of any part of it, is prohibited.";
    return text;
}

const std::string& AboutTrademarkNotice()
{
    static const std::string text =
        "The names of the game sites named in this program are trademarks of their owners. They are "
        "used for identification only; Corvanti is not affiliated with them.";
    return text;
}

// openPage starts bound to OpenWebPage and may be replaced; the click handler skips the call when
// it is empty.
CAboutDlg::CAboutDlg(CWnd* parent)
    : CDialog(IDD_ABOUTBOX, parent), openPage([](const std::string& url) { OpenWebPage(url); })
{
}

const MessageMap* CAboutDlg::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnWmPaint<&CAboutDlg::OnPaint>(),             // void OnPaint()
        OnWmMouseMove<&CAboutDlg::OnMouseMove>(),     // void OnMouseMove(UINT keyFlags, POINT client)
        OnWmLButtonDown<&CAboutDlg::OnLButtonDown>(), // void OnLButtonDown(UINT keyFlags, POINT client)
    };
    // Chained to CDialog's map, so messages not listed here reach the base dialog.
    static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
    return &map;
}

void CAboutDlg::DrawLink(HDC dc, int controlId, const char* text) const
{
    RECT area{};
    const HWND control = GetDlgItem(controlId);
    ::GetWindowRect(control, &area);
    // Converts the rectangle's two corners from screen to dialog client coordinates, the space the
    // paint context draws in.
    MapWindowPoints(nullptr, GetSafeHwnd(), reinterpret_cast<POINT*>(&area), 2);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kLinkBlue);
    DrawTextA(dc, text, -1, &area, DT_CENTER);
}

void CAboutDlg::OnPaint()
{
    CPaintDC dc(this);
    if (dc.GetSafeHdc() != nullptr) {
        // The dialog's own font, so the links match the template's texts.
        const HFONT dialogFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
        imaging_gdi::Selection font(dc.GetSafeHdc(), dialogFont);
        DrawLink(dc.GetSafeHdc(), IDC_ABOUT_WEB_LINK, web_pages::kShownWebAddress);
        DrawLink(dc.GetSafeHdc(), IDC_ABOUT_MAIL_LINK, web_pages::kShownSupportMail);
    }
    // The notices get their small font once; it lives as long as this box.
    if (!noticeFont_) {
        // Height 11, average width 5, weight 200 and no face name; later paints find noticeFont_
        // set and skip this block.
        noticeFont_.Reset(CreateFontA(11, 5, 0, 0, 200, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr));
        for (const int notice : {IDC_ABOUT_WARNING, IDC_ABOUT_TRADEMARKS})
            ::SendMessageA(GetDlgItem(notice), WM_SETFONT, reinterpret_cast<WPARAM>(noticeFont_.Get()), TRUE);
        SetDlgItemTextA(GetSafeHwnd(), IDC_ABOUT_WARNING, AboutLegalWarning().c_str());
        SetDlgItemTextA(GetSafeHwnd(), IDC_ABOUT_TRADEMARKS, AboutTrademarkNotice().c_str());
    }
}

bool CAboutDlg::CursorOver(int controlId) const
{
    POINT cursor{};
    RECT area{};
    // A failed cursor or rectangle query counts as not over; both positions are in screen
    // coordinates.
    return GetCursorPos(&cursor) && ::GetWindowRect(GetDlgItem(controlId), &area) && PtInRect(&area, cursor);
}

void CAboutDlg::OnMouseMove(UINT, POINT)
{
    if (CursorOver(IDC_ABOUT_WEB_LINK) || CursorOver(IDC_ABOUT_MAIL_LINK))
        SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32649))); // IDC_HAND
    Default();
}

void CAboutDlg::OnLButtonDown(UINT, POINT)
{
    // The web link is tested first, so if both rectangles held the cursor the home page would win.
    if (CursorOver(IDC_ABOUT_WEB_LINK) && openPage)
        openPage(web_pages::kMakerHome);
    else if (CursorOver(IDC_ABOUT_MAIL_LINK) && openPage)
        openPage(web_pages::kMakerContact);
    Default();
}
