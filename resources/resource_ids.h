// Resource identifiers shared by the resource script and the program's code.
// Plain #defines only: windres reads this file too.
#pragma once

// Icons
#define IDI_TESSARO 128

// The dialog skin (227 x 328 pixels)
#define IDB_SKIN 156

// Button faces, 106 x 32 pixels each: normal, hover, down, disabled
#define IDB_AUTOPLAY_NORMAL 150
#define IDB_AUTOPLAY_HOVER 151
#define IDB_AUTOPLAY_DOWN 152
#define IDB_AUTOPLAY_DISABLED 164
#define IDB_STOP_NORMAL 153
#define IDB_STOP_HOVER 154
#define IDB_STOP_DOWN 155
#define IDB_STOP_DISABLED 159
#define IDB_PLAYHINT_NORMAL 144
#define IDB_PLAYHINT_HOVER 145
#define IDB_PLAYHINT_DOWN 146
#define IDB_PLAYHINT_DISABLED 162
#define IDB_SHOWHINT_NORMAL 147
#define IDB_SHOWHINT_HOVER 148
#define IDB_SHOWHINT_DOWN 149
#define IDB_SHOWHINT_DISABLED 163
#define IDB_COLLAPSE_NORMAL 138
#define IDB_COLLAPSE_HOVER 139
#define IDB_COLLAPSE_DOWN 140
#define IDB_COLLAPSE_DISABLED 160
#define IDB_EXPAND_NORMAL 141
#define IDB_EXPAND_HOVER 142
#define IDB_EXPAND_DOWN 143
#define IDB_EXPAND_DISABLED 161

// Main dialog: its template, the preview control, and the options dialog's sound-button icons
#define IDD_MAIN_DIALOG 102
#define IDI_PLAY 133
#define IDI_BROWSE 134

// Board preview markers: the hint (23 x 23) and the three special-piece markers (20 x 20)
#define IDB_MARKER_HINT 158
#define IDB_MARKER_COLOUR_BLAST 165
#define IDB_MARKER_LINE_BLAST 193
#define IDB_MARKER_SQUARE_BLAST 194

// Options dialog
#define IDD_PROGRAM_OPTIONS 130
#define IDC_OPT_SHOW_SPECIAL 1012
#define IDC_OPT_RECOMMEND 1014
#define IDC_OPT_SPEED_LABEL 1001
#define IDC_OPT_PLAY_SOUND 1036
#define IDC_OPT_BROWSE_SOUND 1037
#define IDC_OPT_SOUND_FILE 1040
#define IDC_OPT_PLAY_TIME 1041
#define IDC_OPT_ALWAYS_PLAY_AGAIN 1042
#define IDC_OPT_ALWAYS_ON_TOP 1043
#define IDC_OPT_ALWAYS_HINT 1044
#define IDC_OPT_SPEED 1045
#define IDC_OPT_PLAY_SOUND_ON_START 1047
#define IDC_OPT_DEFAULT 1161
#define IDC_OPT_MINIMIZE_TO_TRAY 1263

// About box
#define IDD_ABOUTBOX 100
#define IDC_ABOUT_TRADEMARKS 999
#define IDC_ABOUT_WARNING 1000
#define IDC_ABOUT_WEB_LINK 1062
#define IDC_ABOUT_MAIL_LINK 1063

// Menu bar of the main dialog and the tray menu
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137
#define ID_OPTIONS_PROGRAM 32771
#define ID_OPTIONS_REQUEST_FEATURE 32772
#define ID_HELP_ABOUT 32774
#define ID_HELP_WEBSITE 32775
#define ID_HELP_BUG_REPORT 32777
#define ID_ROOMS_SOCIAL 32778
#define ID_ROOMS_PUBLISHER 32779
#define ID_HELP_INSTRUCTIONS 32781
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
