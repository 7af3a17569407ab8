#include "framework/file_dialog.h"

#include <commdlg.h>

#include <cstring>

CFileDialog::CFileDialog(BOOL openFileDialog, const std::string& defaultExtension,
                         const std::string& fileName, DWORD flags, CWnd* parent)
    : open_(openFileDialog), defaultExtension_(defaultExtension)
{
    // The name is cut to the buffer, never written past it.
    std::strncpy(buffer_, fileName.c_str(), sizeof(buffer_) - 1);
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
    m_ofn.lpstrFile = buffer_;
    m_ofn.nMaxFile = sizeof(buffer_);
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal()
{
    // The string lives in this object, so the pointer is set just before the call.
    m_ofn.lpstrDefExt = defaultExtension_.empty() ? nullptr : defaultExtension_.c_str();
    const BOOL chosen = open_ ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    if (!chosen)
        return IDCANCEL;
    path_ = buffer_;
    return IDOK;
}
