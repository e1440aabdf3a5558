// The live preview: the real MEQ_QWA.dll of the settings file's folder, copied into a temporary
// folder of the program's own and loaded from there, with the settings being edited written
// beside the copy as its MEQ_QWA.ini and a sample memo registered under the name of the month
// shown. The plug-in paints the preview through Draw, as it paints the balloon, and its own timer
// ticks on the window that carries the host's mark; the program never paints a calendar itself.
#pragma once

#include <memory>
#include <string>

#include "back_buffer.h"
#include "owned_handles.h"
#include "plugin_library.h"

class Preview {
 public:
  // The preview's size in pixels: the balloon's content is drawn in fixed pixels whatever the
  // screen's scale, as the host shows it.
  static constexpr int kWidth = 420;
  static constexpr int kHeight = 152;
  // The content rectangle's margin at the top and left, as the host leaves it.
  static constexpr int kContentMargin = 4;
  static constexpr COLORREF kBackground = RGB(40, 48, 64);

  Preview() = default;
  ~Preview();
  Preview(const Preview&) = delete;
  Preview& operator=(const Preview&) = delete;

  // Copies the DLL and loads the copy; false with the reason (UTF-8) in `error`.
  bool Start(const std::wstring& dllPath, std::string* error);
  bool started() const { return plugin_ != nullptr && plugin_->loaded(); }

  // Writes the settings beside the copy, with a last-write time of its own each time, so that
  // the plug-in sees a change at its next paint even when the size stays.
  void WriteSettings(const std::string& bytes);
  // Writes the sample memo of the month as YYYYMM.MEQ and registers it.
  void ShowMonth(int year, int month);
  int year() const { return year_; }
  int month() const { return month_; }
  // The registered memo's path, the folder of the copy.
  const std::wstring& memoPath() const { return memoPath_; }
  const std::wstring& folder() const { return folder_; }

  // Paints what `area` (window coordinates, the preview at 0,0) holds of the preview: the
  // plug-in paints its kept picture within the area, which is then copied to the window.
  void Paint(HDC windowDc, const RECT& area);
  // The kept picture of the latest paints (for the tests and the screenshot); null before the
  // first.
  const BackBuffer* picture() const { return picture_.get(); }
  HFONT font() const { return font_.get(); }
  // The number of Draw calls so far.
  int paints() const { return paints_; }

 private:
  void RemoveFiles();

  std::wstring folder_;
  std::wstring dllCopy_;
  std::wstring settingsPath_;
  std::wstring memoPath_;
  std::unique_ptr<PluginLibrary> plugin_;
  std::unique_ptr<BackBuffer> picture_;
  win32_host::OwnedFont font_;
  uint64_t lastWriteTime_ = 0;
  int year_ = 0;
  int month_ = 0;
  int paints_ = 0;
};

// Writes the sample memo of a month (UTF-8 with its mark) at `path`.
bool WriteSampleMemo(const std::wstring& path, int month);
