// The settings window's controls, their places for the screen's scale, their font, and the
// colour swatches they draw.
#include "window_layout.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

#include "settings_window.h"
#include "ui_text.h"
#include "wide_text.h"
#include "word_controls.h"

namespace {

// The text of a word in a list.
std::wstring WordText(const SettingsKey& key, const KeyWord& word) {
  // Copied into strings so that == compares characters and not pointers. Keys other than the three
  // below show the word itself.
  const std::string name = key.name;
  const std::string text = word.text;
  if (name == "holidays")
    return UiText(text == "current" ? Text::kHolidaysCurrent : Text::kHolidays2002);
  if (name == "month")
    return UiText(text == "current" ? Text::kMonthOfToday : Text::kMonthOfFile);
  // The locale's value is tested first; any other value goes to DayName as an index and must
  // therefore be 0 to 6.
  if (name == "weekstart")
    return word.value == kWeekStartOfLocale ? UiText(Text::kWeekStartLocale) : DayName(word.value);
  return WideFromUtf8(text);
}

using DpiOfWindow = UINT(WINAPI*)(HWND);
}  // namespace

// Gives the window's own scale when the system can tell it, and otherwise the screen's; a null
// window gets the screen's too. GetDpiForWindow is looked up at run time, once, because linking to
// it would keep the program from starting on a Windows without it.
int DpiOf(HWND window) {
  // Windows 10's per-monitor call where there is one; the screen's otherwise.
  static const auto dpiForWindow = reinterpret_cast<DpiOfWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (dpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = dpiForWindow(window);
    if (dpi != 0)
      return static_cast<int>(dpi);
  }
  const win32_host::ScreenDc screen(GetDC(nullptr));
  return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

namespace {

// Called by EnumFontFamiliesExW for each match; `found` is the address of the caller's bool, which
// stays false when there is no match.
int CALLBACK NoteFaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one match is enough
}

}  // namespace

