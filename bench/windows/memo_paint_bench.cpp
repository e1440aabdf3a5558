// The real MEQ_QWA.dll under Windows (or Wine): one paint with a memo of 10^6 lines, at several
// scroll offsets. Prints the median time of a paint at each offset; then, at the last offset,
// that of the first paint after a save, which reads the memo again from its top to the current
// line, beside its goal of at most 10 times a steady paint there.
//
//   memo_paint_bench_win.exe [--offsets 0,1000,...] [--paints N] [--marks]
//
// With --marks every memo line begins with a date of the month shown, and the DLL is a copy in
// the memo's folder with a settings file beside it that frames today and marks the memo's dates,
// so that the first paint after a save also finds the marks.
//
// An offset is reached the way the host reaches it, one paint per line; those paints go to a
// device context that no longer exists, so the drawing calls fail at once and only the plug-in's
// own work is left. The timed paints draw into a memory device context with the host's font.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using DrawFunction = int32_t(__cdecl*)(HDC dc, RECT contentRect);
using RegistTargetFileFunction = int32_t(__cdecl*)(const char* path);

constexpr int kMemoLines = 1000000;
constexpr RECT kContent{0, 0, 420, 160};
// First paints after a save, reported as their median.
constexpr int kSaves = 15;
constexpr double kSaveGoal = 10;  // times a steady paint

std::string Beside(const char* name) {
  char program[MAX_PATH];
  const DWORD length = ::GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string path(program, length);
  path.erase(path.find_last_of('\\') + 1);
  return path + name;
}

bool WriteMemo(const std::string& path, bool dated) {
  FILE* memo = std::fopen(path.c_str(), "wb");
  if (memo == nullptr)
    return false;
  for (int i = 0; i < kMemoLines; ++i) {
    if (dated)
      std::fprintf(memo, "12/%d ", i % 31 + 1);
    std::fprintf(memo, "memo line %d: \x83\x81\x83\x82\r\n", i);
  }
  return std::fclose(memo) == 0;
}

bool WriteText(const std::string& path, const char* text) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return false;
  std::fputs(text, file);
  return std::fclose(file) == 0;
}

