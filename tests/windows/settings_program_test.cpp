// The settings program's window, driven by its messages as a user's clicks and keys send them:
// each control set, the file saved against the literal text it must become, and the preview's
// pixels against what a fresh copy of the DLL paints with the saved file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app_paths.h"
#include "back_buffer.h"
#include "owned_handles.h"
#include "plugin_library.h"
#include "settings_window.h"
#include "test_files.h"
#include "wide_text.h"

namespace {

// Shift-JIS: "; 設定", "; 年末" and "大晦日".
const std::string kSjisSettingsComment = "; \x90\xdd\x92\xe8";
const std::string kSjisYearEnd = "; \x94\x4e\x96\x96";
const std::string kSjisNewYearsEve = "\x91\xe5\x8a\x41\x93\xfa";
const std::wstring kNewYearsEve = L"\u5927\u6666\u65e5";

const std::string kOpened = kSjisSettingsComment +
                            "\r\n[calendar]\r\nholidays=2002      ; 2002\r\nunknown=1\r\n\r\n"
                            "[colours]\r\nmemo=#FFFF00\r\n[daysoff]\r\n12-29\r\n12-30 " +
                            kSjisYearEnd + "\r\n01-02\r\n";

class SettingsProgram : public testing::Test {
 protected:
  void Open(const std::string& bytes) {
    if (!bytes.empty()) {
      ASSERT_TRUE(WriteBytes(IniPath(), bytes));
    }
    window_ = std::make_unique<SettingsWindow>();
    window_->ask = [this](const std::wstring& text, UINT type) {
      questions_.push_back(text);
      types_.push_back(type);
      if (answers_.empty())
        return IDCANCEL;
      const int answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    };
    window_->chooseColour = [this](COLORREF* colour) {
      *colour = picked_;
      return true;
    };
    std::string error;
    ASSERT_TRUE(window_->Create({WideFromUtf8(IniPath()), WideFromUtf8(PluginPath())}, &error))
        << error;
    ASSERT_TRUE(window_->preview().started());
    // Shown, as the program shows it: a hidden window gets no paints.
    ShowWindow(window_->handle(), SW_SHOWNOACTIVATE);
    UpdateWindow(window_->handle());
  }
  void TearDown() override { window_.reset(); }

