// The skinned test dialog: the four picture buttons and the preview area of the main dialog.
#pragma once

#define IDD_SKIN_TEST 910
#define IDC_SKIN_PREVIEW 1009
