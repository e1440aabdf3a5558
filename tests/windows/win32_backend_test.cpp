// The Win32 backend itself, linked into the test program: what its forwards add to the system
// calls (code-page-932 text, shared files, the timer callback's calling convention).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "balloon_colours.h"
#include "canvas.h"
#include "code_page.h"
#include "owned_handles.h"
#include "platform.h"
#include "plugin_library.h"
#include "recording_balloon.h"
#include "test_files.h"
#include "utf8_text.h"

namespace {

platform::DeviceContext Dc(const Canvas& canvas) {
  return reinterpret_cast<platform::DeviceContext>(canvas.dc());
}
platform::Window Wnd(HWND window) {
  return reinterpret_cast<platform::Window>(window);
}

const RECT kWhole{0, 0, 240, 40};

struct TextCase {
  const char* name;
  const char* utf8;  // drawn in code page 932
  uint32_t format;
};

// A kanji, two lines as the not-recognised message has them, a memo line with '&', and a text
// with a half-width katakana and a double-byte character whose second byte is 0x5C (表).
const TextCase kTexts[] = {
    {"one kanji", "日", platform::kDtSingleLine | platform::kDtCenter | platform::kDtVCenter},
    {"two lines", "カレンダー\nYYYYMM.MEQ", platform::kDtLeftTop},
    {"memo line", "A & B メモ", platform::kDtSingleLine | platform::kDtNoPrefix},
    {"mixed", "ｶ表!", platform::kDtSingleLine},
};

int32_t Length(const char* text) {
  return static_cast<int32_t>(std::strlen(text));
}

// Answers DrawTextCp932's result: the height of the text drawn.
int32_t DrawThroughBackend(const Canvas& canvas, const char* text, uint32_t format,
                           int32_t length) {
  platform::Rect rect{kWhole.left, kWhole.top, kWhole.right, kWhole.bottom};
  ::SetTextColor(canvas.dc(), kYellow);
  return platform::DrawTextCp932(Dc(canvas), text, length, &rect, format);
}

// What DrawTextCp932 must match, picture and result: on every system the text converted from
// code page 932 and drawn as UTF-16, and where the ANSI code page is 932 also DrawTextA.
struct ReferencePath {
  const char* name;
  int (*draw)(HDC dc, const char* text, RECT* rect, UINT format);
};

int DrawConvertedText(HDC dc, const char* text, RECT* rect, UINT format) {
  const std::wstring wide = FromCp932(text);
  return ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), rect, format);
}

int DrawAnsiText(HDC dc, const char* text, RECT* rect, UINT format) {
  return ::DrawTextA(dc, text, Length(text), rect, format);
}

TEST(Cp932Text, DrawnAsEachReferencePathDrawsIt) {
  std::vector<ReferencePath> paths = {{"DrawTextW of the converted text", &DrawConvertedText}};
  if (ExpectedCodePage() == 932) {
    ASSERT_EQ(::GetACP(), 932u);
    paths.push_back({"DrawTextA under code page 932", &DrawAnsiText});
  }
  for (const ReferencePath& path : paths) {
    for (const TextCase& c : kTexts) {
      SCOPED_TRACE(testing::Message() << path.name << ", " << c.name);
      Canvas painted(240, 40);
      Canvas expected(240, 40);
      painted.Fill(kBlack);
      expected.Fill(kBlack);
      const std::string text = Cp932FromUtf8(c.utf8);
      const int32_t height =
          DrawThroughBackend(painted, text.c_str(), c.format, Length(text.c_str()));
      RECT rect = kWhole;
      ::SetTextColor(expected.dc(), kYellow);
      EXPECT_EQ(height, path.draw(expected.dc(), text.c_str(), &rect, c.format));
      EXPECT_GT(painted.Count(kWhole, kYellow), 0);
      EXPECT_TRUE(painted.SameArea(expected, kWhole));
    }
  }
}

