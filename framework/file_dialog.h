// CFileDialog: the system's open-file (or save-file) dialog.
#pragma once

#include "framework/wnd.h"

#include <commdlg.h>

#include <string>

class CFileDialog {
  public:
    // Lists every file (no filter list); `fileName` is the initial name, e.g. "*.wav".
    CFileDialog(BOOL openFileDialog, const std::string& defaultExtension, const std::string& fileName,
                DWORD flags, CWnd* parent = nullptr);

    // IDOK when the user chose a file, IDCANCEL otherwise.
    INT_PTR DoModal();
    // The chosen file's full path, empty before a successful DoModal.
    [[nodiscard]] std::string GetPathName() const { return path_; }

    OPENFILENAMEA m_ofn{};

  private:
    BOOL open_;
    std::string defaultExtension_;
    std::string path_;
    char buffer_[MAX_PATH * 4] = {};
};
