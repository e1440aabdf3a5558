/*
 * Runs a private copy of the plug-in on a private settings file and paints its picture into the
 * editor's window. Start makes the folder, copies and loads the DLL; until it succeeds,
 * WriteSettings and ShowMonth do nothing and Paint shows the bare background. After that each
 * change reaches the plug-in through files in that folder: the settings by a new write time, the
 * month by registering another memo file. The destructor unloads the DLL before it deletes the
 * folder, since a loaded DLL cannot be deleted.
 */
#include "preview.h"

#include <cstdio>
#include <vector>

#include "file_storage.h"
#include "ui_font.h"
#include "ui_text.h"
#include "wide_text.h"

namespace {

constexpr wchar_t kPluginName[] = L"MEQ_QWA.dll";
constexpr wchar_t kSettingsName[] = L"MEQ_QWA.ini";

// 1 ms in FILETIME's steps of 100 ns.
constexpr uint64_t kOneMillisecond = 10000;

uint64_t Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return static_cast<uint64_t>(now.dwHighDateTime) << 32 | now.dwLowDateTime;
}

}  // namespace

bool WriteSampleMemo(const std::wstring& path, int month) {
  int count = 0;
  const char* const* lines = SampleMemoLines(&count);
  std::string text = "\xEF\xBB\xBF";
  for (int at = 0; at < count; ++at) {
    char line[256];
    // Each sample line is itself the format, with the month as its one argument, so a plain
    // percent sign in it has to be doubled. Lines are cut at 255 bytes.
    std::snprintf(line, sizeof line, lines[at], month);
    text += line;
    text += "\r\n";
  }
  return WriteWholeFile(path, text);
}

Preview::~Preview() {
  // The plug-in goes first (its timer went with the window before), then its files.
  plugin_.reset();
  RemoveFiles();
}

// Once the folder is made, a failure leaves folder_ set, and the destructor still removes what was
// copied. A DLL that does not load leaves plugin_ set but started() false.
bool Preview::Start(const std::wstring& dllPath, std::string* error) {
  wchar_t temp[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
  if (length == 0 || length > MAX_PATH) {
    *error = SystemMessage(GetLastError());
    return false;
  }
  // A folder of this run's own: two programs, or two runs, never share one.
  wchar_t name[64];
  std::swprintf(name, 64, L"MEQ_QWA_settings_%lu_%lu", GetCurrentProcessId(), GetTickCount());
  folder_ = std::wstring(temp) + name;
  if (!CreateDirectoryW(folder_.c_str(), nullptr)) {
    *error = SystemMessage(GetLastError());
    folder_.clear();
    return false;
  }
  dllCopy_ = folder_ + L"\\" + kPluginName;
  settingsPath_ = folder_ + L"\\" + kSettingsName;
  if (!CopyFileW(dllPath.c_str(), dllCopy_.c_str(), TRUE)) {
    *error = Utf8FromWide(dllPath) + ": " + SystemMessage(GetLastError());
    return false;
  }
  // The settings file is there before the plug-in's first paint, which reads it.
  WriteWholeFile(settingsPath_, "");
  plugin_ = std::make_unique<PluginLibrary>(AnsiPath(dllCopy_));
  if (!plugin_->loaded()) {
    *error = plugin_->error();
    return false;
  }
  std::string face;
  font_ = CreateBalloonFont(&face);
  return true;
}

void Preview::RemoveFiles() {
  // Without this test an empty folder_ would make the pattern "\*", the root of the current drive,
  // and its files would be deleted.
  if (folder_.empty())
    return;
  WIN32_FIND_DATAW found;
  const std::wstring pattern = folder_ + L"\\*";
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        DeleteFileW((folder_ + L"\\" + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  // Works on an empty folder only, which is why the files go first; folders inside it are not
  // entered.
  RemoveDirectoryW(folder_.c_str());
  folder_.clear();
}

void Preview::WriteSettings(const std::string& bytes) {
  if (!started())
    return;
  WriteWholeFile(settingsPath_, bytes);
  // Later than any time written before, however fast the changes come.
  uint64_t time = Now();
  // When the clock has not moved since the last call, the time is the last one plus 1 ms: 5000000
  // twice gives 5000000, then 5010000.
  if (time <= lastWriteTime_)
    time = lastWriteTime_ + kOneMillisecond;
  lastWriteTime_ = time;
  // The time is set after WriteWholeFile has closed the file, because writing gives the file a
  // time of its own.
  const win32_host::FileHandle file(CreateFileW(settingsPath_.c_str(), FILE_WRITE_ATTRIBUTES,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  FILETIME written = {static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
  if (file)
    SetFileTime(file.get(), nullptr, nullptr, &written);
}

void Preview::ShowMonth(int year, int month) {
  if (!started())
    return;
  year_ = year;
  month_ = month;
  wchar_t name[16];
  // Year 2027 and month 5 give "\202705.MEQ". Memos of months shown earlier stay in the folder
  // until RemoveFiles.
  std::swprintf(name, 16, L"\\%04d%02d.MEQ", year, month);
  memoPath_ = folder_ + name;
  WriteSampleMemo(memoPath_, month);
  plugin_->RegistTargetFile(AnsiPath(memoPath_).c_str());
}

void Preview::Paint(HDC windowDc, const RECT& area) {
  RECT inside;
  const RECT whole = {0, 0, kWidth, kHeight};
  if (!IntersectRect(&inside, &area, &whole))
    return;
  // Made at the first paint and kept: a later paint redraws only its own area, and the rest of the
  // picture holds what was painted before.
  if (!picture_)
    picture_ = std::make_unique<BackBuffer>(windowDc, kWidth, kHeight);
  if (!picture_->ok())
    return;
  HDC dc = picture_->dc();
  const int saved = SaveDC(dc);
  // The plug-in sees the clip of the area, as through a host's BeginPaint: a tick that
  // invalidated the memo alone repaints the memo alone.
  IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  const win32_host::OwnedBrush background(CreateSolidBrush(kBackground));
  FillRect(dc, &inside, background.get());
  if (started()) {
    const win32_host::Selection font(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(230, 230, 230));
    const RECT content = {kContentMargin, kContentMargin, kWidth, kHeight};
    plugin_->Draw(dc, content);
    ++paints_;
  }
  // Takes the clip off again; otherwise each paint could reach only the area that it shares with
  // all the earlier ones. The font's selection has ended with its block by then.
  RestoreDC(dc, saved);
  BitBlt(windowDc, inside.left, inside.top, inside.right - inside.left, inside.bottom - inside.top,
         dc, inside.left, inside.top, SRCCOPY);
}
