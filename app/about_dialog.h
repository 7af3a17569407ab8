// CAboutDlg: the About box. Besides its template it draws the maker's web address and
// support e-mail address as blue links over two hidden statics, shows the hand cursor over
// them, opens the maker's home or contact page on a click, and fills the two notices at
// the bottom in a small font.
#pragma once

#include "framework/dialog.h"
#include "imaging/gdi_handles.h"

#include <functional>
#include <string>

class CAboutDlg : public CDialog {
  public:
    explicit CAboutDlg(CWnd* parent = nullptr);

    // Opens a web page; OpenWebPage unless a test records the address.
    std::function<void(const std::string& url)> openPage;

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override;
    void OnPaint();
    void OnMouseMove(UINT keyFlags, POINT client);
    void OnLButtonDown(UINT keyFlags, POINT client);

  private:
    // Whether the cursor lies over the link area `controlId`.
    [[nodiscard]] bool CursorOver(int controlId) const;
    void DrawLink(HDC dc, int controlId, const char* text) const;

    imaging_gdi::UniqueFont noticeFont_; // used by the two notice statics while the box lives
};

// The fixed texts of the two notices.
[[nodiscard]] const std::string& AboutLegalWarning();
[[nodiscard]] const std::string& AboutTrademarkNotice();
