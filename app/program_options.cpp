/*
 * Shows the settings globals in the options dialog, keeps dependent controls consistent while the
 * user edits them, and writes the file on OK. InitControls copies the globals into the bound
 * members and UpdateData(FALSE) pushes them to the controls. Each handler first calls
 * UpdateData(TRUE) to read the controls back before deciding. SaveSettings builds one
 * SettingsRecord from the controls, and OnOK then sets ForceNewSearch.
 */
#include "app/program_options.h"

#include "state/app_state.h"
#include "state/settings_file.h"
#include "framework/file_dialog.h"
#include "resources/resource_ids.h"
#include "solver/solver_state.h"

#include <mmsystem.h>

#include <cstdio>

namespace {
// The slider's range and the fallback for a stored speed outside it.
constexpr int kSpeedMin = 1;
constexpr int kSpeedMax = 10;
constexpr int kSpeedDefault = 3;
} // namespace

// For position 4 the label reads "Play Speed        4  ".
std::string SpeedLabel(int position)
{
    char text[64];
    std::snprintf(text, sizeof(text), "Play Speed        %d  ", position);
    return text;
}

CProgramOptions::CProgramOptions(CWnd* parent)
    : CDialog(IDD_PROGRAM_OPTIONS, parent),
      playSound([](const std::string& path) { sndPlaySoundA(path.c_str(), SND_ASYNC); })
{
}

const MessageMap* CProgramOptions::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnCommand<&CProgramOptions::OnDefault>(IDC_OPT_DEFAULT),                        // void OnDefault()
        OnCommand<&CProgramOptions::OnPlaySoundOnStartup>(IDC_OPT_PLAY_SOUND_ON_START), // void ()
        OnCommand<&CProgramOptions::OnPlaySound>(IDC_OPT_PLAY_SOUND),                   // void OnPlaySound()
        OnCommand<&CProgramOptions::OnBrowseSound>(IDC_OPT_BROWSE_SOUND),          // void OnBrowseSound()
        OnCommand<&CProgramOptions::OnAlwaysPlayAgain>(IDC_OPT_ALWAYS_PLAY_AGAIN), // void ()
        OnNotify<&CProgramOptions::OnSelchangePlayTime>(CBN_SELCHANGE, IDC_OPT_PLAY_TIME), // void ()
        OnWmHScroll<&CProgramOptions::OnHScroll>(), // void OnHScroll(UINT code, UINT position, HWND bar)
    };
    static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
    return &map;
}

void CProgramOptions::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_OPT_BROWSE_SOUND, BrowseSoundButton);
    DDX_Control(exchange, IDC_OPT_PLAY_SOUND, PlaySoundButton);
    DDX_Control(exchange, IDC_OPT_SPEED, SpeedSlider);
    DDX_Control(exchange, IDC_OPT_PLAY_TIME, PlayTimeList);
    DDX_Check(exchange, IDC_OPT_ALWAYS_ON_TOP, AlwaysOnTopBox);
    DDX_Check(exchange, IDC_OPT_ALWAYS_HINT, AlwaysHintBox);
    DDX_Check(exchange, IDC_OPT_MINIMIZE_TO_TRAY, MinimizeToTrayBox);
    DDX_Check(exchange, IDC_OPT_ALWAYS_PLAY_AGAIN, AlwaysPlayAgainBox);
    DDX_Check(exchange, IDC_OPT_PLAY_SOUND_ON_START, PlaySoundBox);
    DDX_Text(exchange, IDC_OPT_SOUND_FILE, SoundFileText);
    DDX_Check(exchange, IDC_OPT_SHOW_SPECIAL, ShowSpecialBox);
    DDX_Check(exchange, IDC_OPT_RECOMMEND, RecommendBox);
}

BOOL CProgramOptions::OnInitDialog()
{
    // The base call binds the controls through DoDataExchange, so the list and the slider can be
    // used below.
    CDialog::OnInitDialog();
    // The list's items, in the order of the PlayTime setting.
    if (PlayTimeList.GetCount() == 0)
        for (const char* item : kPlayTimeItems)
            PlayTimeList.AddString(item);
    SpeedSlider.SetRange(kSpeedMin, kSpeedMax, FALSE);
    SpeedSlider.SetTicFreq(1);
    BrowseSoundButton.SetIcon(BrowseButtonIcon);
    PlaySoundButton.SetIcon(PlayButtonIcon);
    // This comes last because it selects a list item and positions the slider, which need the
    // items and the range set above.
    InitControls();
    return TRUE;
}

void CProgramOptions::InitControls()
{
    AlwaysHintBox = AlwaysHint;
    MinimizeToTrayBox = MinimizeToTray;
    AlwaysOnTopBox = AlwaysOnTop;
    AlwaysPlayAgainBox = AlwaysPlayAgain;
    PlaySoundBox = PlaySoundOnStart;
    SoundFileText = SoundFile;
    ShowSpecialBox = showspecial;
    RecommendBox = recommend;
    PlayTimeList.SetCurSel(PlayTime); // a stored choice outside the list shows no selection

    // A stored speed such as 0 or 12 becomes 3 in the global itself, before the slider shows it.
    if (PlaySpeed < kSpeedMin || PlaySpeed > kSpeedMax)
        PlaySpeed = kSpeedDefault;
    SpeedSlider.SetPos(PlaySpeed);
    ShowSpeedLabel();

    UpdateData(FALSE);
    // Running both handlers once makes the enabled state of the sound and play-time controls match
    // the boxes just written. At this point OnAlwaysPlayAgain sees no change, so the list
    // selection stays.
    OnPlaySoundOnStartup();
    OnAlwaysPlayAgain();
}

