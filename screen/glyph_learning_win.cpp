#include "imaging/bmp_file.h"
#include "imaging/pixel_crc.h"
#include "screen/debug_log.h"
#include "screen/glyph_bitmap.h"
#include "screen/glyph_learning.h"
#include "screen/screen_state.h"
#include "screen/text_recog.h"

#include <cstdint>
#include <cstring>

std::string ProgramPath()
{
    // A longer path is cut (and then perhaps not terminated): learning mode is a developer's
    // tool, run from a short path.
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, strnlen(path, MAX_PATH));
}

void TextRecog::LearnGlyph(HBITMAP glyph, COLORREF background, const std::string& pathPrefix)
{
    std::uint32_t checksum = 0;
    BitmapCrc(glyph, &checksum);
    const int number = RegisterLearnedGlyph(checksum);
    if (number == 0)
        return; // stored before: neither stored nor logged again

    // Results ignored: the folder is the developer's to make.
    (void)SaveBitmapFile(glyph, LearnedGlyphPath(pathPrefix, number).c_str());

    const auto stream = GlyphStreamOfBitmap(glyph, background);
    if (!stream)
        return; // a paletted picture has no table line
    if (DebugLogFilePath.empty()) {
        const std::string program = ProgramPath();
        DebugLogFilePath = program.substr(0, program.find_last_of("\\/") + 1) + "tessaro_debug.log";
    }
    DebugLog("case 0x%x: return 'new lett %d' ; %s", static_cast<unsigned>(checksum), number,
             GlyphTemplateLine(*stream).c_str());
}
