// The settings file on Windows, for the editor's save: read whole with its size and last-write
// time; written to a temporary file that GetTempFileName makes in the same folder, flushed, and
// moved over the old file with MoveFileEx (MOVEFILE_REPLACE_EXISTING), which replaces it in one
// step on the same volume.
#pragma once

#include <string>

#include "settings_editor/settings_save.h"
#include "windows_headers.h"

class FileStorage : public settings_editor::SettingsStorage {
 public:
  explicit FileStorage(std::wstring path);
  ~FileStorage() override;

  Read ReadFile(std::string* bytes, settings_editor::FileStamp* stamp, std::string* error) override;
  bool WriteTemporary(std::string_view bytes, std::string* error) override;
  bool ReplaceWithTemporary(std::string* error) override;
  void RemoveTemporary() override;

  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
  std::wstring folder_;
  std::wstring temporary_;
};

// The system's text for the error code (UTF-8), without the trailing line break.
std::string SystemMessage(DWORD code);
// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::wstring& path, std::string* bytes);
// Writes a whole file, replacing one that is there; false when it cannot.
bool WriteWholeFile(const std::wstring& path, std::string_view bytes);