// Starts from the system's message font and fixes its size at 9 points for `dpi`. In Japanese it
// also takes the first face of the list that is installed; when none is, the message font's face
// stays, with the Japanese character set asked for.
win32_host::OwnedFont MakeUiFont(int dpi) {
  NONCLIENTMETRICSW metrics = {};
  // The system checks this size and refuses the call when it is not set.
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONTW font = metrics.lfMessageFont;
  // A negative height asks for the height of the characters without the internal leading. 9 points
  // give -12 pixels at 96 dpi and -18 at 144.
  font.lfHeight = -MulDiv(9, dpi, 72);
  font.lfWidth = 0;
  if (JapaneseUi()) {
    // A face with the Japanese glyphs: Windows has the first, Wine the IPA ones.
    font.lfCharSet = SHIFTJIS_CHARSET;
    const win32_host::ScreenDc screen(GetDC(nullptr));
    for (const wchar_t* face :
         {L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic", L"IPAPGothic", L"IPAGothic"}) {
      LOGFONTW query = {};
      query.lfCharSet = SHIFTJIS_CHARSET;
      // The query starts zeroed and the last place is never written, so the name stays terminated.
      std::wcsncpy(query.lfFaceName, face, LF_FACESIZE - 1);
      bool found = false;
      EnumFontFamiliesExW(screen.get(), &query, &NoteFaceFound, reinterpret_cast<LPARAM>(&found),
                          0);
      if (found) {
        std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
        // The faces stand in order of preference, so the first hit wins.
        break;
      }
    }
  }
  return win32_host::OwnedFont(CreateFontIndirectW(&font));
}

// Makes a child of window_, which must exist by then. The size of 10 by 10 is only a placeholder
// until Layout places the control by its identifier, which a child window takes in the menu
// parameter.
HWND SettingsWindow::Make(const wchar_t* className, const wchar_t* text, DWORD style, int id) {
  return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, window_,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

// The controls in the order Tab visits them; each label comes just before its control, so that
// its access key reaches the control.
void SettingsWindow::MakeControls() {
  Make(L"BUTTON", UiText(Text::kPreviousMonth), WS_TABSTOP | BS_PUSHBUTTON, kIdPreviousMonth);
  Make(L"STATIC", L"", SS_CENTER, kIdMonthCaption);
  Make(L"BUTTON", UiText(Text::kNextMonth), WS_TABSTOP | BS_PUSHBUTTON, kIdNextMonth);
  Make(L"BUTTON", UiText(Text::kCalendarGroup), BS_GROUPBOX, kIdCalendarGroup);
  for (const WordControl& row : kWordControls) {
    const int index = KeyIndexOf(row.key);
    // A row whose key is not in the table gets no control; Layout still steps past its row.
    if (index < 0)
      continue;
    const SettingsKey& key = kSettingsKeys[index];
    if (row.checkBox) {
      Make(L"BUTTON", UiText(row.label), WS_TABSTOP | BS_AUTOCHECKBOX, row.id);
      continue;
    }
    // The label's identifier is derived from its control's, so Layout can find both from one row:
    // control 102 has label 1102.
    Make(L"STATIC", UiText(row.label), SS_LEFT, kIdFirstWordLabel + row.id);
    HWND list = Make(L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, row.id);
    for (int at = 0; at < key.wordCount; ++at) {
      const LRESULT item = SendMessageW(
          list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WordText(key, key.words[at]).c_str()));
      // The word's value travels with the list item, so that a selection can be matched by value
      // and not by its translated text.
      SendMessageW(list, CB_SETITEMDATA, static_cast<WPARAM>(item), key.words[at].value);
    }
  }
  Make(L"BUTTON", UiText(Text::kColoursGroup), BS_GROUPBOX, kIdColoursGroup);
  for (int colour = 0; colour < kColourKeyCount; ++colour) {
    // The colour's number is added to both bases, so swatch 203 and default button 223 belong to
    // the same colour. The second base leaves room for at most 20 colours. BS_OWNERDRAW leaves the
    // whole face to DrawSwatch; the caption given here still names the button to the system.
    Make(L"BUTTON", ColourName(colour), WS_TABSTOP | BS_OWNERDRAW, kIdFirstSwatch + colour);
    Make(L"BUTTON", UiText(Text::kDefaultColour), WS_TABSTOP | BS_PUSHBUTTON,
         kIdFirstDefaultColour + colour);
  }
  Make(L"BUTTON", UiText(Text::kDaysOffGroup), BS_GROUPBOX, kIdDaysOffGroup);
  // LBS_NOINTEGRALHEIGHT keeps the list at exactly the height Layout gives it; otherwise it would
  // shrink to whole lines.
  Make(L"LISTBOX", L"", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
       kIdDaysOffList);
  Make(L"STATIC", UiText(Text::kDate), SS_LEFT, kIdDateLabel);
  HWND date = Make(L"EDIT", L"", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, kIdDate);
  SendMessageW(date, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(UiText(Text::kDateHint)));
  // Ten characters are the length of the longest form, YYYY-MM-DD.
  SendMessageW(date, EM_LIMITTEXT, 10, 0);
  Make(L"STATIC", UiText(Text::kNote), SS_LEFT, kIdNoteLabel);
  Make(L"EDIT", L"", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, kIdNote);
  Make(L"BUTTON", UiText(Text::kAdd), WS_TABSTOP | BS_PUSHBUTTON, kIdAddDayOff);
  Make(L"BUTTON", UiText(Text::kChange), WS_TABSTOP | BS_PUSHBUTTON, kIdChangeDayOff);
  Make(L"BUTTON", UiText(Text::kRemove), WS_TABSTOP | BS_PUSHBUTTON, kIdRemoveDayOff);
  Make(L"STATIC", L"", SS_LEFT, kIdDayOffMessage);
  Make(L"STATIC", L"", SS_LEFT | SS_CENTERIMAGE, kIdStatus);
  Make(L"BUTTON", UiText(Text::kSave), WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
  Make(L"BUTTON", UiText(Text::kClose), WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
}

// Makes the font for dpi_ and gives it to each child, so the controls must exist first. WM_SETFONT
// passes only a handle, not a copy; font_ therefore has to live as long as the controls use it.
// FALSE leaves the repaint to later.
void SettingsWindow::ApplyFont() {
  font_ = MakeUiFont(dpi_);
  for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  }
}

// Places the controls for the window's scale: the preview keeps its pixels at the top left, the
// rest grows with the screen's scale.
void SettingsWindow::Layout() {
  // Moves without repainting; the InvalidateRect at the end repaints everything once.
  const auto place = [&](int id, int x, int y, int width, int height) {
    MoveWindow(control(id), x, y, width, height, FALSE);
  };
  const int gap = Scaled(8);
  const int row = Scaled(26);
  const int line = Scaled(23);
  // Beside the preview: the month and its buttons.
  const int navigationLeft = Preview::kWidth + gap;
  // The month's buttons stand beside the preview, whose width is in plain pixels, while their own
  // sizes are scaled.
  const int button = Scaled(32);
  place(kIdPreviousMonth, navigationLeft, gap, button, line);
  place(kIdMonthCaption, navigationLeft + button, gap + Scaled(4), Scaled(100), line);
  place(kIdNextMonth, navigationLeft + button + Scaled(100), gap, button, line);
  // The client width is whichever is larger: what the preview and month buttons need, or 660
  // scaled. At 96 dpi the first is Preview::kWidth + 180, so it decides only for a preview wider
  // than 480 pixels.
  const int right = std::max(navigationLeft + 2 * button + Scaled(100) + gap, Scaled(660));

  const int top = std::max(Preview::kHeight, gap + line) + gap;
  // The calendar's keys, left.
  const int columnWidth = (right - 3 * gap) / 2;
  // From here `y` runs down the left column, and each block starts where the one before ended. The
  // 20 leaves room for the group box's caption.
  int y = top + Scaled(20);
  const int labelWidth = Scaled(110);
  for (const WordControl& entry : kWordControls) {
    if (entry.checkBox) {
      place(entry.id, gap * 2, y, columnWidth - 2 * gap, line);
    } else {
      place(kIdFirstWordLabel + entry.id, gap * 2, y + Scaled(4), labelWidth, line);
      // The height given to a drop-down list includes its opened part, so 200 is room for the
      // words; the closed box is about a line high and the next row starts only 26 below.
      place(entry.id, gap * 2 + labelWidth, y, columnWidth - 3 * gap - labelWidth, Scaled(200));
    }
    y += row;
  }
  const int calendarBottom = y + gap;
  // The group box is placed after its contents because its height follows from the number of rows.
  place(kIdCalendarGroup, gap, top, columnWidth, calendarBottom - top);

  // The days off, below the calendar's keys.
  const int daysTop = calendarBottom + gap;
  y = daysTop + Scaled(20);
  place(kIdDaysOffList, gap * 2, y, columnWidth - 2 * gap, Scaled(96));
  y += Scaled(96) + gap;
  place(kIdDateLabel, gap * 2, y + Scaled(4), Scaled(50), line);
  place(kIdDate, gap * 2 + Scaled(50), y, columnWidth - 3 * gap - Scaled(50), line);
  y += row;
  place(kIdNoteLabel, gap * 2, y + Scaled(4), Scaled(50), line);
  place(kIdNote, gap * 2 + Scaled(50), y, columnWidth - 3 * gap - Scaled(50), line);
  y += row;
  // Takes off the inner margins and the two gaps between the buttons. At 96 dpi and a width of 660
  // the column is 318 wide, which leaves 286 and gives each button 95.
  const int third = (columnWidth - 2 * gap - 2 * gap) / 3;
  place(kIdAddDayOff, gap * 2, y, third, line);
  place(kIdChangeDayOff, gap * 3 + third, y, third, line);
  place(kIdRemoveDayOff, gap * 4 + 2 * third, y, third, line);
  y += row;
  place(kIdDayOffMessage, gap * 2, y, columnWidth - 2 * gap, Scaled(34));
  y += Scaled(34);
  const int daysBottom = y + gap;
  place(kIdDaysOffGroup, gap, daysTop, columnWidth, daysBottom - daysTop);

  // The colours, right, over both.
  const int coloursLeft = 2 * gap + columnWidth;
  y = top + Scaled(20);
  const int defaultWidth = Scaled(70);
  // Shares the height of both left groups among the colours, so the right group ends level with
  // them. A new row on the left makes the swatches taller; a new colour makes them lower. Pixels
  // lost in the division stay below the last row.
  const int colourRow = (daysBottom - top - Scaled(20) - gap) / kColourKeyCount;
  for (int colour = 0; colour < kColourKeyCount; ++colour) {
    place(kIdFirstSwatch + colour, coloursLeft + gap, y, columnWidth - 3 * gap - defaultWidth,
          colourRow - Scaled(3));
    // Set against the group's right edge, one gap after the swatch: at a column width of 318 the
    // swatch spans 8 to 232 and this button 240 to 310.
    place(kIdFirstDefaultColour + colour, coloursLeft + columnWidth - gap - defaultWidth, y,
          defaultWidth, colourRow - Scaled(3));
    y += colourRow;
  }
  place(kIdColoursGroup, coloursLeft, top, columnWidth, daysBottom - top);

  // Save and Close, with the state of the file beside them.
  const int bottomRow = daysBottom + gap;
  const int buttonWidth = Scaled(96);
  // The status takes what the buttons leave. At 96 dpi and a width of 660 it spans 8 to 444, Save
  // 452 to 548 and Close 556 to 652.
  place(kIdStatus, gap, bottomRow, right - 2 * buttonWidth - 4 * gap, line + Scaled(4));
  place(IDOK, right - 2 * buttonWidth - 2 * gap, bottomRow, buttonWidth, line + Scaled(4));
  place(IDCANCEL, right - buttonWidth - gap, bottomRow, buttonWidth, line + Scaled(4));

  // This is the client area wanted; AdjustWindowRectEx grows it by the border and title. Its left
  // and top may become negative, so the size below is taken from differences.
  RECT frame = {0, 0, right, bottomRow + line + Scaled(4) + gap};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)));
  // Only the size changes: SWP_NOMOVE makes the two zeros for the position count for nothing.
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window_, nullptr, TRUE);
}

