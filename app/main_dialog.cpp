/*
 * Sets up the main dialog when it opens and handles the window's own messages: system commands,
 * painting and the drag icon. OnInitDialog runs in a fixed order. It binds the icons and the
 * preview's sources, then loads the settings, which decide the z-order and the start-up sound. It
 * then sets the run flags, the tray record and the DPI layout, and last starts the monitor and
 * clock-start timers that drive everything afterwards. Minimising to the tray is split in two:
 * OnSysCommand arms a short timer, and that timer's branch hides the window.
 */
#include "app/main_dialog.h"

#include "state/app_state.h"
#include "state/settings_file.h"
#include "app/tray_icon.h"
#include "framework/paint_dc.h"
#include "resources/resource_ids.h"
#include "screen/screen_state.h"
#include "screen/screen_status.h"

#include <mmsystem.h>

#include <cstdlib>
#include <ctime>

namespace {

// Once this fires, OnClockStartTimer sets ClockEnabled, so the elapsed clock writes nothing during
// the first minute.
constexpr UINT kClockStartMs = 60000;
constexpr UINT kMinimizeToTrayMs = 100;

// The buttons in client pixels, each 106 x 32.
constexpr int kButtonWidth = 106;
constexpr int kButtonHeight = 32;
// Top-left corners of the four buttons. This gives two columns at x 5 and 114, a 3-pixel gap after
// the 106-pixel width, and two rows at y 235 and 269, a 2-pixel gap after the 32-pixel height.
struct ButtonPlace {
    int id;
    int x, y;
};
constexpr ButtonPlace kButtonPlaces[] = {
    {IDC_SHOWHINT, 5, 235},
    {IDC_PLAYHINT, 5, 269},
    {IDC_AUTOPLAY, 114, 235},
    {IDC_COLLAPSE, 114, 269},
};
// The preview's place on high-dpi screens, where the template's dialog units grow.
constexpr RECT kHighDpiPreview{8, 11, 8 + 220, 11 + 180};

HINSTANCE ProgramInstance()
{
    return GetModuleHandleA(nullptr);
}

// The 16 x 16 icon `id`, replacing (and destroying) the one held before: each dialog
// start loads them afresh, and the process keeps only the last.
void LoadSmallIcon(HICON& icon, UINT id)
{
    if (icon != nullptr)
        DestroyIcon(icon);
    icon = static_cast<HICON>(LoadImageA(ProgramInstance(), MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, 0));
}

// Zeroes the shared tray record first, so every field not set here stays zero. Clicks on the icon
// then come back as WM_TRAYNOTIFY with kTrayIconId. lstrcpynA cuts the tip to the field's size,
// terminator included.
void FillTrayIconData(HWND window, HICON icon)
{
    TrayIconData = NOTIFYICONDATAA{};
    TrayIconData.cbSize = sizeof(NOTIFYICONDATAA);
    TrayIconData.hWnd = window;
    TrayIconData.uID = kTrayIconId;
    TrayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    TrayIconData.uCallbackMessage = WM_TRAYNOTIFY;
    TrayIconData.hIcon = icon;
    lstrcpynA(TrayIconData.szTip, "Tessaro", sizeof TrayIconData.szTip);
}

} // namespace

CBaseTemplateDlg::CBaseTemplateDlg(CWnd* parent) : CSkinDialog(IDD_MAIN_DIALOG, IDB_SKIN, parent)
{
    // A shared icon of the module: the system owns it.
    Icon = LoadIconA(ProgramInstance(), MAKEINTRESOURCEA(IDI_TESSARO));
}

CBaseTemplateDlg::~CBaseTemplateDlg() = default;

void CBaseTemplateDlg::DoDataExchange(CDataExchange* exchange)
{
    CSkinDialog::DoDataExchange(exchange);
}

const MessageMap* CBaseTemplateDlg::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnWmSysCommand<&CBaseTemplateDlg::OnSysCommand>(),       // void OnSysCommand(UINT command, LPARAM)
        OnWmPaint<&CBaseTemplateDlg::OnPaint>(),                 // void OnPaint()
        OnWmQueryDragIcon<&CBaseTemplateDlg::OnQueryDragIcon>(), // HCURSOR OnQueryDragIcon()
        OnWmTimer<&CBaseTemplateDlg::OnTimer>(),                 // void OnTimer(UINT_PTR timerId)
        OnCommand<&CBaseTemplateDlg::OnAutoPlay>(IDC_AUTOPLAY),  // void OnAutoPlay()
        OnCommand<&CBaseTemplateDlg::OnShowHint>(IDC_SHOWHINT),  // void OnShowHint()
        OnCommand<&CBaseTemplateDlg::OnPlayHint>(IDC_PLAYHINT),  // void OnPlayHint()
    };
    static const MessageMap map = MakeMessageMap(MenuMessageMap(), entries);
    return &map;
}