// As an editor's save that leaves the bytes as they were: the last-write time `save` seconds
// after `base`.
bool GiveNewWriteTime(const std::string& path, const FILETIME& base, int save) {
  HANDLE file = ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return false;
  ULARGE_INTEGER time;
  time.LowPart = base.dwLowDateTime;
  time.HighPart = base.dwHighDateTime;
  time.QuadPart += static_cast<ULONGLONG>(save) * 10000000;
  FILETIME written;
  written.dwLowDateTime = time.LowPart;
  written.dwHighDateTime = time.HighPart;
  const bool set = ::SetFileTime(file, nullptr, nullptr, &written) != FALSE;
  ::CloseHandle(file);
  return set;
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::vector<long> ParseOffsets(const char* text) {
  std::vector<long> offsets;
  for (const char* at = text; *at != '\0';) {
    char* end = nullptr;
    offsets.push_back(std::strtol(at, &end, 10));
    at = *end == ',' ? end + 1 : end;
    if (end == at && *at != '\0')
      break;
  }
  return offsets;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> offsets = {0, 1000, 100000, kMemoLines - 1000};
  int paints = 100;
  bool marks = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--offsets") == 0 && i + 1 < argc)
      offsets = ParseOffsets(argv[++i]);
    else if (std::strcmp(argv[i], "--paints") == 0 && i + 1 < argc)
      paints = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--marks") == 0)
      marks = true;
  }
  std::sort(offsets.begin(), offsets.end());

  char temp[MAX_PATH];
  ::GetTempPathA(MAX_PATH, temp);
  const std::string directory =
      std::string(temp) + "meq-memo-bench-" + std::to_string(::GetCurrentProcessId());
  ::CreateDirectoryA(directory.c_str(), nullptr);
  // With the marks, a copy of the DLL with its settings file, in this run's own folder.
  const std::string pluginCopy = directory + "\\MEQ_QWA.dll";
  const std::string settings = directory + "\\MEQ_QWA.ini";
  if (marks && (!::CopyFileA(Beside("MEQ_QWA.dll").c_str(), pluginCopy.c_str(), FALSE) ||
                !WriteText(settings, "[calendar]\r\ntoday=mark\r\n[memo]\r\nmarks=on\r\n"))) {
    std::fprintf(stderr, "could not copy MEQ_QWA.dll or write its settings in %s\n",
                 directory.c_str());
    return 1;
  }
  HMODULE plugin = ::LoadLibraryA(marks ? pluginCopy.c_str() : Beside("MEQ_QWA.dll").c_str());
  if (plugin == nullptr) {
    std::fprintf(stderr, "MEQ_QWA.dll not found beside the program\n");
    return 2;
  }
  const auto draw =
      reinterpret_cast<DrawFunction>(reinterpret_cast<void*>(::GetProcAddress(plugin, "Draw")));
  const auto regist = reinterpret_cast<RegistTargetFileFunction>(
      reinterpret_cast<void*>(::GetProcAddress(plugin, "RegistTargetFile")));

  const std::string memo = directory + "\\200212.MEQ";
  if (!WriteMemo(memo, marks) || regist(memo.c_str()) != 1) {
    std::fprintf(stderr, "could not write or register %s\n", memo.c_str());
    return 1;
  }

  // The host's balloon: a memory device context with a Japanese font.
  HDC dc = ::CreateCompatibleDC(nullptr);
  HBITMAP bitmap = ::CreateCompatibleBitmap(dc, kContent.right, kContent.bottom);
  HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
  HFONT font = ::CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                             FIXED_PITCH | FF_MODERN, L"IPAGothic");
  HGDIOBJ oldFont = ::SelectObject(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  HDC gone = ::CreateCompatibleDC(nullptr);
  ::DeleteDC(gone);

  draw(dc, kContent);  // the first paint after registration shows the memo from its top
  long offset = 1;
  double steady = 0;
  for (long target : offsets) {
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    ::QueryPerformanceCounter(&start);
    for (; offset < target; ++offset)
      draw(gone, kContent);
    ::QueryPerformanceCounter(&end);
    const double forward = Seconds(start, end);
    std::vector<double> times;
    for (int paint = 0; paint < paints; ++paint, ++offset) {
      ::QueryPerformanceCounter(&start);
      draw(dc, kContent);
      ::QueryPerformanceCounter(&end);
      times.push_back(Seconds(start, end));
    }
    steady = Median(times);
    std::printf("offset %7ld: %9.1f us per paint (median of %d); reached in %.1f s\n", target,
                steady * 1e6, paints, forward);
    std::fflush(stdout);
  }

  FILETIME base;
  ::GetSystemTimeAsFileTime(&base);
  std::vector<double> afterSave;
  const long savedAt = offset;
  for (int save = 1; save <= kSaves; ++save, ++offset) {
    if (!GiveNewWriteTime(memo, base, save)) {
      std::fprintf(stderr, "could not give %s a new last-write time\n", memo.c_str());
      return 1;
    }
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    ::QueryPerformanceCounter(&start);
    draw(dc, kContent);
    ::QueryPerformanceCounter(&end);
    afterSave.push_back(Seconds(start, end));
  }
  const double firstPaint = Median(afterSave);
  std::printf(
      "first paint after a save, from offset %ld: %.2f ms (median of %d), %.1f times a steady "
      "paint (goal <= %.0f times)\n",
      savedAt, firstPaint * 1e3, kSaves, firstPaint / steady, kSaveGoal);

  ::SelectObject(dc, oldFont);
  ::SelectObject(dc, oldBitmap);
  ::DeleteObject(font);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  ::FreeLibrary(plugin);
  ::DeleteFileA(memo.c_str());
  if (marks) {
    ::DeleteFileA(pluginCopy.c_str());
    ::DeleteFileA(settings.c_str());
  }
  ::RemoveDirectoryA(directory.c_str());
  return 0;
}
