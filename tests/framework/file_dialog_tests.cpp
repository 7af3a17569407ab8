#include "framework/file_dialog.h"
#include "framework/win_app.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the user does in the open-file dialog once it shows: types a name and presses OK, or
// cancels. Runs from a timer inside the dialog's own loop.
struct UserChoice {
    std::string typed; // empty: cancel
    bool sawDialog = false;
};
UserChoice* pendingChoice = nullptr;

void CALLBACK ActInFileDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND dialog = FindWindowA("#32770", "Open");
    if (dialog == nullptr || !IsWindowVisible(dialog) || pendingChoice == nullptr)
        return;
    KillTimer(nullptr, timer);
    pendingChoice->sawDialog = true;
    if (pendingChoice->typed.empty()) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    constexpr int kFileNameBox = 0x47C; // the name box of the new-style dialog
    SetDlgItemTextA(dialog, kFileNameBox, pendingChoice->typed.c_str());
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

INT_PTR RunFileDialog(CFileDialog& dialog, UserChoice& choice)
{
    pendingChoice = &choice;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &ActInFileDialog);
    const INT_PTR result = dialog.DoModal();
    KillTimer(nullptr, timer);
    pendingChoice = nullptr;
    return result;
}

TEST(FileDialog, ReturnsTheChosenFullPath)
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    CFileDialog dialog(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    UserChoice choice{self};
    EXPECT_EQ(RunFileDialog(dialog, choice), IDOK);
    EXPECT_TRUE(choice.sawDialog);
    EXPECT_EQ(dialog.GetPathName(), std::string(self));
}

TEST(FileDialog, CancelLeavesNoPath)
{
    CFileDialog dialog(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    UserChoice choice{};
    EXPECT_EQ(RunFileDialog(dialog, choice), IDCANCEL);
    EXPECT_TRUE(choice.sawDialog);
    EXPECT_EQ(dialog.GetPathName(), "");
}

} // namespace