  std::string IniPath() const { return folder_.path() + "MEQ_QWA.ini"; }
  HWND Control(int id) const { return window_->control(id); }
  void Command(int id, int code) {
    SendMessageW(window_->handle(), WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(Control(id)));
  }
  void Select(int id, int item) {
    SendMessageW(Control(id), CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    Command(id, CBN_SELCHANGE);
  }
  void Click(int id) { SendMessageW(Control(id), BM_CLICK, 0, 0); }
  void PickDayOff(int item) {
    SendMessageW(Control(kIdDaysOffList), LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    Command(kIdDaysOffList, LBN_SELCHANGE);
  }
  void Type(int id, const std::wstring& text) { SetWindowTextW(Control(id), text.c_str()); }
  std::wstring TextOf(int id) const {
    wchar_t text[512] = {};
    GetWindowTextW(Control(id), text, 512);
    return text;
  }
  int DaysOffShown() const {
    return static_cast<int>(SendMessageW(Control(kIdDaysOffList), LB_GETCOUNT, 0, 0));
  }
  // A key's line of the message loop: the dialog keys go to the window as IsDialogMessage
  // takes them.
  void Press(int id, WPARAM key) {
    SetFocus(Control(id));
    MSG message = {Control(id), WM_KEYDOWN, key, 0, 0, {}};
    if (!window_->HandleDialogKeys(&message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    MSG pending;
    while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&pending);
      DispatchMessageW(&pending);
    }
  }

  // What a fresh copy of the DLL paints with these settings for the preview's month, in a
  // picture of the preview's size.
  std::unique_ptr<BackBuffer> FreshPaint(const std::string& settings) {
    TempDirectory fresh;
    EXPECT_TRUE(CopyFileA(PluginPath().c_str(), (fresh.path() + "MEQ_QWA.dll").c_str(), FALSE));
    EXPECT_TRUE(WriteBytes(fresh.path() + "MEQ_QWA.ini", settings));
    char name[16];
    std::snprintf(name, sizeof name, "%04d%02d.MEQ", window_->previewYear(),
                  window_->previewMonth());
    EXPECT_TRUE(WriteSampleMemo(WideFromUtf8(fresh.path() + name), window_->previewMonth()));
    const win32_host::ScreenDc screen(GetDC(nullptr));
    auto picture = std::make_unique<BackBuffer>(screen.get(), Preview::kWidth, Preview::kHeight);
    {
      PluginLibrary plugin(fresh.path() + "MEQ_QWA.dll");
      EXPECT_TRUE(plugin.loaded()) << plugin.error();
      if (!plugin.loaded())
        return picture;
      plugin.RegistTargetFile((fresh.path() + name).c_str());
      const RECT whole = {0, 0, Preview::kWidth, Preview::kHeight};
      const win32_host::OwnedBrush background(CreateSolidBrush(Preview::kBackground));
      FillRect(picture->dc(), &whole, background.get());
      const win32_host::Selection font(picture->dc(), window_->preview().font());
      SetBkMode(picture->dc(), TRANSPARENT);
      SetTextColor(picture->dc(), RGB(230, 230, 230));
      const RECT content = {Preview::kContentMargin, Preview::kContentMargin, Preview::kWidth,
                            Preview::kHeight};
      plugin.Draw(picture->dc(), content);
      GdiFlush();
    }
    return picture;
  }

  // Whether both pictures hold the same pixels in the calendar panel (the memo panel scrolls
  // with each paint, so it differs by the paints each has had).
  static bool SameCalendar(const BackBuffer& a, const BackBuffer& b) {
    constexpr int kCalendarRight = 176;
    GdiFlush();
    for (int row = 0; row < Preview::kHeight; ++row) {
      const uint8_t* left = a.Pixels() + a.Stride() * static_cast<size_t>(row);
      const uint8_t* right = b.Pixels() + b.Stride() * static_cast<size_t>(row);
      if (std::memcmp(left, right, kCalendarRight * 3) != 0)
        return false;
    }
    return true;
  }

  TempDirectory folder_;
  std::unique_ptr<SettingsWindow> window_;
  std::vector<std::wstring> questions_;
  std::vector<UINT> types_;
  std::vector<int> answers_;
  COLORREF picked_ = RGB(0, 0, 64);
};

TEST_F(SettingsProgram, EveryControlSetAndSavedGivesTheLiteralFile) {
  Open(kOpened);
  EXPECT_FALSE(window_->unsaved());
  Select(kIdHolidays, 1);    // current
  Select(kIdWeekStart, 7);   // as Windows
  Select(kIdMonthShown, 1);  // today's
  Click(kIdMarkToday);
  Click(kIdMarkMemoDates);
  Click(kIdFirstSwatch + static_cast<int>(ColourKey::kPanel));
  Click(kIdFirstDefaultColour + static_cast<int>(ColourKey::kMemo));

  PickDayOff(1);
  EXPECT_EQ(TextOf(kIdDate), L"12-30");
  Type(kIdDate, L"12-31");
  Type(kIdNote, kNewYearsEve);
  Click(kIdChangeDayOff);
  PickDayOff(2);
  Click(kIdRemoveDayOff);
  // No date: refused where it was typed, with a message, and the list unchanged.
  Type(kIdDate, L"13-01");
  Type(kIdNote, L"");
  Click(kIdAddDayOff);
  EXPECT_NE(TextOf(kIdDayOffMessage).find(L"13-01"), std::wstring::npos);
  EXPECT_EQ(TextOf(kIdDate), L"13-01");
  EXPECT_EQ(DaysOffShown(), 2);
  Type(kIdDate, L"2027-05-06");
  Click(kIdAddDayOff);
  EXPECT_EQ(TextOf(kIdDayOffMessage), L"");
  EXPECT_EQ(DaysOffShown(), 3);
  EXPECT_TRUE(window_->unsaved());

  Command(IDOK, BN_CLICKED);
  EXPECT_TRUE(questions_.empty());
  EXPECT_FALSE(window_->unsaved());
  EXPECT_EQ(ReadBytes(IniPath()).value_or("(none)"),
            kSjisSettingsComment +
                "\r\n[calendar]\r\nholidays=current      ; 2002\r\nunknown=1\r\ntoday=mark\r\n"
                "weekstart=locale\r\nmonth=current\r\n\r\n[colours]\r\npanel=#000040\r\n"
                "[daysoff]\r\n12-29\r\n12-31=" +
                kSjisNewYearsEve + " " + kSjisYearEnd +
                "\r\n2027-05-06\r\n\r\n[memo]\r\nmarks=on\r\n");
  // Only the settings file and nothing else in its folder: the temporary file is gone.
  EXPECT_EQ(ListDirectory(folder_.path()), std::vector<std::string>{"MEQ_QWA.ini"});
}

TEST_F(SettingsProgram, EveryWordOfEveryKeyHasItsControl) {
  Open("");
  for (int at = 0; at < kSettingsKeyCount; ++at) {
    const SettingsKey& key = kSettingsKeys[at];
    if (key.kind != KeyKind::kWord)
      continue;
    SCOPED_TRACE(key.name);
    const int id = ControlOfKey(at);
    ASSERT_NE(id, 0) << "no control for the key";
    wchar_t className[32] = {};
    GetClassNameW(Control(id), className, 32);
    const bool checkBox = std::wstring(className) == L"Button";
    for (int word = checkBox ? 1 : 0; word < key.wordCount; ++word) {
      if (checkBox) {
        Click(id);
      } else {
        Select(id, word);
      }
      EXPECT_EQ(window_->edited().words[at], key.words[word].value) << key.words[word].text;
    }
    if (checkBox) {
      ASSERT_EQ(key.wordCount, 2);
      Click(id);
      EXPECT_EQ(window_->edited().words[at], key.words[0].value);
    }
  }
}

TEST_F(SettingsProgram, PreviewIsWhatAFreshDllPaintsWithTheSavedFile) {
  Open("[calendar]\r\nholidays=current\r\n");
  Click(kIdMarkToday);
  Click(kIdMarkMemoDates);
  Select(kIdWeekStart, 1);
  picked_ = RGB(128, 128, 128);
  Click(kIdFirstSwatch + static_cast<int>(ColourKey::kSaturday));
  Type(kIdDate, L"12-29");
  Click(kIdAddDayOff);
  const int paints = window_->preview().paints();
  Command(IDOK, BN_CLICKED);
  // Each change repainted the preview at once, and so did the save.
  EXPECT_GT(window_->preview().paints(), paints);
  const std::string saved = ReadBytes(IniPath()).value_or("");
  ASSERT_NE(window_->preview().picture(), nullptr);
  EXPECT_TRUE(SameCalendar(*window_->preview().picture(), *FreshPaint(saved)));
  // Without the settings the calendar differs: the comparison sees the settings.
  EXPECT_FALSE(SameCalendar(*window_->preview().picture(), *FreshPaint("")));

  // Two months on, the month shown is the one of the preview.
  Command(kIdNextMonth, BN_CLICKED);
  Command(kIdNextMonth, BN_CLICKED);
  EXPECT_TRUE(SameCalendar(*window_->preview().picture(), *FreshPaint(saved)));
}

TEST_F(SettingsProgram, FileChangedMeanwhileIsOverwrittenOnlyWhenTheUserSaysSo) {
  Open("[calendar]\r\nholidays=2002\r\n[memo]\r\nmarks=off\r\n");
  Click(kIdMarkToday);
  const std::string other = "[calendar]\r\nholidays=2002\r\n[memo]\r\nmarks=on\r\n";
  ASSERT_TRUE(WriteBytes(IniPath(), other));
  answers_ = {IDNO};
  Command(IDOK, BN_CLICKED);
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(ReadBytes(IniPath()).value_or(""), other);
  EXPECT_TRUE(window_->unsaved());
  answers_ = {IDYES};
  Command(IDOK, BN_CLICKED);
  EXPECT_EQ(questions_.size(), 2u);
  EXPECT_EQ(ReadBytes(IniPath()).value_or(""),
            "[calendar]\r\nholidays=2002\r\ntoday=mark\r\n[memo]\r\nmarks=on\r\n");
  EXPECT_FALSE(window_->unsaved());
}

TEST_F(SettingsProgram, FolderThatCannotBeWrittenSaysSoAndWritesNothing) {
  // The settings file's folder is a file: nothing can be made in it.
  ASSERT_TRUE(WriteBytes(folder_.path() + "not a folder", "x"));
  window_ = std::make_unique<SettingsWindow>();
  window_->ask = [this](const std::wstring& text, UINT type) {
    questions_.push_back(text);
    types_.push_back(type);
    return IDOK;
  };
  const std::string ini = folder_.path() + "not a folder\\MEQ_QWA.ini";
  std::string error;
  ASSERT_TRUE(window_->Create({WideFromUtf8(ini), WideFromUtf8(PluginPath())}, &error)) << error;
  Click(kIdMarkToday);
  EXPECT_FALSE(window_->Save());
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(types_[0] & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
  EXPECT_NE(questions_[0].find(WideFromUtf8(ini)), std::wstring::npos);
  EXPECT_EQ(ReadBytes(folder_.path() + "not a folder").value_or(""), "x");
  EXPECT_TRUE(window_->unsaved());
}

TEST_F(SettingsProgram, EnterSavesAndEscClosesAskingAboutUnsavedChanges) {
  Open("");
  Click(kIdMarkToday);
  Press(kIdHolidays, VK_RETURN);
  EXPECT_EQ(ReadBytes(IniPath()).value_or(""), "[calendar]\r\ntoday=mark\r\n");

  Click(kIdMarkMemoDates);
  answers_ = {IDCANCEL};
  Press(kIdHolidays, VK_ESCAPE);
  EXPECT_EQ(questions_.size(), 1u);
  EXPECT_NE(window_->handle(), nullptr);  // still open
  answers_ = {IDNO};
  Press(kIdHolidays, VK_ESCAPE);
  EXPECT_EQ(questions_.size(), 2u);
  EXPECT_EQ(window_->handle(), nullptr);
  EXPECT_EQ(ReadBytes(IniPath()).value_or(""), "[calendar]\r\ntoday=mark\r\n");
}

TEST_F(SettingsProgram, TabReachesEveryControlThatTakesInput) {
  Open("");
  std::vector<int> reached;
  HWND first = GetNextDlgTabItem(window_->handle(), nullptr, FALSE);
  for (HWND at = first; at != nullptr;) {
    reached.push_back(GetDlgCtrlID(at));
    at = GetNextDlgTabItem(window_->handle(), at, FALSE);
    if (at == first)
      break;
  }
  std::vector<int> wanted = {kIdPreviousMonth, kIdNextMonth, kIdHolidays,      kIdWeekStart,
                             kIdMonthShown,    kIdMarkToday, kIdMarkMemoDates, kIdDaysOffList,
                             kIdDate,          kIdNote,      kIdAddDayOff,     kIdChangeDayOff,
                             kIdRemoveDayOff,  IDOK,         IDCANCEL};
  for (int colour = 0; colour < kColourKeyCount; ++colour)
    wanted.push_back(kIdFirstSwatch + colour);
  for (const int id : wanted) {
    EXPECT_NE(std::find(reached.begin(), reached.end(), id), reached.end()) << "control " << id;
  }
  // The default buttons of colours not chosen are greyed, out of the way; a chosen one's is
  // reached.
  Click(kIdFirstSwatch);
  EXPECT_TRUE(IsWindowEnabled(Control(kIdFirstDefaultColour)));
  EXPECT_NE(GetWindowLongW(Control(kIdFirstDefaultColour), GWL_STYLE) & WS_TABSTOP, 0);
}

TEST_F(SettingsProgram, OneInstancePerSettingsFileWhateverItsSpelling) {
  EXPECT_EQ(InstanceName(L"C:\\Tools\\MEQ_QWA.ini"), InstanceName(L"c:\\tools\\meq_qwa.INI"));
  EXPECT_NE(InstanceName(L"C:\\Tools\\MEQ_QWA.ini"), InstanceName(L"C:\\Other\\MEQ_QWA.ini"));
}

}  // namespace

namespace {

// The texts follow the user's language for the user interface, which Wine takes from the
// locale: the ctest entries run this under a Japanese and an English one, and say which by
// MEQ_UI_LANGUAGE.
TEST(UiLanguage, WindowSpeaksTheUsersLanguage) {
  const char* language = std::getenv("MEQ_UI_LANGUAGE");
  ASSERT_NE(language, nullptr) << "MEQ_UI_LANGUAGE is not set";
  const bool japanese = std::string(language) == "ja";
  TempDirectory folder;
  SettingsWindow window;
  std::string error;
  ASSERT_TRUE(window.Create({WideFromUtf8(folder.path() + "MEQ_QWA.ini"), L""}, &error)) << error;
  wchar_t title[256] = {};
  GetWindowTextW(window.handle(), title, 256);
  EXPECT_EQ(
      std::wstring(title).rfind(japanese ? L"MEQ_QWA \u8A2D\u5B9A - " : L"MEQ_QWA settings - ", 0),
      0u)
      << Utf8FromWide(title);
  wchar_t item[64] = {};
  SendMessageW(window.control(kIdHolidays), CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
  EXPECT_EQ(std::wstring(item), japanese ? L"2002\u5E74\u306E\u898F\u5247" : L"Rules of 2002");
}

}  // namespace

namespace {

// Starts MEQ_QWA_settings.exe (copied beside this program) on a settings file.
win32_host::KernelHandle StartProgram(const std::string& ini) {
  const std::string program = BesideThisProgram("MEQ_QWA_settings.exe");
  std::string commandLine = "\"" + program + "\" \"" + ini + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return win32_host::KernelHandle();
  }
  CloseHandle(process.hThread);
  return win32_host::KernelHandle(process.hProcess);
}

// The window of the program for the settings file, waited for up to 20 s.
HWND WaitForWindow(const std::wstring& ini) {
  for (int tries = 0; tries < 200; ++tries) {
    HWND window = FindWindowW(SettingsWindow::ClassName(), SettingsWindow::TitleFor(ini).c_str());
    if (window != nullptr)
      return window;
    Sleep(100);
  }
  return nullptr;
}

// A second start for the same settings file, spelt in another case, ends at once and leaves the
// first one's window; a start for another file makes a window of its own.
TEST(SingleInstance, SecondStartForTheSameFileLeavesTheFirst) {
  TempDirectory folder;
  const std::string ini = folder.path() + "MEQ_QWA.ini";
  const win32_host::KernelHandle first = StartProgram(ini);
  ASSERT_TRUE(first);
  HWND window = WaitForWindow(WideFromUtf8(ini));
  ASSERT_NE(window, nullptr);

  std::string otherSpelling = ini;
  CharUpperBuffA(otherSpelling.data(), static_cast<DWORD>(otherSpelling.size()));
  const win32_host::KernelHandle second = StartProgram(otherSpelling);
  ASSERT_TRUE(second);
  ASSERT_EQ(WaitForSingleObject(second.get(), 20000), WAIT_OBJECT_0);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(second.get(), &code);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(WaitForSingleObject(first.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_TRUE(IsWindow(window));

  // Closed without changes: no question, the program ends.
  PostMessageW(window, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(first.get(), 20000), WAIT_OBJECT_0);
  GetExitCodeProcess(first.get(), &code);
  EXPECT_EQ(code, 0u);
  EXPECT_FALSE(FileExists(ini));  // nothing saved, nothing made
}

}  // namespace
