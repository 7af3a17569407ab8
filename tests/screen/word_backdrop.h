// Backdrops for TemplateScene that carry words of our lettering: each word set on a black
// panel exactly where a screen text test reads it beside its template.
#pragma once

#include "imaging/image.h"
#include "screen/screen_texts.h"
#include "text_scene.h"

#include <string_view>

// Makes `picture` a 24-bit picture of `size` in `colour`.
void FillBackdrop(CxImage& picture, SIZE size, COLORREF colour);

// Sets `drawn` (letters of the test's section; '*' a letter it has no glyph for) on black in
// the rectangle that `test` reads beside the template hit `hit`.
void PaintTestWords(CxImage& picture, const ScreenTextReading& reading, POINT hit, std::string_view drawn);
