/*
 * Tests run the program options dialog modally, with a script inside its own loop, and check four
 * things: it shows the settings globals, it keeps dependent controls in step with their boxes, it
 * plays and browses sound files, and it writes the settings file only on OK. OptionsUnderTest
 * swaps the sound player for a recorder. Small helpers read control state or act as the user would
 * through window messages. The ProgramOptions fixture resets process state and saves the settings
 * file's bytes before each test, then writes them back and resets again after, so a test may
 * change globals and the file freely. Globals are set before Run, because the dialog shows what
 * they hold when it opens.
 */
#include "app/program_options.h"
#include "state/app_state.h"
#include "state/settings_file.h"
#include "resources/resource_ids.h"
#include "solver/solver_state.h"
#include "tests/support/process_state.h"
#include "tests/support/script_runner.h"
#include "tests/support/test_window.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The options dialog with its sound playing recorded, so tests can compare the paths it would
// play.
class OptionsUnderTest : public ScriptRunner<CProgramOptions> {
  public:
    OptionsUnderTest()
    {
        // Each path handed to playSound is appended to `played`, in order, in place of being
        // played.
        playSound = [this](const std::string& path) { played.push_back(path); };
    }
    // Runs `body` once the dialog is up; the body ends the dialog itself.
    INT_PTR Run(std::function<void(OptionsUnderTest&, HWND)> body)
    {
        // Unlike MainDialog::RunScript, this script does not end the dialog after the body. A body
        // that neither calls EndDialog nor clicks a closing button leaves DoModal running.
        script = [body = std::move(body)](ScriptRunner<CProgramOptions>& runner) {
            auto& self = static_cast<OptionsUnderTest&>(runner);
            // The dialog manager shows a modal dialog only once its queue is empty.
            ::ShowWindow(self.GetSafeHwnd(), SW_SHOW);
            body(self, self.GetSafeHwnd());
        };
        // Returns the code the body ended the dialog with: IDOK or IDCANCEL in these tests.
        return DoModal();
    }
    std::vector<std::string> played;
};

bool Checked(HWND dialog, int id)
{
    // An indeterminate check box counts as unchecked here.
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}
bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}
int PlayTimeSelection(HWND dialog)
{
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected; the cases use -1 for "no
    // play time shown".
    return static_cast<int>(SendDlgItemMessageA(dialog, IDC_OPT_PLAY_TIME, CB_GETCURSEL, 0, 0));
}
int SpeedPosition(HWND dialog)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, IDC_OPT_SPEED, TBM_GETPOS, 0, 0));
}
std::string TextOf(HWND dialog, int id)
{
    // Longer texts are cut to 511 characters, which still holds any MAX_PATH file name.
    char text[512] = {};
    GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}