TEST(Cp932Text, LengthMinusOneIsTheWholeTextAndZeroIsNothing) {
  Canvas counted(240, 40);
  Canvas terminated(240, 40);
  Canvas empty(240, 40);
  for (Canvas* canvas : {&counted, &terminated, &empty})
    canvas->Fill(kBlack);
  const std::string text = Cp932FromUtf8("日本");
  ASSERT_EQ(text.size(), 4u);
  DrawThroughBackend(counted, text.c_str(), platform::kDtSingleLine, 4);
  DrawThroughBackend(terminated, text.c_str(), platform::kDtSingleLine, -1);
  DrawThroughBackend(empty, text.c_str(), platform::kDtSingleLine, 0);
  EXPECT_GT(counted.Count(kWhole, kYellow), 0);
  EXPECT_TRUE(terminated.SameArea(counted, kWhole));
  EXPECT_EQ(empty.Count(kWhole, kBlack), 240 * 40);
}

TEST(Cp932Text, LongTextIsCutAtAWholeCharacter) {
  // 1023 single bytes and then 日, which would straddle the 1024th byte: only the single bytes
  // are drawn. Aligned right, the end of the text is what shows.
  constexpr uint32_t kDtRight = 0x0002;
  const std::string text = std::string(1023, '-') + Cp932FromUtf8("日") + "X";
  Canvas painted(240, 40);
  Canvas expected(240, 40);
  painted.Fill(kBlack);
  expected.Fill(kBlack);
  DrawThroughBackend(painted, text.c_str(), platform::kDtSingleLine | kDtRight,
                     static_cast<int32_t>(text.size()));
  const std::wstring dashes(1023, L'-');
  RECT rect = kWhole;
  ::SetTextColor(expected.dc(), kYellow);
  ::DrawTextW(expected.dc(), dashes.c_str(), static_cast<int>(dashes.size()), &rect,
              DT_SINGLELINE | DT_RIGHT);
  EXPECT_GT(painted.Count(kWhole, kYellow), 0);
  EXPECT_TRUE(painted.SameArea(expected, kWhole));
}

TEST(Win32Backend, LeadBytesOfCodePage932) {
  ASSERT_EQ(::GetACP(), 932u);
  for (int byte = 0; byte < 256; ++byte) {
    const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    EXPECT_EQ(platform::IsDBCSLeadByte(static_cast<uint8_t>(byte)), lead) << byte;
  }
}

TEST(Win32Backend, DrawingForwardsPaintAsGdiDoes) {
  Canvas painted(120, 60);
  Canvas expected(120, 60);
  painted.Fill(kHostBackground);
  expected.Fill(kHostBackground);

  platform::DeviceContext dc = Dc(painted);
  platform::DrawingObject brush = platform::CreateSolidBrush(platform::Rgb(0, 128, 0));
  platform::DrawingObject pen =
      platform::CreatePen(platform::kPenSolid, 1, platform::Rgb(0, 0, 255));
  platform::DrawingObject oldBrush = platform::SelectObject(dc, brush);
  platform::DrawingObject oldPen = platform::SelectObject(dc, pen);
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(oldBrush), ::GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(platform::SelectObject(dc, pen), pen);
  EXPECT_TRUE(platform::RoundRect(dc, 4, 6, 100, 50, 12, 8));
  const int32_t saved = platform::SaveDC(dc);
  EXPECT_NE(saved, 0);
  EXPECT_TRUE(platform::OffsetWindowOrg(dc, -30, -10));  // logical (0, 0) is now at (30, 10)
  platform::SetTextColor(dc, platform::Rgb(255, 0, 0));
  EXPECT_TRUE(platform::RoundRect(dc, 0, 0, 20, 20, 6, 6));
  EXPECT_TRUE(platform::RestoreDC(dc, saved));
  EXPECT_EQ(::GetTextColor(painted.dc()), RGB(0, 0, 0));
  POINT origin{-1, -1};
  ::GetWindowOrgEx(painted.dc(), &origin);
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
  EXPECT_EQ(platform::SelectObject(dc, oldPen), pen);
  EXPECT_EQ(platform::SelectObject(dc, oldBrush), brush);
  EXPECT_TRUE(platform::DeleteObject(brush));
  EXPECT_TRUE(platform::DeleteObject(pen));
  EXPECT_EQ(::GetObjectType(reinterpret_cast<HGDIOBJ>(pen)), 0u);

  HBRUSH gdiBrush = ::CreateSolidBrush(RGB(0, 128, 0));
  HPEN gdiPen = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
  HGDIOBJ gdiOldBrush = ::SelectObject(expected.dc(), gdiBrush);
  HGDIOBJ gdiOldPen = ::SelectObject(expected.dc(), gdiPen);
  ::RoundRect(expected.dc(), 4, 6, 100, 50, 12, 8);
  ::RoundRect(expected.dc(), 30, 10, 50, 30, 6, 6);
  ::SelectObject(expected.dc(), gdiOldPen);
  ::SelectObject(expected.dc(), gdiOldBrush);
  ::DeleteObject(gdiBrush);
  ::DeleteObject(gdiPen);

  EXPECT_TRUE(painted.SameArea(expected, RECT{0, 0, 120, 60}));
}

