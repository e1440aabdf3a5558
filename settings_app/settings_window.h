// The settings program's one window: a control for every key of the table of settings keys, the
// colours, the days off, the live preview painted by the plug-in, Save and Close. The window
// carries the host's balloon mark, so that the plug-in's own timer ticks on it and repaints the
// preview (which sits at the client area's top left, where the host's content starts) as it
// repaints a balloon.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "file_storage.h"
#include "preview.h"
#include "settings_editor/settings_model.h"
#include "wide_text.h"
#include "windows_headers.h"

// The controls' identifiers. Save and Close are IDOK and IDCANCEL, so that Enter saves and Esc
// closes.
enum ControlId : int {
  kIdHolidays = 101,
  kIdWeekStart,
  kIdMonthShown,
  kIdMarkToday,
  kIdMarkMemoDates,
  kIdFirstSwatch = 200,  // + ColourKey
  kIdFirstDefaultColour = 220,
  kIdDaysOffList = 300,
  kIdDate,
  kIdNote,
  kIdAddDayOff,
  kIdChangeDayOff,
  kIdRemoveDayOff,
  kIdDayOffMessage,
  kIdPreviousMonth = 400,
  kIdNextMonth,
  kIdMonthCaption,
  kIdStatus = 500,
  kIdCalendarGroup = 600,
  kIdColoursGroup,
  kIdDaysOffGroup,
  kIdDateLabel,
  kIdNoteLabel,
  kIdFirstWordLabel = 1000,  // + the control's identifier
};

// The control of a key of words of the table (its index in kSettingsKeys): a check box or a list
// of the key's words; 0 when the program has none for it.
int ControlOfKey(int keyIndex);

class SettingsWindow {
 public:
  struct Options {
    std::wstring iniPath;  // full path
    std::wstring dllPath;  // the DLL the preview copies; empty: no preview
  };

  SettingsWindow() = default;
  ~SettingsWindow();
  SettingsWindow(const SettingsWindow&) = delete;
  SettingsWindow& operator=(const SettingsWindow&) = delete;

  // Opens the settings file and makes the window, still hidden; false with the reason (UTF-8).
  bool Create(const Options& options, std::string* error);
  HWND handle() const { return window_; }
  HWND control(int id) const { return GetDlgItem(window_, id); }

  // The message loop of the program: Tab, access keys, Enter and Esc go through
  // IsDialogMessage. Returns when the window is gone.
  int Run();
  // For a loop of another's own: handles the dialog keys of `message`; true when it did.
  bool HandleDialogKeys(MSG* message);

  // What the controls hold, and whether it differs from the file as saved.
  const settings_editor::EditedSettings& edited() const { return edited_; }
  bool unsaved() const { return !(edited_ == saved_); }
  const Preview& preview() const { return preview_; }
  // The month the preview shows.
  int previewYear() const { return year_; }
  int previewMonth() const { return month_; }

  // Saves; false when nothing was written (refused, failed, or the user said no).
  bool Save();

  // What asks the user (a message box by default): the answer is IDYES, IDNO, IDCANCEL or IDOK.
  std::function<int(const std::wstring& text, UINT type)> ask;
  // What picks a colour (the system's colour dialog by default): false when none was picked.
  std::function<bool(COLORREF* colour)> chooseColour;
  // Called after each paint of the preview that follows a change of the controls.
  std::function<void()> previewRepainted;

  // The class of the program's windows, by which a second instance finds the first.
  static const wchar_t* ClassName();
  // The title of the window for a settings file.
  static std::wstring TitleFor(const std::wstring& iniPath);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void MakeControls();
  HWND Make(const wchar_t* className, const wchar_t* text, DWORD style, int id);
  void Layout();
  void ApplyFont();
  void ShowSettings();
  void ShowDaysOff();
  void OnCommand(int id, int code, HWND from);
  void ChooseColour(int colour);
  void DayOffCommand(int id);
  void SetDayOffMessage(const std::wstring& text);
  void MoveMonth(int step);
  void Changed();
  void UpdatePreview();
  void UpdateStatus();
  bool AskToClose();
  void DrawSwatch(const DRAWITEMSTRUCT& item);
  int Scaled(int value) const { return MulDiv(value, dpi_, 96); }

  Options options_;
  HWND window_ = nullptr;
  int dpi_ = 96;
  win32_host::OwnedFont font_;
  std::unique_ptr<FileStorage> storage_;
  settings_editor::OpenedSettings opened_;
  settings_editor::EditedSettings saved_;
  settings_editor::EditedSettings edited_;
  Cp932Codec codec_;
  Preview preview_;
  std::string previewProblem_;
  int year_ = 0;
  int month_ = 0;
  int thisYear_ = 0;
  int thisMonth_ = 0;
  bool repaintPending_ = false;
  bool showing_ = false;
};