void CProgramOptions::ShowSpeedLabel()
{
    // The caption is kept for the program's life, as the group box may read it at any time.
    static std::string label;
    label = SpeedLabel(SpeedSlider.GetPos());
    SetDlgItemTextA(GetSafeHwnd(), IDC_OPT_SPEED_LABEL, label.c_str());
}

void CProgramOptions::EnableControl(int controlId, BOOL enable)
{
    ::EnableWindow(GetDlgItem(controlId), enable);
}

// The position comes from the slider itself, so the message's arguments are unused.
void CProgramOptions::OnHScroll(UINT, UINT, HWND)
{
    ShowSpeedLabel();
    Default();
}

void CProgramOptions::OnPlaySoundOnStartup()
{
    UpdateData(TRUE);
    EnableControl(IDC_OPT_SOUND_FILE, PlaySoundBox);
    EnableControl(IDC_OPT_PLAY_SOUND, PlaySoundBox);
    EnableControl(IDC_OPT_BROWSE_SOUND, PlaySoundBox);
}

void CProgramOptions::OnAlwaysPlayAgain()
{
    // Taken before UpdateData, so the test compares the box before and after the click. Unchecking
    // it moves the list to never-stop and disables the list.
    const BOOL wasSet = AlwaysPlayAgainBox;
    UpdateData(TRUE);
    EnableControl(IDC_OPT_PLAY_TIME, AlwaysPlayAgainBox);
    // Without playing again a time limit means nothing: the run ends with the game.
    if (wasSet && !AlwaysPlayAgainBox)
        PlayTimeList.SetCurSel(kPlayTimeNeverStop);
}

void CProgramOptions::OnSelchangePlayTime()
{
    // Reading first keeps the user's other unsaved edits when UpdateData(FALSE) writes every
    // control back.
    UpdateData(TRUE);
    AlwaysPlayAgainBox = 1; // a time limit plays on until the time is up
    UpdateData(FALSE);
}

void CProgramOptions::OnPlaySound()
{
    UpdateData(TRUE);
    if (SoundFileText.empty())
        return;
    // The name goes through MakeFullPath with the program's directory before playing.
    if (playSound)
        playSound(MakeFullPath(GetModuleDirectory(), SoundFileText));
}

void CProgramOptions::OnBrowseSound()
{
    CFileDialog dialog(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dialog.DoModal() != IDOK)
        return;
    // Cancel leaves the name unchanged; a chosen path goes both into the member and straight into
    // the edit field.
    SoundFileText = dialog.GetPathName();
    SetDlgItemTextA(GetSafeHwnd(), IDC_OPT_SOUND_FILE, SoundFileText.c_str());
}

void CProgramOptions::OnDefault()
{
    // Only the controls are reset; the globals and the file change only on OK.
    AlwaysHintBox = 1;
    MinimizeToTrayBox = 0;
    AlwaysOnTopBox = 1;
    AlwaysPlayAgainBox = 1;
    PlayTimeList.SetCurSel(kPlayTimeNeverStop);
    PlaySoundBox = 0;
    SoundFileText = "Corvanti.wav";
    SpeedSlider.SetPos(kSpeedDefault);
    ShowSpecialBox = 1;
    RecommendBox = 1;
    // Setting the slider in code sends no scroll message, so the label is refreshed here.
    ShowSpeedLabel();
    UpdateData(FALSE);
    OnPlaySoundOnStartup();
    OnAlwaysPlayAgain();
}

void CProgramOptions::SaveSettings()
{
    // The controls are read first; each check box is stored as 0 or 1.
    UpdateData(TRUE);
    SettingsRecord values;
    values.PlaySpeed = SpeedSlider.GetPos();
    values.AlwaysHint = AlwaysHintBox ? 1 : 0;
    values.MinimizeToTray = MinimizeToTrayBox ? 1 : 0;
    values.AlwaysOnTop = AlwaysOnTopBox ? 1 : 0;
    values.AlwaysPlayAgain = AlwaysPlayAgainBox ? 1 : 0;
    values.PlayTime = PlayTimeList.GetCurSel(); // -1 when nothing is selected
    values.PlaySoundOnStart = PlaySoundBox ? 1 : 0;
    values.SoundFile = SoundFileText;
    values.showspecial = ShowSpecialBox ? 1 : 0;
    values.recommend = RecommendBox ? 1 : 0;
    SaveSettingsToFile(values);
}

void CProgramOptions::OnOK()
{
    // This writes the file only; the main dialog's OnOptions reloads the globals once DoModal
    // returns IDOK.
    SaveSettings();
    ForceNewSearch = 1; // the solver's next request searches again with the new settings
    CDialog::OnOK();
}
