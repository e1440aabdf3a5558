/*
 * Runs the editor's one window: it shows the settings in controls, takes the user's changes and
 * saves them. Two copies of the settings carry the state: saved_ is what the file held when last
 * read or saved, edited_ is what the controls show, and a save writes the difference between them.
 * A handler in OnCommand alters edited_ and calls Changed, which fills the controls again and
 * passes the result to the preview. Create must succeed before Run, which pumps messages until the
 * window is gone.
 */
#include "settings_window.h"

#include <commdlg.h>

#include <algorithm>
#include <cwchar>

#include "balloon_window.h"
#include "ui_text.h"
#include "window_layout.h"
#include "word_controls.h"

namespace {

using settings_editor::EditedSettings;

constexpr wchar_t kClassName[] = L"MEQ_QWA_settings";

// The result holds at most 4095 characters; a longer one makes swprintf fail and gives an empty
// string. A format with a single place for text leaves `b` unused.
std::wstring Format(const wchar_t* format, const std::wstring& a, const std::wstring& b = L"") {
  std::wstring out(4096, L'\0');
  const int length = std::swprintf(out.data(), out.size(), format, a.c_str(), b.c_str());
  out.resize(length < 0 ? 0 : static_cast<size_t>(length));
  return out;
}

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // The extra character is room for the terminating null that GetWindowTextW writes; the last
  // resize drops it.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

}  // namespace

// Gives 0 for a key that no word control edits.
int ControlOfKey(int keyIndex) {
  for (const WordControl& entry : kWordControls) {
    if (KeyIndexOf(entry.key) == keyIndex)
      return entry.id;
  }
  return 0;
}

const wchar_t* SettingsWindow::ClassName() {
  return kClassName;
}

// BringToFront in main.cpp finds a running instance by the class name and this very text, so the
// window must keep the title it was created with.
std::wstring SettingsWindow::TitleFor(const std::wstring& iniPath) {
  return std::wstring(UiText(Text::kTitle)) + L" - " + iniPath;
}

// Destroying the window here, before the members go, lets its last messages still reach a whole
// object, and ends the plug-in's timer before the preview unloads the DLL.
SettingsWindow::~SettingsWindow() {
  if (window_ != nullptr)
    DestroyWindow(window_);
}

// Fails only when the settings cannot be opened or the window cannot be made. A preview that does
// not start is no failure: its reason is kept for WM_PAINT to show, and the settings can still be
// edited.
bool SettingsWindow::Create(const Options& options, std::string* error) {
  options_ = options;
  storage_ = std::make_unique<FileStorage>(options.iniPath);
  if (!settings_editor::OpenSettings(storage_.get(), &opened_, error))
    return false;
  saved_ = settings_editor::ReadEditedSettings(opened_.bytes, codec_);
  edited_ = saved_;

  SYSTEMTIME today;
  GetLocalTime(&today);
  thisYear_ = year_ = today.wYear;
  thisMonth_ = month_ = today.wMonth;

  // A handler that was set before Create is kept; the message box and the colour dialog are only
  // the defaults.
  if (!ask) {
    ask = [this](const std::wstring& text, UINT type) {
      return MessageBoxW(window_, text.c_str(), UiText(Text::kTitle), type);
    };
  }
  if (!chooseColour) {
    chooseColour = [this](COLORREF* colour) {
      // Static, so that the custom colours the user mixes are still there the next time the dialog
      // opens.
      static COLORREF custom[16] = {};
      CHOOSECOLORW choose = {};
      choose.lStructSize = sizeof choose;
      choose.hwndOwner = window_;
      choose.rgbResult = *colour;
      choose.lpCustColors = custom;
      choose.Flags = CC_RGBINIT | CC_FULLOPEN;
      if (!ChooseColorW(&choose))
        return false;
      *colour = choose.rgbResult;
      return true;
    };
  }

  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &SettingsWindow::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = nullptr;  // erased around the preview, see WM_ERASEBKGND
  windowClass.lpszClassName = kClassName;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  // The class may be there already from an earlier window of this process, and then it serves this
  // one too.
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    *error = SystemMessage(GetLastError());
    return false;
  }
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, TitleFor(options.iniPath).c_str(), style,
                  CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, nullptr, nullptr, instance, this);
  // The returned handle is not needed: Procedure stores it in window_ at WM_NCCREATE, and sets
  // window_ back to null at WM_NCDESTROY if creation fails after that.
  if (window_ == nullptr) {
    *error = SystemMessage(GetLastError());
    return false;
  }
  // The plug-in finds the window by the host's mark at its first paint and starts its timer on
  // it: the preview ticks as the balloon does.
  MarkAsBalloonWindow(window_);
  dpi_ = DpiOf(window_);
  MakeControls();
  ApplyFont();
  Layout();
  // The controls have to exist by now, since ShowSettings sends its messages to them.
  ShowSettings();

  if (options.dllPath.empty()) {
    previewProblem_ = Utf8FromWide(Format(UiText(Text::kNoPlugin), options.iniPath));
  } else if (!preview_.Start(options.dllPath, &previewProblem_)) {
    previewProblem_ = Utf8FromWide(Format(UiText(Text::kNoPreview), WideFromUtf8(previewProblem_)));
  } else {
    previewProblem_.clear();
  }
  UpdatePreview();
  return true;
}