// Paints one owner-drawn colour button: the push-button face, a framed sample of the colour, the
// name and the focus mark, each over the last. The colour's number comes from the control's
// identifier, so this must be called only for swatches.
void SettingsWindow::DrawSwatch(const DRAWITEMSTRUCT& item) {
  const int colour = static_cast<int>(item.CtlID) - kIdFirstSwatch;
  const ColourKey key = static_cast<ColourKey>(colour);
  RECT area = item.rcItem;
  DrawFrameControl(item.hDC, &area, DFC_BUTTON,
                   DFCS_BUTTONPUSH | ((item.itemState & ODS_SELECTED) != 0 ? DFCS_PUSHED : 0));
  RECT sample = {area.left + Scaled(5), area.top + Scaled(4), area.left + Scaled(37),
                 area.bottom - Scaled(4)};
  // Read from edited_ and not saved_, so a colour shows as soon as it is chosen and the button is
  // repainted.
  const win32_host::OwnedBrush brush(CreateSolidBrush(edited_.colours.Or(key, OwnColour(key))));
  FillRect(item.hDC, &sample, brush.get());
  FrameRect(item.hDC, &sample, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT label = {sample.right + Scaled(6), area.top, area.right - Scaled(4), area.bottom};
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
  // Uses the same font as the other controls, so ApplyFont has to come before the first paint.
  const win32_host::Selection font(item.hDC, font_.get());
  DrawTextW(item.hDC, ColourName(colour), -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  // The system draws no focus mark on an owner-drawn button, and without this one a keyboard user
  // could not see which swatch is current.
  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus = area;
    InflateRect(&focus, -Scaled(3), -Scaled(3));
    DrawFocusRect(item.hDC, &focus);
  }
}