HWND MakePopup(const char* title) {
  return ::CreateWindowExA(0, "STATIC", title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                           nullptr);
}

// Runs `ask` while another thread has a window, which it is given; answers what `ask` answered.
template <typename Ask>
auto AskWhileAnotherThreadHasAWindow(Ask ask) {
  HWND other = nullptr;
  HANDLE made = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread owner([&] {
    other = MakePopup("other");
    ::SetEvent(made);
    ::WaitForSingleObject(done, 10000);
    ::DestroyWindow(other);
  });
  ::WaitForSingleObject(made, 10000);
  const auto answer = ask(other);
  ::SetEvent(done);
  owner.join();
  ::CloseHandle(made);
  ::CloseHandle(done);
  return answer;
}

// Answers whether a window made on another thread counts as the asking thread's.
bool IsWindowOfOtherThreadOwnedByCaller() {
  return AskWhileAnotherThreadHasAWindow(
      [](HWND other) { return platform::IsWindowOfCurrentThread(Wnd(other)); });
}

// The windows that an enumeration of the calling thread's windows hands on, in its order.
std::vector<HWND> WindowsOfThisThread() {
  std::vector<HWND> listed;
  platform::EnumerateWindowsOfCurrentThread(
      [](platform::Window window, void* list) {
        static_cast<std::vector<HWND>*>(list)->push_back(reinterpret_cast<HWND>(window));
        return true;
      },
      &listed);
  return listed;
}

// The given windows in the order in which they appear in `listed`; those missing are left out.
std::vector<HWND> InListedOrder(const std::vector<HWND>& listed, std::vector<HWND> windows) {
  std::vector<HWND> ordered;
  for (HWND window : listed) {
    if (std::find(windows.begin(), windows.end(), window) != windows.end())
      ordered.push_back(window);
  }
  return ordered;
}

TEST(Win32Backend, WindowsOfThisThreadAndTheirProperties) {
  RecordingBalloon balloon;
  const platform::Window window = Wnd(balloon.handle());
  EXPECT_TRUE(platform::IsWindowOfCurrentThread(window));
  EXPECT_FALSE(IsWindowOfOtherThreadOwnedByCaller());
  EXPECT_FALSE(platform::IsWindowOfCurrentThread(Wnd(::GetDesktopWindow())));
  // A handle whose window is gone belongs to no thread: the plug-in's check of its known
  // balloon relies on it.
  HWND gone = MakePopup("gone");
  ASSERT_NE(gone, nullptr);
  ::DestroyWindow(gone);
  EXPECT_FALSE(platform::IsWindowOfCurrentThread(Wnd(gone)));

  EXPECT_EQ(platform::GetWindowProperty(window, "__QWA_FUKIDASHI_TAG"), reinterpret_cast<void*>(1));
  EXPECT_EQ(platform::GetWindowProperty(window, "no such property"), nullptr);
}

