// The settings file on the native file system, for the save's tests: the temporary file is the
// file's name with ".saving" added, and the replace is a rename over the old file, which POSIX
// makes in one step.
#pragma once

#include <filesystem>
#include <string>

#include "settings_editor/settings_save.h"

class FolderStorage : public settings_editor::SettingsStorage {
 public:
  explicit FolderStorage(std::filesystem::path file) : file_(std::move(file)) {}

  Read ReadFile(std::string* bytes, settings_editor::FileStamp* stamp, std::string* error) override;
  bool WriteTemporary(std::string_view bytes, std::string* error) override;
  bool ReplaceWithTemporary(std::string* error) override;
  void RemoveTemporary() override;

  std::filesystem::path temporary() const { return file_.string() + ".saving"; }

 private:
  std::filesystem::path file_;
};
