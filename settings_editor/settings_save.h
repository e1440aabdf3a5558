// Saving the settings file: the edit is made on the file as it is at the save, written to a new
// file in the same folder and put in the old one's place in one step, so that the plug-in (which
// may read the file at any paint) and a crash see either the old file or the new one, never a
// part. A file that another program changed since it was opened is not overwritten unasked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings_edit.h"

namespace settings_editor {

// What tells one version of the file from another: a change that keeps the size and the time
// (a save within the file system's time step) still changes the hash.
struct FileStamp {
  bool exists = false;
  uint64_t size = 0;
  uint64_t writeTime = 0;
  uint64_t hash = 0;
  bool operator==(const FileStamp&) const = default;
};

// FNV-1a over the bytes.
uint64_t ContentHash(std::string_view bytes);

// The settings file and its folder, as the save needs them; the Windows program and the tests
// each give their own.
class SettingsStorage {
 public:
  enum class Read { kRead, kMissing, kFailed };
  virtual ~SettingsStorage() = default;
  // The whole file with its size and last-write time (the hash is made by the caller).
  virtual Read ReadFile(std::string* bytes, FileStamp* stamp, std::string* error) = 0;
  // Writes the bytes to a new file of its own in the file's folder.
  virtual bool WriteTemporary(std::string_view bytes, std::string* error) = 0;
  // Puts the temporary file in the place of the settings file, replacing it in one step.
  virtual bool ReplaceWithTemporary(std::string* error) = 0;
  // Removes the temporary file after a failure, if it was made.
  virtual void RemoveTemporary() = 0;
};

// The file as the editor opened (or last saved) it: empty and not existing when there is none.
struct OpenedSettings {
  std::string bytes;
  FileStamp stamp;
};

bool OpenSettings(SettingsStorage* storage, OpenedSettings* opened, std::string* error);

enum class SaveOutcome {
  kSaved,
  kChangedMeanwhile,  // nothing written: the file is not the one opened; ask, then save again
  kCannotEncode,      // nothing written: `error` holds the text the file's encoding lacks
  kFailed,            // nothing changed: `error` says why
};

// Makes the changes on the file as it is now and writes it. Unless `overwriteChanged`, a file
// whose stamp is no longer the one in `opened` is left alone. On kSaved `opened` becomes the
// saved file.
SaveOutcome SaveSettings(SettingsStorage* storage, const SettingsChanges& changes,
                         const ShiftJisCodec& codec, bool overwriteChanged, OpenedSettings* opened,
                         std::string* error);

}  // namespace settings_editor
