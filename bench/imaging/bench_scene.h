// The picture that the imaging benchmarks work on, and where they search and count in it: the
// same pixels and areas on every machine, in the native and in the Wine benchmark.
#pragma once

#include "imaging/image.h"

inline constexpr LONG kBenchSceneWidth = 860;
inline constexpr LONG kBenchSceneHeight = 760;
// The region of the template searches (inclusive), 430 x 380 pixels.
inline constexpr RECT kBenchSearchRegion{200, 150, 629, 529};
inline constexpr int kBenchTemplateCount = 17;
inline constexpr int kBenchCountAreas = 1600;

// Fills `scene` with an 860 x 760, 24-bit picture: cells of a board-like grid in six colours
// with a little noise, so counts and searches do real work.
void PaintBenchScene(CxImage& scene);
// Template i (0 to 16): a 17 x 17 rectangle (inclusive) of the scene inside the search region.
[[nodiscard]] RECT BenchTemplateRect(int i);
// Count area i (0 to 1599): the 40 x 40 grid of 25 x 25 areas (inclusive) that a board
// reading counts on.
[[nodiscard]] RECT BenchCountArea(int i);
