// CProgramOptions: the modal "Program options" dialog in which the user edits the ten
// settings. It starts from the settings globals, keeps the dependent controls consistent
// (the sound controls follow "Play sound on startup", the play-time list follows "Always play
// again"), offers "Default", can play the chosen sound, and on OK writes the settings file and
// asks the solver for a fresh search. The globals themselves change only when the caller
// reads the file again after OK.
#pragma once

#include "framework/controls.h"
#include "framework/dialog.h"

#include <functional>
#include <string>

// The play-time list's items; the index is the PlayTime setting.
inline constexpr const char* kPlayTimeItems[] = {"1 hour",  "2 hour",  "4 hour",    "8 hour",
                                                 "16 hour", "24 hour", "Never Stop"};
inline constexpr int kPlayTimeNeverStop = 6;

class CProgramOptions : public CDialog {
  public:
    explicit CProgramOptions(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Settings globals into the members and controls, then the enabled states.
    void InitControls();
    // Writes the ten values of the controls to the settings file.
    void SaveSettings();

    // Control handlers.
    void OnDefault();
    void OnPlaySoundOnStartup();
    void OnPlaySound();
    void OnBrowseSound();
    void OnAlwaysPlayAgain();
    void OnSelchangePlayTime();
    void OnHScroll(UINT code, UINT position, HWND scrollBar);

    CButton BrowseSoundButton;
    CButton PlaySoundButton;
    CSliderCtrl SpeedSlider;
    CComboBox PlayTimeList;
    BOOL AlwaysOnTopBox = 0;
    BOOL AlwaysHintBox = 0;
    BOOL MinimizeToTrayBox = 0;
    BOOL AlwaysPlayAgainBox = 0;
    BOOL PlaySoundBox = 0;
    std::string SoundFileText;
    BOOL ShowSpecialBox = 0;
    BOOL RecommendBox = 0;

    // The icons of the play and browse buttons (the main dialog's 16 x 16 icons); the
    // dialog does not own them.
    HICON PlayButtonIcon = nullptr;
    HICON BrowseButtonIcon = nullptr;

    // Plays a sound file asynchronously; sndPlaySoundA unless a test records the path.
    std::function<void(const std::string& path)> playSound;

  protected:
    void DoDataExchange(CDataExchange* exchange) override;
    [[nodiscard]] const MessageMap* GetMessageMap() const override;

  private:
    // The speed group box's caption from the slider's position.
    void ShowSpeedLabel();
    void EnableControl(int controlId, BOOL enable);
};

// The caption of the speed group box for a slider position.
[[nodiscard]] std::string SpeedLabel(int position);
