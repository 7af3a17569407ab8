/*
 * Loads a cursor from another program's resources without running it and returns a copy the caller
 * owns; LoadHandCursor aims this at the help viewer in the Windows folder.
 */
#include "app/hand_cursor.h"

namespace {
constexpr UINT kHelpViewerHandCursor = 106;
}

HCURSOR CopyCursorFromResourceFile(const std::string& resourceFile, UINT cursorId)
{
    const HMODULE module = LoadLibraryExA(resourceFile.c_str(), nullptr,
                                          LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr)
        return nullptr;
    HCURSOR copy = nullptr;
    if (const HCURSOR shared = LoadCursorA(module, MAKEINTRESOURCEA(cursorId)))
        copy = static_cast<HCURSOR>(CopyIcon(shared));
    FreeLibrary(module);
    return copy;
}

HCURSOR LoadHandCursor()
{
    char folder[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
    // A result of MAX_PATH or more means the buffer was too short for the path.
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    return CopyCursorFromResourceFile(std::string(folder, length) + "\\winhlp32.exe", kHelpViewerHandCursor);
}