void CBaseTemplateDlg::LoadSettings()
{
    LoadSettingsFromFile();
}

// Empty means no sound, and OnInitDialog plays only a non-empty path. It reads the settings
// globals, so it needs LoadSettings to have run.
std::string CBaseTemplateDlg::StartSoundPath()
{
    if (!PlaySoundOnStart || SoundFile.empty())
        return {};
    return MakeFullPath(GetModuleDirectory(), SoundFile);
}

BOOL CBaseTemplateDlg::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    const HWND window = GetSafeHwnd();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icon));
    Display.SubclassDlgItem(IDC_PREVIEW, this);
    // The preview keeps pointers to the global snapshots and a callback that reads three display
    // settings on every call. Settings reloaded later by OnOptions therefore take effect without
    // binding again.
    Display.SetSources(PreviewSources{&BoardSnapshot, &BoardSnapshotRect, &ButtonSnapshots[0], [] {
                                          return PreviewSettings{showspecial, recommend, AlwaysHint};
                                      }});
    LoadSmallIcon(BrowseIcon, IDI_BROWSE);
    LoadSmallIcon(PlayIcon, IDI_PLAY);
    InitEmptyScreenStatus();
    // The random click points inside their targets draw from this.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // This must come before the z-order and sound steps below, which read AlwaysOnTop,
    // PlaySoundOnStart and SoundFile.
    LoadSettings();

    if (AlwaysOnTop) {
        SetForegroundWindow(window);
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    } else {
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    if (const std::string sound = StartSoundPath(); !sound.empty())
        sndPlaySoundA(sound.c_str(), SND_ASYNC); // a sound that cannot play stays silent

    // StepDone starts true because the hint buttons and each auto-play round run only while it is
    // set.
    ClockEnabled = false;
    StepDone = true;
    SetText(TXT_GAMES, "Games: 0", TRUE);
    MainWindowHandle = window;
    FillTrayIconData(window, Icon);

    {
        imaging_gdi::ScreenDc screen;
        LayOutForDpi(GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY));
    }

    SetTimer(IDT_MONITOR, kMonitorPeriodMs);
    SetTimer(IDT_CLOCK_START, kClockStartMs);
    return TRUE;
}

// Buttons are always moved. The window grows only when the integer average DPI exceeds 96: 120 x
// 120 averages 120 and goes on, while 96 x 97 averages 96 and stops after the buttons.
void CBaseTemplateDlg::LayOutForDpi(int dpiX, int dpiY)
{
    for (const ButtonPlace& place : kButtonPlaces)
        MoveWindow(GetDlgItem(place.id), place.x, place.y, kButtonWidth, kButtonHeight, TRUE);

    // Only above 96 dpi does the skin need more room than the template gives it.
    if ((dpiX + dpiY) / 2 <= 96)
        return;
    // Only the skin bitmap's pixel size is needed, so it is freed at once. When HighDpiWindowSize
    // gives no size, the window and the preview keep theirs.
    CBitmap skin;
    skin.LoadBitmap(IDB_SKIN);
    BITMAP info{};
    skin.GetBitmap(&info);
    skin.DeleteObject();
    const std::optional<SIZE> size = HighDpiWindowSize(dpiX, dpiY, info.bmWidth, info.bmHeight);
    if (!size)
        return;
    MoveWindow(GetDlgItem(IDC_PREVIEW), kHighDpiPreview.left, kHighDpiPreview.top,
               kHighDpiPreview.right - kHighDpiPreview.left, kHighDpiPreview.bottom - kHighDpiPreview.top,
               TRUE);
    SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, size->cx, size->cy, SWP_NOMOVE | SWP_NOZORDER);
}

void CBaseTemplateDlg::OnSysCommand(UINT command, LPARAM)
{
    // The window minimises first; 100 ms later the timer hides it into the tray.
    if (command == SC_MINIMIZE && MinimizeToTray)
        SetTimer(IDT_MINIMIZE_TO_TRAY, kMinimizeToTrayMs);
    // The minimise, like every system command, still goes to the default handling, so the window
    // is minimised before the tray timer fires.
    Default();
}

void CBaseTemplateDlg::OnPaint()
{
    if (!IsIconic(GetSafeHwnd())) {
        CSkinDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    // The icon is centred in the minimised window: a 36-pixel-wide client with a 32-pixel icon
    // gives x = (36 - 32 + 1) / 2 = 2.
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT client{};
    GetClientRect(&client);
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc.GetSafeHdc(), x, y, Icon);
}

HCURSOR CBaseTemplateDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(Icon);
}