TEST(Win32Backend, EnumeratesTheWindowsOfThisThreadOnlyHighestFirst) {
  // Made one after the other, each new one above the ones before.
  HWND low = MakePopup("low");
  HWND middle = MakePopup("middle");
  HWND high = MakePopup("high");
  ASSERT_TRUE(low != nullptr && middle != nullptr && high != nullptr);
  EXPECT_EQ(InListedOrder(WindowsOfThisThread(), {low, middle, high}),
            (std::vector<HWND>{high, middle, low}));
  ::SetWindowPos(low, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(InListedOrder(WindowsOfThisThread(), {low, middle, high}),
            (std::vector<HWND>{low, high, middle}));

  // Every window handed on is this thread's; another thread's window is not among them.
  const auto [listed, other] = AskWhileAnotherThreadHasAWindow(
      [](HWND window) { return std::make_pair(WindowsOfThisThread(), window); });
  EXPECT_EQ(std::count(listed.begin(), listed.end(), other), 0);
  for (HWND window : listed)
    EXPECT_EQ(::GetWindowThreadProcessId(window, nullptr), ::GetCurrentThreadId());

  // A visitor that answers false ends the enumeration.
  int visits = 0;
  platform::EnumerateWindowsOfCurrentThread(
      [](platform::Window, void* count) {
        ++*static_cast<int*>(count);
        return false;
      },
      &visits);
  EXPECT_EQ(visits, 1);
  for (HWND window : {low, middle, high})
    ::DestroyWindow(window);
}

struct TimerCall {
  platform::Window window;
  uint32_t message;
  uintptr_t timerId;
  int count;
};

// The callback cannot take a context: the test's record is reached through the window.
void MEQ_CALLBACK RecordTimerCall(platform::Window window, uint32_t message, uintptr_t timerId,
                                  uint32_t) {
  auto* call = static_cast<TimerCall*>(::GetPropA(reinterpret_cast<HWND>(window), "timer call"));
  if (call == nullptr)
    return;
  call->window = window;
  call->message = message;
  call->timerId = timerId;
  ++call->count;
}

TEST(Win32Backend, TimerCallsItsCallbackUntilKilled) {
  RecordingBalloon balloon;
  TimerCall call{nullptr, 0, 0, 0};
  ::SetPropA(balloon.handle(), "timer call", &call);
  const platform::Window window = Wnd(balloon.handle());

  EXPECT_EQ(platform::SetTimer(window, 7, 20, &RecordTimerCall), 7u);
  for (int i = 0; i < 600 && call.count < 3; ++i)  // 30 s at the most, for 60 ms of ticks
    balloon.PumpFor(0.05);
  EXPECT_GE(call.count, 3);
  EXPECT_EQ(call.window, window);
  EXPECT_EQ(call.message, static_cast<uint32_t>(WM_TIMER));
  EXPECT_EQ(call.timerId, 7u);

  EXPECT_TRUE(platform::KillTimer(window, 7));
  const int calls = call.count;
  balloon.PumpFor(0.3);
  EXPECT_EQ(call.count, calls);
  EXPECT_FALSE(platform::KillTimer(window, 7));
  ::RemovePropA(balloon.handle(), "timer call");
}

TEST(Win32Backend, InvalidatedAreaIsPaintedAtOnce) {
  RecordingBalloon balloon;
  balloon.Show();
  balloon.PumpFor(0.1);
  const size_t before = balloon.paints().size();
  const platform::Window window = Wnd(balloon.handle());

  for (bool erase : {false, true}) {
    const platform::Rect area{10, 20, 30, 40};
    EXPECT_TRUE(platform::InvalidateRect(window, &area, erase));
    EXPECT_TRUE(platform::UpdateWindow(window));  // paints before it returns
    ASSERT_EQ(balloon.paints().size(), before + (erase ? 2 : 1));
    const BalloonPaint& paint = balloon.paints().back();
    EXPECT_EQ(paint.updateArea.left, 10);
    EXPECT_EQ(paint.updateArea.top, 20);
    EXPECT_EQ(paint.updateArea.right, 30);
    EXPECT_EQ(paint.updateArea.bottom, 40);
    EXPECT_EQ(paint.erase, erase);
  }
}

TEST(Win32Backend, FilesAppendWithoutTruncating) {
  TempDirectory directory;
  const std::string path = directory.path() + "memo.MEQ";
  platform::File created = platform::OpenFile(path.c_str(), "a");
  ASSERT_NE(created, nullptr);
  platform::CloseFile(created);
  EXPECT_EQ(ReadBytes(path), std::string());

  const std::string content = std::string(600, 'x') + "\nsecond\r\nlast";
  ASSERT_TRUE(WriteBytes(path, content));
  platform::CloseFile(platform::OpenFile(path.c_str(), "a"));
  EXPECT_EQ(ReadBytes(path), content);
  platform::CloseFile(nullptr);
}

// The memo is looked at without being opened, and while it is open an editor can still write,
// truncate and delete it. The path is in the ANSI code page (a folder named メモ here).
TEST(Win32Backend, SharedFilesLeaveTheFileToOthers) {
  TempDirectory directory;
  const std::string folder = directory.path() + Cp932FromUtf8("メモ");
  ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr));
  const std::string path = folder + "\\200212.MEQ";
  platform::FileAttributes attributes{};
  EXPECT_FALSE(platform::QueryFileAttributes(path.c_str(), &attributes));
  EXPECT_FALSE(platform::QueryFileAttributes(folder.c_str(), &attributes));
  EXPECT_EQ(platform::OpenFileShared(path.c_str()), nullptr);

  ASSERT_TRUE(WriteBytes(path, "0123456789\r\n"));
  ASSERT_TRUE(platform::QueryFileAttributes(path.c_str(), &attributes));
  EXPECT_EQ(attributes.size, 12u);
  WIN32_FILE_ATTRIBUTE_DATA data;
  ASSERT_TRUE(::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
  EXPECT_EQ(attributes.lastWriteTime,
            (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                data.ftLastWriteTime.dwLowDateTime);

  platform::File file = platform::OpenFileShared(path.c_str());
  ASSERT_NE(file, nullptr);
  char bytes[16] = {};
  ASSERT_TRUE(platform::SeekFile(file, 8));
  EXPECT_EQ(platform::ReadFileBytes(file, bytes, sizeof bytes), 4u);
  EXPECT_EQ(std::string(bytes), "89\r\n");  // binary: the CR stays for the memo's own text mode
  EXPECT_TRUE(SaveInPlace(path, "new"));
  EXPECT_TRUE(::DeleteFileA(path.c_str()));
  platform::CloseFile(file);
  EXPECT_FALSE(FileExists(path));
}

// A path longer than MAX_PATH characters (written with the \\?\ prefix, as Windows takes long
// paths) is converted on the heap rather than on the stack, and names the same file.
TEST(Win32Backend, SharedFilesTakeAPathLongerThanMaxPath) {
  TempDirectory directory;
  std::string path = "\\\\?\\" + directory.path();
  for (int level = 0; level < 3; ++level) {
    path += std::string(100, static_cast<char>('a' + level));
    const std::wstring wide(path.begin(), path.end());
    ASSERT_TRUE(::CreateDirectoryW(wide.c_str(), nullptr)) << ::GetLastError();
    path += "\\";
  }
  path += "200212.MEQ";
  ASSERT_GT(path.size(), static_cast<size_t>(MAX_PATH));
  const std::wstring wide(path.begin(), path.end());
  win32_host::FileHandle file(::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(file);
  DWORD written = 0;
  ASSERT_TRUE(::WriteFile(file.get(), "long\n", 5, &written, nullptr));
  file.reset();

  platform::FileAttributes attributes{};
  ASSERT_TRUE(platform::QueryFileAttributes(path.c_str(), &attributes));
  EXPECT_EQ(attributes.size, 5u);
  platform::File opened = platform::OpenFileShared(path.c_str());
  ASSERT_NE(opened, nullptr);
  char bytes[8] = {};
  EXPECT_EQ(platform::ReadFileBytes(opened, bytes, sizeof bytes), 5u);
  EXPECT_EQ(std::string(bytes), "long\n");
  platform::CloseFile(opened);
  ::DeleteFileW(wide.c_str());
  for (int level = 2; level >= 0; --level) {
    path.resize(path.rfind('\\'));
    ::RemoveDirectoryW(std::wstring(path.begin(), path.end()).c_str());
  }
}

// The module's path in the ANSI code page (932 here): a folder named in Japanese is written in
// it, one with a character that the code page lacks gives no path at all (a stand-in would name
// another folder), and so does a buffer too small for the path.
TEST(Win32Backend, ModuleFilePathInTheAnsiCodePage) {
  TempDirectory directory;
  const std::wstring folder = FromCp932(directory.path());
  struct FolderCase {
    std::wstring name;
    const char* expected;  // the folder's name, written in code page 932; null: no path
  } cases[] = {
      {L"plugins", "plugins"},
      {L"\u65e5\u672c", "日本"},
      {L"caf\u00e9", nullptr},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.expected != nullptr ? c.expected : "caf\u00e9");
    const std::wstring dll = folder + c.name + L"\\MEQ_QWA.dll";
    ASSERT_TRUE(::CreateDirectoryW((folder + c.name).c_str(), nullptr));
    ASSERT_TRUE(::CopyFileW(FromCp932(PluginPath()).c_str(), dll.c_str(), FALSE));
    // Mapped for its path only: the copy's own load notification does not run.
    HMODULE module = ::LoadLibraryExW(dll.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(module, nullptr);
    const auto handle = reinterpret_cast<platform::Module>(module);
    char path[512];
    const bool found = platform::GetModuleFilePath(handle, path, sizeof path);
    if (c.expected == nullptr) {
      EXPECT_FALSE(found);
    } else {
      ASSERT_TRUE(found);
      const std::string expected = directory.path() + Cp932FromUtf8(c.expected) + "\\MEQ_QWA.dll";
      EXPECT_EQ(::CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, path, -1, expected.c_str(), -1),
                CSTR_EQUAL)
          << path;
      EXPECT_FALSE(platform::GetModuleFilePath(handle, path, expected.size())) << "no room for 0";
      EXPECT_TRUE(platform::GetModuleFilePath(handle, path, expected.size() + 1));
    }
    ::FreeLibrary(module);
    ::DeleteFileW(dll.c_str());
    ::RemoveDirectoryW((folder + c.name).c_str());
  }
  char path[64];
  EXPECT_FALSE(platform::GetModuleFilePath(nullptr, path, sizeof path));
}

// A module path of 1024 UTF-16 units or more is not taken: the backend reads at most 1023.
TEST(Win32Backend, ModuleFilePathLongerThanTheBackendReads) {
  TempDirectory directory;
  std::wstring folder = L"\\\\?\\" + FromCp932(directory.path());
  std::vector<std::wstring> levels;
  while (folder.size() < 1100) {
    folder += std::wstring(200, static_cast<wchar_t>(L'a' + levels.size())) + L"\\";
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr)) << ::GetLastError();
    levels.push_back(folder);
  }
  const std::wstring dll = folder + L"MEQ_QWA.dll";
  ASSERT_TRUE(::CopyFileW(FromCp932(PluginPath()).c_str(), dll.c_str(), FALSE));
  HMODULE module = ::LoadLibraryExW(dll.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(module, nullptr) << ::GetLastError();
  wchar_t wide[2048];
  EXPECT_GE(::GetModuleFileNameW(module, wide, 2048), 1024u) << "the system gives the whole path";
  static char path[8192];
  EXPECT_FALSE(
      platform::GetModuleFilePath(reinterpret_cast<platform::Module>(module), path, sizeof path));
  ::FreeLibrary(module);
  ::DeleteFileW(dll.c_str());
  for (auto level = levels.rbegin(); level != levels.rend(); ++level)
    ::RemoveDirectoryW(level->c_str());
}

TEST(Win32Backend, SystemDateIsTodayInUtc) {
  SYSTEMTIME before;
  SYSTEMTIME after;
  ::GetSystemTime(&before);
  int32_t year = 0, month = 0, day = 0;
  platform::GetSystemUtcDate(year, month, day);
  ::GetSystemTime(&after);
  const bool asBefore = year == before.wYear && month == before.wMonth && day == before.wDay;
  const bool asAfter = year == after.wYear && month == after.wMonth && day == after.wDay;
  EXPECT_TRUE(asBefore || asAfter) << year << "-" << month << "-" << day;
}

}  // namespace