void SettingsWindow::ShowSettings() {
  // While this is set OnCommand ignores what the controls report, so filling them is not taken for
  // a change by the user, which would call Changed and come back here.
  showing_ = true;
  for (const WordControl& entry : kWordControls) {
    const int index = KeyIndexOf(entry.key);
    if (index < 0)
      continue;
    const SettingsKey& key = kSettingsKeys[index];
    if (entry.checkBox) {
      // Of a check box's two words the first means off. Any value but the first shows as checked,
      // and OnCommand writes back the first or the second.
      const bool on = edited_.words[index] != key.words[0].value;
      SendMessageW(control(entry.id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
      continue;
    }
    for (int at = 0; at < key.wordCount; ++at) {
      // The position in the key's table is used as the position in the list, so the combo box must
      // hold its items in the table's order.
      if (key.words[at].value == edited_.words[index])
        SendMessageW(control(entry.id), CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    }
  }
  for (int colour = 0; colour < kColourKeyCount; ++colour) {
    // The button that returns a colour to its default can be pressed only while the user's own
    // colour is set.
    EnableWindow(control(kIdFirstDefaultColour + colour),
                 edited_.colours.Has(static_cast<ColourKey>(colour)));
    InvalidateRect(control(kIdFirstSwatch + colour), nullptr, FALSE);
  }
  ShowDaysOff();
  wchar_t caption[32];
  std::swprintf(caption, 32, UiText(Text::kMonthCaption), year_, month_);
  SetWindowTextW(control(kIdMonthCaption), caption);
  UpdateStatus();
  showing_ = false;
}

// Fills the list anew from edited_.daysOff, line for line, so that a list position is also an
// index into it. The selection stays at its position if that still exists: after the last of three
// lines is removed, position 2 is out of range and nothing is selected.
void SettingsWindow::ShowDaysOff() {
  HWND list = control(kIdDaysOffList);
  const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& line : edited_.daysOff)
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(line).c_str()));
  if (selected >= 0 && selected < static_cast<LRESULT>(edited_.daysOff.size()))
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void SettingsWindow::UpdateStatus() {
  SetWindowTextW(control(kIdStatus), unsaved() ? UiText(Text::kUnsaved) : UiText(Text::kSaved));
}

// Every handler that alters edited_ or the month shown ends here, so that the controls, the status
// line and the preview agree.
void SettingsWindow::Changed() {
  ShowSettings();
  UpdatePreview();
}

// The preview's settings file: the file as it would be saved. Away from this month, the month
// shown is the registered file's, so that ◀ ▶ can show any month; in this month both values
// show the same.
void SettingsWindow::UpdatePreview() {
  // Without a plug-in there is only the text about the problem to paint, so the whole window is
  // redrawn and no settings are written.
  if (!preview_.started()) {
    InvalidateRect(window_, nullptr, TRUE);
    return;
  }
  EditedSettings shown = edited_;
  const int monthKey = KeyIndexOf("month");
  if (monthKey >= 0 && (year_ != thisYear_ || month_ != thisMonth_))
    shown.words[monthKey] = static_cast<int32_t>(MonthShown::kRegisteredFile);
  std::string bytes;
  std::string failure;
  if (!settings_editor::EditSettings(opened_.bytes, settings_editor::ChangesBetween(saved_, shown),
                                     codec_, &bytes, &failure)) {
    // A note the file's encoding cannot hold: the preview shows the rest in UTF-8.
    shown.daysOff.clear();
    settings_editor::EditSettings("", settings_editor::ChangesBetween(EditedSettings{}, shown),
                                  codec_, &bytes, &failure);
  }
  // The sample memo is written and registered only when the month differs from the preview's. The
  // preview starts at year 0 and month 0, so the first call registers one too.
  if (preview_.year() != year_ || preview_.month() != month_)
    preview_.ShowMonth(year_, month_);
  preview_.WriteSettings(bytes);
  const RECT area = {0, 0, Preview::kWidth, Preview::kHeight};
  // Set before UpdateWindow, which runs WM_PAINT before it returns; the paint then knows that it
  // shows a change and not just a tick.
  repaintPending_ = true;
  InvalidateRect(window_, &area, FALSE);
  UpdateWindow(window_);
}

// Takes steps of one month: -1 from January 2027 gives month 0, which becomes December 2026.
void SettingsWindow::MoveMonth(int step) {
  month_ += step;
  if (month_ < 1) {
    month_ = 12;
    --year_;
  } else if (month_ > 12) {
    month_ = 1;
    ++year_;
  }
  // Keeps the year within the four digits that the memo's file name has for it.
  year_ = std::clamp(year_, 1, 9999);
  Changed();
}

void SettingsWindow::ChooseColour(int colour) {
  const ColourKey key = static_cast<ColourKey>(colour);
  // The dialog opens on the user's colour, or on the key's own when none is chosen. Cancelling it
  // leaves edited_ as it was.
  COLORREF picked = edited_.colours.Or(key, OwnColour(key));
  if (!chooseColour(&picked))
    return;
  // One bit for each colour key says that the user chose it: colour 3 sets the bit of value 8. The
  // mask below keeps the three colour bytes of the COLORREF.
  edited_.colours.chosen |= 1u << colour;
  edited_.colours.colour[colour] = picked & 0xFFFFFF;
  Changed();
}

void SettingsWindow::SetDayOffMessage(const std::wstring& text) {
  SetWindowTextW(control(kIdDayOffMessage), text.c_str());
}

// Removes the selected line, or checks the date and note fields and then adds a line or changes
// the selected one. Nothing is altered until the check has passed. With no selection LB_GETCURSEL
// gives -1: removing then does nothing, and changing adds a line instead.
void SettingsWindow::DayOffCommand(int id) {
  HWND list = control(kIdDaysOffList);
  const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (id == kIdRemoveDayOff) {
    if (selected >= 0 && selected < static_cast<LRESULT>(edited_.daysOff.size())) {
      edited_.daysOff.erase(edited_.daysOff.begin() + selected);
      SetDayOffMessage(L"");
      Changed();
    }
    return;
  }
  const std::string date = Utf8FromWide(WindowText(control(kIdDate)));
  const std::string note = Utf8FromWide(WindowText(control(kIdNote)));
  switch (settings_editor::CheckDayOff(date, note)) {
    case settings_editor::DayOffProblem::kNoDate:
      // Refused where it was written: the text stays, selected, for the user to mend.
      SetDayOffMessage(Format(UiText(Text::kNoDate), WideFromUtf8(date)));
      SetFocus(control(kIdDate));
      SendMessageW(control(kIdDate), EM_SETSEL, 0, -1);
      return;
    case settings_editor::DayOffProblem::kNoteCut:
      SetDayOffMessage(UiText(Text::kNoteCut));
      SetFocus(control(kIdNote));
      SendMessageW(control(kIdNote), EM_SETSEL, 0, -1);
      return;
    case settings_editor::DayOffProblem::kNone:
      break;
  }
  SetDayOffMessage(L"");
  const std::string line = settings_editor::DayOffLine(date, note);
  if (id == kIdChangeDayOff && selected >= 0 &&
      selected < static_cast<LRESULT>(edited_.daysOff.size())) {
    edited_.daysOff[static_cast<size_t>(selected)] = line;
  } else {
    edited_.daysOff.push_back(line);
    SendMessageW(list, LB_SETCURSEL, edited_.daysOff.size() - 1, 0);
  }
  Changed();
  // Selected again after Changed has refilled the list: the changed line, or the new one at the
  // end. A selection set by message sends no LBN_SELCHANGE, so the date and note fields keep what
  // the user typed.
  SendMessageW(list, LB_SETCURSEL,
               id == kIdChangeDayOff && selected >= 0 ? static_cast<WPARAM>(selected)
                                                      : edited_.daysOff.size() - 1,
               0);
}

// Takes the reports of all controls, and also the IDOK and IDCANCEL that the dialog keys Enter and
// Escape send. Word controls are looked up in their table first; the others are told apart by
// ranges of ids.
void SettingsWindow::OnCommand(int id, int code, HWND) {
  if (showing_)
    return;
  for (const WordControl& entry : kWordControls) {
    if (entry.id != id)
      continue;
    const int index = KeyIndexOf(entry.key);
    const SettingsKey& key = kSettingsKeys[index];
    if (entry.checkBox && code == BN_CLICKED) {
      const bool on = SendMessageW(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
      edited_.words[index] = key.words[on ? 1 : 0].value;
      Changed();
    } else if (!entry.checkBox && code == CBN_SELCHANGE) {
      const LRESULT item = SendMessageW(control(id), CB_GETCURSEL, 0, 0);
      // Negative when nothing is selected in the box; the setting then stays as it is.
      if (item >= 0) {
        // The value comes from the item's data and not from its position, so each item must carry
        // the value of its word.
        edited_.words[index] = static_cast<int32_t>(
            SendMessageW(control(id), CB_GETITEMDATA, static_cast<WPARAM>(item), 0));
        Changed();
      }
    }
    return;
  }
  if (id >= kIdFirstSwatch && id < kIdFirstSwatch + kColourKeyCount && code == BN_CLICKED) {
    // The swatches' ids follow one another in the order of the colour keys, so the distance from
    // the first is the key's number. The buttons for the defaults are numbered in the same way.
    ChooseColour(id - kIdFirstSwatch);
  } else if (id >= kIdFirstDefaultColour && id < kIdFirstDefaultColour + kColourKeyCount &&
             code == BN_CLICKED) {
    // Clearing the bit brings the default back; the zero leaves no trace of the former colour in
    // edited_.
    edited_.colours.chosen &= ~(1u << (id - kIdFirstDefaultColour));
    edited_.colours.colour[id - kIdFirstDefaultColour] = 0;
    // The button goes grey: the focus moves on to the colour itself.
    SetFocus(control(id - kIdFirstDefaultColour + kIdFirstSwatch));
    // Comes after the focus has moved: ShowSettings disables the button just pressed, and a
    // disabled control that had the focus would leave the keyboard without a target.
    Changed();
  } else if (id == kIdDaysOffList && code == LBN_SELCHANGE) {
    const LRESULT selected = SendMessageW(control(id), LB_GETCURSEL, 0, 0);
    // Copies the chosen line into the date and note fields, from where it can be changed or added
    // as another line.
    if (selected >= 0 && selected < static_cast<LRESULT>(edited_.daysOff.size())) {
      std::string date;
      std::string note;
      settings_editor::SplitDayOffLine(edited_.daysOff[static_cast<size_t>(selected)], &date,
                                       &note);
      SetWindowTextW(control(kIdDate), WideFromUtf8(date).c_str());
      SetWindowTextW(control(kIdNote), WideFromUtf8(note).c_str());
    }
  } else if ((id == kIdAddDayOff || id == kIdChangeDayOff || id == kIdRemoveDayOff) &&
             code == BN_CLICKED) {
    DayOffCommand(id);
  } else if (id == kIdPreviousMonth || id == kIdNextMonth) {
    MoveMonth(id == kIdPreviousMonth ? -1 : 1);
  } else if (id == IDOK) {
    Save();
  } else if (id == IDCANCEL) {
    if (AskToClose())
      DestroyWindow(window_);
  }
}

// Returns true only when the file has been written; after a refusal or an error edited_ is
// untouched and the user can try again. AskToClose relies on this to keep the window open when a
// save fails.
bool SettingsWindow::Save() {
  const settings_editor::SettingsChanges changes = settings_editor::ChangesBetween(saved_, edited_);
  std::string error;
  // The `false` makes the save stop when the file is no longer as it was opened. Only if the user
  // agrees is it repeated with `true`, with the same changes, taken before the first attempt.
  settings_editor::SaveOutcome outcome =
      settings_editor::SaveSettings(storage_.get(), changes, codec_, false, &opened_, &error);
  if (outcome == settings_editor::SaveOutcome::kChangedMeanwhile) {
    if (ask(Format(UiText(Text::kChangedMeanwhile), options_.iniPath), MB_YESNO | MB_ICONWARNING) !=
        IDYES)
      return false;
    outcome =
        settings_editor::SaveSettings(storage_.get(), changes, codec_, true, &opened_, &error);
  }
  if (outcome == settings_editor::SaveOutcome::kCannotEncode) {
    std::wstring text = WideFromUtf8(error);
    // The line breaks at the end would leave a gap where the text is set into the message.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
      text.pop_back();
    ask(Format(UiText(Text::kCannotEncode), options_.iniPath, text), MB_OK | MB_ICONERROR);
    return false;
  }
  if (outcome == settings_editor::SaveOutcome::kFailed) {
    ask(Format(UiText(Text::kCannotSave), options_.iniPath, WideFromUtf8(error)),
        MB_OK | MB_ICONERROR);
    return false;
  }
  // What the file holds now, another program's lines included.
  saved_ = settings_editor::ReadEditedSettings(opened_.bytes, codec_);
  // With both copies equal again nothing counts as changed, and Changed shows in the controls what
  // was read back from the saved bytes.
  edited_ = saved_;
  Changed();
  return true;
}

// True means that the window may close: nothing is unsaved, the save worked, or the user gave the
// changes up. Cancelling the question, or a save that fails after Yes, keeps it open.
bool SettingsWindow::AskToClose() {
  if (!unsaved())
    return true;
  switch (ask(Format(UiText(Text::kAskSave), options_.iniPath), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      return Save();
    case IDNO:
      return true;
    default:
      return false;
  }
}

bool SettingsWindow::HandleDialogKeys(MSG* message) {
  // A message handled earlier may have destroyed the window, so the handle is tested first.
  return window_ != nullptr && IsDialogMessageW(window_, message);
}

int SettingsWindow::Run() {
  ShowWindow(window_, SW_SHOW);
  SetFocus(control(kIdHolidays));
  MSG message;
  // Ends at WM_QUIT, for which GetMessageW gives 0, at an error, for which it gives -1, or as soon
  // as WM_NCDESTROY has set window_ to null.
  while (window_ != nullptr && GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The dialog keys come first: Tab, the arrows, Enter and Escape are used up here and must not
    // be dispatched a second time.
    if (HandleDialogKeys(&message))
      continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

// Ties the window to its object. The pointer given to CreateWindowExW arrives with WM_NCCREATE and
// is kept in the window's user data; messages that come before it get the default handling.
LRESULT CALLBACK SettingsWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<SettingsWindow*>(
        reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<SettingsWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr)
    return DefWindowProcW(window, message, wParam, lParam);
  // The last message a window gets. Clearing both links means that neither the object nor the
  // window can reach the other afterwards, and the destructor does not destroy the window twice.
  if (message == WM_NCDESTROY) {
    UnmarkBalloonWindow(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT SettingsWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    // IsDialogMessageW asks for this when Enter is pressed; the answer makes Enter save, as IDOK
    // does in OnCommand.
    case DM_GETDEFID:
      return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE:
      if (AskToClose())
        DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_DRAWITEM:
      DrawSwatch(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      // Gives the text the same ground as the brush returned below, so that no box of another
      // colour shows behind it. Only the message about a day off is written in red.
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      if (reinterpret_cast<HWND>(lParam) == control(kIdDayOffMessage))
        SetTextColor(dc, RGB(192, 0, 0));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ERASEBKGND: {
      // Around the preview only: the plug-in paints the preview whole, and erasing it first
      // would make it flicker at every tick.
      HDC dc = reinterpret_cast<HDC>(wParam);
      RECT client;
      GetClientRect(window_, &client);
      // The exclusion has to be undone, because the paint that follows may use this same device
      // context and must reach the preview's area.
      const int saved = SaveDC(dc);
      ExcludeClipRect(dc, 0, 0, Preview::kWidth, Preview::kHeight);
      FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
      RestoreDC(dc, saved);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      if (preview_.started()) {
        preview_.Paint(dc, paint.rcPaint);
      } else {
        RECT area = {0, 0, Preview::kWidth, Preview::kHeight};
        // Erasing left this area out, so it is filled here before the text about the problem is
        // drawn in it.
        FillRect(dc, &area, GetSysColorBrush(COLOR_APPWORKSPACE));
        InflateRect(&area, -Scaled(8), -Scaled(8));
        SetBkMode(dc, TRANSPARENT);
        const win32_host::Selection font(dc, font_.get());
        DrawTextW(dc, WideFromUtf8(previewProblem_).c_str(), -1, &area, DT_WORDBREAK);
      }
      EndPaint(window_, &paint);
      // Only a repaint that UpdatePreview asked for is reported, after EndPaint, when it is
      // finished. The flag is cleared first, so that a handler which changes the settings again
      // can set it anew.
      if (repaintPending_) {
        repaintPending_ = false;
        if (previewRepainted)
          previewRepainted();
      }
      return 0;
    }
    case WM_DPICHANGED: {
      // The new scale in dots per inch, 144 for 150 percent. It is stored before the font and the
      // layout are made again for it, in the same order as in Create.
      dpi_ = HIWORD(wParam);
      ApplyFont();
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      // Takes only the position from the suggested rectangle, not its size.
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      Layout();
      return 0;
    }
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}
