// The skinned dialog under test, laid out as the main dialog lays itself out: 227 x 328 client
// pixels at a known screen place, the four buttons at their pixel rectangles.
#pragma once

#include "app/skin_dialog.h"
#include "resources/resource_ids.h"
#include "skin_test_ids.h"
#include "tests/support/script_runner.h"
#include "tests/support/test_window.h"

#include <functional>

class SkinTestDialog : public ScriptRunner<CSkinDialog> {
  public:
    SkinTestDialog() : ScriptRunner<CSkinDialog>(IDD_SKIN_TEST, IDB_SKIN) {}

    static constexpr POINT kOrigin{200, 100}; // screen position of the client area
    static constexpr int kWidth = 227;
    static constexpr int kHeight = 328;
    int autoPlayClicks = 0;

    // Runs `body` inside the dialog's modal loop after the layout, then ends the dialog.
    void RunLaidOut(std::function<void(SkinTestDialog&)> body)
    {
        script = [body = std::move(body)](ScriptRunner<CSkinDialog>& runner) {
            auto& self = static_cast<SkinTestDialog&>(runner);
            self.LayOut();
            body(self);
            self.EndDialog(IDOK);
        };
        DoModal();
    }

    void LayOut()
    {
        MoveWindow(GetSafeHwnd(), kOrigin.x, kOrigin.y, kWidth, kHeight, TRUE);
        const struct {
            int id, x, y;
        } buttons[] = {{IDC_SHOWHINT, 5, 235},
                       {IDC_PLAYHINT, 5, 269},
                       {IDC_AUTOPLAY, 114, 235},
                       {IDC_COLLAPSE, 114, 269}};
        for (const auto& b : buttons)
            MoveWindow(GetDlgItem(b.id), b.x, b.y, 106, 32, TRUE);
        UpdateWindow();
        testing_support::PumpPending();
    }

    // Paints everything that is invalid now.
    void PaintNow()
    {
        RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        testing_support::PumpPending();
    }

  protected:
    [[nodiscard]] const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            OnCommand<&SkinTestDialog::OnAutoPlay>(IDC_AUTOPLAY), // void OnAutoPlay()
        };
        static const MessageMap map = MakeMessageMap(ScriptRunner<CSkinDialog>::GetMessageMap(), entries);
        return &map;
    }

  private:
    void OnAutoPlay() { ++autoPlayClicks; }
};
