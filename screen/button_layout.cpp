#include "screen/button_layout.h"

ButtonRectList LayoutButtonRectsFrom(POINT anchor)
{
    ButtonRectList rects;
    rects.fill(NoButtonRect);
    const LONG x = anchor.x;
    const LONG y = anchor.y;
    rects[0] = {x + 35, y - 33, x + 162, y + 10};   // action-button screen
    rects[1] = {x - 48, y - 158, x + 44, y - 135};  // kind 1
    rects[2] = {x + 130, y - 56, x + 168, y - 28};  // kind 2: its close button
    rects[3] = {x - 18, y - 20, x + 23, y + 22};    // kind 3: the close mark itself
    rects[4] = {x + 42, y - 269, x + 104, y - 243}; // kind 4
    rects[5] = {x + 21, y - 16, x + 131, y + 16};   // continue
    rects[6] = {x - 17, y + 4, x + 39, y + 21};     // skip
    rects[7] = {x + 3, y - 14, x + 118, y + 15};    // end game
    rects[8] = {x + 19, y - 17, x + 130, y + 14};   // next
    rects[9] = {x + 462, y + 46, x + 538, y + 80};  // kind 9
    rects[10] = {x - 24, y - 21, x + 96, y + 24};   // kind 13
    rects[11] = rects[8];                           // level finished: the next button
    return rects;
}
