// Resource ids of the screen and button templates (BITMAP resources of templates.rc, drawn by
// tools/templates/make_templates.py). Plain macros: the resource compiler reads this file too.
#pragma once

// Searched on every pass for the browser's view size.
#define IDB_HOUSE_ICON 988

// Screens, in the order the location pass tests them.
#define IDB_MARKER_BAR 998
#define IDB_MARKER_BAR_TALL 997
#define IDB_MARKER_BAR_WIDE 996
#define IDB_PINK_PANEL 198
#define IDB_LILAC_PANEL 195
#define IDB_CLOSE_MARK 189
#define IDB_CLOSE_MARK_THIN 190
#define IDB_CURVED_PANEL 187
#define IDB_CONTINUE_GREEN 186
#define IDB_SKIP_STRIP 184
#define IDB_SKIP_STRIP_DARK 185
#define IDB_END_GAME_BAR 182
#define IDB_END_GAME_BAR_DARK 183
#define IDB_NEXT_STRIPES 180
#define IDB_NEXT_STRIPES_SHIFTED 181
#define IDB_WOODEN_CORNER 176
#define IDB_BOARD_SYMBOL 157
#define IDB_BOARD_HALVES 191
#define IDB_ACTION_GLOSS 171
#define IDB_ACTION_GLOSS_SMALL 179
#define IDB_YELLOW_BAR 173
#define IDB_YELLOW_BAR_SHORT 174

// Buttons of the pop-up screens, searched inside their button rectangles.
#define IDB_PINK_PANEL_BUTTON 199
#define IDB_LILAC_PANEL_CLOSE 196
#define IDB_LILAC_PANEL_CLOSE_DARK 197
#define IDB_CURVED_PANEL_BUTTON 188
#define IDB_WOODEN_PANEL_BUTTON 177
#define IDB_WOODEN_PANEL_BUTTON_DARK 178
