// Ids of the test dialog and menu (kept away from the program's own resource ids).
#pragma once

#define IDD_FRAMEWORK_TEST 901
#define IDM_FRAMEWORK_TEST 902
#define IDC_TEST_CHECK 1101
#define IDC_TEST_EDIT 1102
#define IDC_TEST_COMBO 1103
#define IDC_TEST_SLIDER 1104
#define IDC_TEST_BUTTON 1105
#define IDC_TEST_OWNERDRAW 1106
#define IDM_TEST_FIRST 1201
#define IDM_TEST_SECOND 1202