// A click of a button or check box as the user makes it: the control sends its notification.
void Click(HWND dialog, int id)
{
    // BM_CLICK makes the control toggle (for a check box) and send BN_CLICKED. SendMessage is
    // synchronous, so the dialog's handler has run by the time this returns.
    SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0);
}
// The user picks an item of the play-time list.
void ChoosePlayTime(HWND dialog, int index)
{
    const HWND list = GetDlgItem(dialog, IDC_OPT_PLAY_TIME);
    // CB_SETCURSEL raises no CBN_SELCHANGE, so the notification a user's pick would send is sent
    // by hand on the next line.
    SendMessageA(list, CB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_OPT_PLAY_TIME, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

std::string ReadFile(const std::string& path)
{
    // A missing file reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Every test starts from the start values and puts the settings file back as it was.
class ProgramOptions : public testing::Test {
  protected:
    void SetUp() override
    {
        // Reset before the snapshot, so every test starts from the start values whatever the
        // previous test left.
        ResetProcessState();
        saved_ = ReadFile(iniPath);
    }
    void TearDown() override
    {
        // Truncating and rewriting restores the exact bytes, so keys a test added or deleted are
        // undone as well.
        std::ofstream(iniPath, std::ios::binary | std::ios::trunc) << saved_;
        ResetProcessState();
    }
    std::string Stored(const char* section, const char* key) const
    {
        char value[256] = {};
        // "<missing>" comes back when the key is absent, which tells a key never written apart
        // from one written empty.
        GetPrivateProfileStringA(section, key, "<missing>", value, sizeof(value), iniPath.c_str());
        return value;
    }

    // The same file the dialog writes on OK, as the Stored checks below rely on.
    const std::string iniPath = CConfig().IniPath;

  private:
    std::string saved_;
};

TEST_F(ProgramOptions, ShowsTheSettingsGlobals)
{
    // shownSpeed and shownPlayTime are what the slider and list must show after the dialog
    // corrects the globals; -1 means no list item is selected.
    const struct {
        int speed;
        bool hint, tray, top, again;
        int playTime;
        bool sound;
        const char* file;
        bool special, recommendMove;
        int shownSpeed, shownPlayTime;
        const char* why;
    } cases[] = {
        {3, true, false, true, true, 6, false, "Corvanti.wav", true, true, 3, 6, "the start values"},
        {7, false, true, false, false, 6, true, "D:\\ding.wav", false, false, 7, 6, "every box flipped"},
        {10, true, true, true, true, 2, true, "x.wav", true, false, 10, 2, "a play-time limit"},
        {0, true, true, true, true, 9, true, "x.wav", true, true, 3, -1, "bad speed shows 3, bad time none"},
        {11, true, true, true, true, -1, true, "x.wav", true, true, 3, -1, "speed above 10 shows 3"},
    };
    for (const auto& c : cases) {
        PlaySpeed = c.speed;
        AlwaysHint = c.hint;
        MinimizeToTray = c.tray;
        AlwaysOnTop = c.top;
        AlwaysPlayAgain = c.again;
        PlayTime = c.playTime;
        PlaySoundOnStart = c.sound;
        SoundFile = c.file;
        showspecial = c.special;
        recommend = c.recommendMove;
        // A fresh dialog object for each case, because each Run ends its modal loop for good.
        OptionsUnderTest options;
        options.Run([&](OptionsUnderTest& self, HWND dialog) {
            EXPECT_EQ(Checked(dialog, IDC_OPT_ALWAYS_HINT), c.hint) << c.why;
            EXPECT_EQ(Checked(dialog, IDC_OPT_MINIMIZE_TO_TRAY), c.tray) << c.why;
            EXPECT_EQ(Checked(dialog, IDC_OPT_ALWAYS_ON_TOP), c.top) << c.why;
            EXPECT_EQ(Checked(dialog, IDC_OPT_ALWAYS_PLAY_AGAIN), c.again) << c.why;
            EXPECT_EQ(Checked(dialog, IDC_OPT_PLAY_SOUND_ON_START), c.sound) << c.why;
            EXPECT_EQ(Checked(dialog, IDC_OPT_SHOW_SPECIAL), c.special) << c.why;
            EXPECT_EQ(Checked(dialog, IDC_OPT_RECOMMEND), c.recommendMove) << c.why;
            EXPECT_EQ(TextOf(dialog, IDC_OPT_SOUND_FILE), c.file) << c.why;
            EXPECT_EQ(SpeedPosition(dialog), c.shownSpeed) << c.why;
            EXPECT_EQ(TextOf(dialog, IDC_OPT_SPEED_LABEL), SpeedLabel(c.shownSpeed)) << c.why;
            EXPECT_EQ(PlayTimeSelection(dialog), c.shownPlayTime) << c.why;
            // Dependent controls follow their boxes.
            EXPECT_EQ(Enabled(dialog, IDC_OPT_PLAY_TIME), c.again) << c.why;
            for (const int soundControl : {IDC_OPT_SOUND_FILE, IDC_OPT_PLAY_SOUND, IDC_OPT_BROWSE_SOUND})
                EXPECT_EQ(Enabled(dialog, soundControl), c.sound) << c.why;
            self.EndDialog(IDCANCEL);
        });
        // The correction reaches the global even though the dialog was cancelled: a speed of 0 or
        // 11 leaves PlaySpeed at 3.
        EXPECT_EQ(PlaySpeed, c.shownSpeed) << "a speed outside 1..10 becomes 3";
    }
}

// The list has seven items, and index 6 is Never Stop. Clearing Always play again disables the
// list and selects Never Stop; checking it again keeps that choice; picking a time checks the box
// again.
TEST_F(ProgramOptions, PlayTimeListFollowsAlwaysPlayAgain)
{
    PlayTime = 2;
    OptionsUnderTest options;
    options.Run([](OptionsUnderTest& self, HWND dialog) {
        EXPECT_EQ(PlayTimeSelection(dialog), 2);
        EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_OPT_PLAY_TIME, CB_GETCOUNT, 0, 0), 7);
        char item[32] = {};
        SendDlgItemMessageA(dialog, IDC_OPT_PLAY_TIME, CB_GETLBTEXT, 6, reinterpret_cast<LPARAM>(item));
        EXPECT_STREQ(item, "Never Stop");

        Click(dialog, IDC_OPT_ALWAYS_PLAY_AGAIN);
        EXPECT_FALSE(Checked(dialog, IDC_OPT_ALWAYS_PLAY_AGAIN));
        EXPECT_FALSE(Enabled(dialog, IDC_OPT_PLAY_TIME)) << "clearing disables the list";
        EXPECT_EQ(PlayTimeSelection(dialog), 6) << "and selects Never Stop";

        Click(dialog, IDC_OPT_ALWAYS_PLAY_AGAIN);
        EXPECT_TRUE(Enabled(dialog, IDC_OPT_PLAY_TIME)) << "setting enables the list";
        EXPECT_EQ(PlayTimeSelection(dialog), 6) << "and keeps Never Stop";

        // Choosing a play time sets the box again.
        CheckDlgButton(dialog, IDC_OPT_ALWAYS_PLAY_AGAIN, BST_UNCHECKED);
        // The box was cleared without a notification, so only the list's selection-change handler
        // can check it again.
        ChoosePlayTime(dialog, 3);
        EXPECT_TRUE(Checked(dialog, IDC_OPT_ALWAYS_PLAY_AGAIN));
        EXPECT_EQ(PlayTimeSelection(dialog), 3);
        self.EndDialog(IDCANCEL);
    });
}

TEST_F(ProgramOptions, SoundControlsFollowPlaySoundOnStartup)
{
    OptionsUnderTest options;
    options.Run([](OptionsUnderTest& self, HWND dialog) {
        // Each click toggles the box from its start value, which is off, so the controls go
        // enabled, then disabled, then enabled.
        for (const bool expected : {true, false, true}) {
            Click(dialog, IDC_OPT_PLAY_SOUND_ON_START);
            for (const int id : {IDC_OPT_SOUND_FILE, IDC_OPT_PLAY_SOUND, IDC_OPT_BROWSE_SOUND})
                EXPECT_EQ(Enabled(dialog, id), expected) << id;
        }
        self.EndDialog(IDCANCEL);
    });
}

// An empty name plays nothing. A relative name is joined onto the program's folder with a
// backslash. A name with a drive letter is played unchanged.
TEST_F(ProgramOptions, PlayButtonPlaysTheNamedFile)
{
    const std::string folder = GetModuleDirectory();
    ASSERT_FALSE(folder.empty());
    const struct {
        const char* name;
        std::vector<std::string> played;
        const char* why;
    } cases[] = {
        {"", {}, "no name: nothing is played"},
        {"Corvanti.wav", {folder + "\\Corvanti.wav"}, "a relative name is beside the program"},
        {"sounds\\ding.wav", {folder + "\\sounds\\ding.wav"}, "with its folder"},
        {"E:\\media\\ding.wav", {"E:\\media\\ding.wav"}, "a name with a drive stands as it is"},
    };
    // Sound on start is set so that the Play button and the name box are enabled for the script.
    PlaySoundOnStart = true;
    for (const auto& c : cases) {
        OptionsUnderTest options;
        options.Run([&](OptionsUnderTest& self, HWND dialog) {
            SetDlgItemTextA(dialog, IDC_OPT_SOUND_FILE, c.name);
            Click(dialog, IDC_OPT_PLAY_SOUND);
            EXPECT_EQ(self.played, c.played) << c.why;
            self.EndDialog(IDCANCEL);
        });
        // The typed name is never confirmed with OK, so SoundFile keeps its start value.
        EXPECT_EQ(SoundFile, "Corvanti.wav") << "playing changes no setting";
    }
}

TEST_F(ProgramOptions, SliderNamesItsSpeedInTheGroupCaption)
{
    PlaySpeed = 6;
    OptionsUnderTest options;
    options.Run([](OptionsUnderTest& self, HWND dialog) {
        const HWND slider = GetDlgItem(dialog, IDC_OPT_SPEED);
        SetFocus(slider);
        // The right arrow moves the slider one step, from 6 to 7; the key-up that follows
        // completes the key press as a user would make it.
        SendMessageA(slider, WM_KEYDOWN, VK_RIGHT, 0); // the track bar moves and tells its parent
        SendMessageA(slider, WM_KEYUP, VK_RIGHT, 0);
        EXPECT_EQ(SpeedPosition(dialog), 7);
        // The caption must match these exact spaces, so any change to the label's padding fails
        // here.
        EXPECT_EQ(TextOf(dialog, IDC_OPT_SPEED_LABEL), "Play Speed        7  ");
        self.EndDialog(IDCANCEL);
    });
}

// Default fills every control with the start values but saves nothing. Cancel then leaves the file
// bytes, the globals and ForceNewSearch (still 0) as they were.
TEST_F(ProgramOptions, DefaultThenCancelChangesNothing)
{
    PlaySpeed = 8;
    AlwaysHint = false;
    MinimizeToTray = true;
    PlayTime = 1;
    SoundFile = "mine.wav";
    recommend = false;
    const std::string fileBefore = ReadFile(iniPath);
    OptionsUnderTest options;
    // The body closes the dialog by clicking Cancel, so Run returns IDCANCEL.
    const INT_PTR result = options.Run([](OptionsUnderTest&, HWND dialog) {
        Click(dialog, IDC_OPT_DEFAULT);
        // The defaults are shown ...
        EXPECT_TRUE(Checked(dialog, IDC_OPT_ALWAYS_HINT));
        EXPECT_FALSE(Checked(dialog, IDC_OPT_MINIMIZE_TO_TRAY));
        EXPECT_TRUE(Checked(dialog, IDC_OPT_ALWAYS_ON_TOP));
        EXPECT_TRUE(Checked(dialog, IDC_OPT_ALWAYS_PLAY_AGAIN));
        EXPECT_FALSE(Checked(dialog, IDC_OPT_PLAY_SOUND_ON_START));
        EXPECT_TRUE(Checked(dialog, IDC_OPT_SHOW_SPECIAL));
        EXPECT_TRUE(Checked(dialog, IDC_OPT_RECOMMEND));
        EXPECT_EQ(TextOf(dialog, IDC_OPT_SOUND_FILE), "Corvanti.wav");
        EXPECT_EQ(PlayTimeSelection(dialog), 6);
        EXPECT_EQ(SpeedPosition(dialog), 3);
        EXPECT_EQ(TextOf(dialog, IDC_OPT_SPEED_LABEL), SpeedLabel(3));
        EXPECT_TRUE(Enabled(dialog, IDC_OPT_PLAY_TIME));
        EXPECT_FALSE(Enabled(dialog, IDC_OPT_SOUND_FILE));
        // ... and Cancel keeps none of them.
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ReadFile(iniPath), fileBefore);
    EXPECT_EQ(PlaySpeed, 8);
    EXPECT_FALSE(AlwaysHint);
    EXPECT_TRUE(MinimizeToTray);
    EXPECT_EQ(PlayTime, 1);
    EXPECT_EQ(SoundFile, "mine.wav");
    EXPECT_FALSE(recommend);
    EXPECT_EQ(ForceNewSearch, 0);
}

// OK writes all ten keys even when nothing changed, sets ForceNewSearch to 1, and leaves the
// globals alone.
TEST_F(ProgramOptions, OkWritesAllTenValuesAndAsksForANewSearch)
{
    const struct {
        int playTime;
        bool flipEverything;
        // Index i holds the expected value for keys[i].
        const char* expected[10]; // in the file's order
        const char* why;
    } cases[] = {
        {6,
         false,
         {"3", "1", "0", "1", "1", "6", "0", "Corvanti.wav", "1", "1"},
         "no change still writes all"},
        {9, false, {"3", "1", "0", "1", "1", "-1", "0", "Corvanti.wav", "1", "1"}, "no selection saves -1"},
        {6, true, {"4", "0", "1", "0", "0", "6", "1", "Corvanti.wav", "0", "0"}, "every box flipped"},
    };
    const SettingKey keys[] = {setting_keys::PlaySpeed,        setting_keys::AlwaysHint,
                               setting_keys::MinimizeToTray,   setting_keys::AlwaysOnTop,
                               setting_keys::AlwaysPlayAgain,  setting_keys::PlayTime,
                               setting_keys::PlaySoundOnStart, setting_keys::SoundFile,
                               setting_keys::showspecial,      setting_keys::recommend};
    for (const auto& c : cases) {
        // Each case resets state, because the previous case's OK changed both the file and
        // ForceNewSearch.
        ResetProcessState();
        PlayTime = c.playTime;
        ForceNewSearch = 0;
        // The keys are deleted first, so every value found afterwards was written by this OK.
        for (const SettingKey& key : keys)
            WritePrivateProfileStringA(key.section, key.key, nullptr, iniPath.c_str());
        OptionsUnderTest options;
        const INT_PTR result = options.Run([&](OptionsUnderTest&, HWND dialog) {
            // Clearing Always play again selects Never Stop, so the flipped case still saves a
            // play time of 6. Setting the slider to 4 saves "4".
            if (c.flipEverything) {
                for (const int box : {IDC_OPT_ALWAYS_HINT, IDC_OPT_MINIMIZE_TO_TRAY, IDC_OPT_ALWAYS_ON_TOP,
                                      IDC_OPT_ALWAYS_PLAY_AGAIN, IDC_OPT_PLAY_SOUND_ON_START,
                                      IDC_OPT_SHOW_SPECIAL, IDC_OPT_RECOMMEND})
                    Click(dialog, box);
                // The slider is moved by message, and TRUE redraws it; the saved "4" shows that OK
                // takes the slider's current position.
                SendDlgItemMessageA(dialog, IDC_OPT_SPEED, TBM_SETPOS, TRUE, 4);
            }
            Click(dialog, IDOK);
        });
        EXPECT_EQ(result, IDOK) << c.why;
        EXPECT_EQ(ForceNewSearch, 1) << c.why;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Stored(keys[i].section, keys[i].key), c.expected[i]) << c.why << ": " << keys[i].key;
        EXPECT_EQ(PlayTime, c.playTime) << "the globals wait for the caller to read the file";
    }
}

// The user picks a file in the open-file dialog that the browse button shows.
std::string typedName;
// Runs on each 50 ms tick of the timer. It returns until a visible dialog-class window titled
// "Open" exists. Then it kills its own timer, types typedName into the name box and posts IDOK,
// which closes the file dialog and lets the browse click return.
void CALLBACK ChooseInFileDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND dialog = FindWindowA("#32770", "Open");
    if (dialog == nullptr || !IsWindowVisible(dialog))
        return;
    KillTimer(nullptr, timer);
    constexpr int kFileNameBox = 0x47C; // the name box of the new-style dialog
    SetDlgItemTextA(dialog, kFileNameBox, typedName.c_str());
    // Posted rather than sent, so the file dialog handles the OK in its own loop after this
    // callback has returned.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

TEST_F(ProgramOptions, BrowseShowsTheChosenFile)
{
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    typedName = self; // a file that exists
    PlaySoundOnStart = true;
    OptionsUnderTest options;
    options.Run([&](OptionsUnderTest& dialogObject, HWND dialog) {
        // A thread timer with no window is dispatched by whichever message loop runs on this
        // thread. Here that is the file dialog's modal loop, while Click is still blocked in the
        // browse handler.
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, &ChooseInFileDialog);
        Click(dialog, IDC_OPT_BROWSE_SOUND);
        // Also covers the case where the callback never found the file dialog and so never killed
        // the timer.
        KillTimer(nullptr, timer);
        EXPECT_EQ(TextOf(dialog, IDC_OPT_SOUND_FILE), std::string(self));
        // Both the name box and the dialog's SoundFileText hold the full path that was chosen.
        EXPECT_EQ(dialogObject.SoundFileText, std::string(self));
        dialogObject.EndDialog(IDCANCEL);
    });
}

} // namespace
