#include "settings_save.h"

namespace settings_editor {

uint64_t ContentHash(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

bool OpenSettings(SettingsStorage* storage, OpenedSettings* opened, std::string* error) {
  *opened = OpenedSettings{};
  switch (storage->ReadFile(&opened->bytes, &opened->stamp, error)) {
    case SettingsStorage::Read::kMissing:
      *opened = OpenedSettings{};
      return true;
    case SettingsStorage::Read::kFailed:
      return false;
    case SettingsStorage::Read::kRead:
      break;
  }
  opened->stamp.exists = true;
  opened->stamp.hash = ContentHash(opened->bytes);
  return true;
}

SaveOutcome SaveSettings(SettingsStorage* storage, const SettingsChanges& changes,
                         const ShiftJisCodec& codec, bool overwriteChanged, OpenedSettings* opened,
                         std::string* error) {
  OpenedSettings current;
  if (!OpenSettings(storage, &current, error))
    return SaveOutcome::kFailed;
  if (!overwriteChanged && !(current.stamp == opened->stamp))
    return SaveOutcome::kChangedMeanwhile;
  // On the file as it is now: what another program wrote in the lines not changed here stays.
  std::string edited;
  if (!EditSettings(current.bytes, changes, codec, &edited, error))
    return SaveOutcome::kCannotEncode;
  if (!storage->WriteTemporary(edited, error) || !storage->ReplaceWithTemporary(error)) {
    storage->RemoveTemporary();
    return SaveOutcome::kFailed;
  }
  OpenedSettings saved;
  std::string ignored;
  if (!OpenSettings(storage, &saved, &ignored)) {
    // Written, but not to be read back: the next save compares with what was written.
    saved.bytes = edited;
    saved.stamp = FileStamp{true, edited.size(), 0, ContentHash(edited)};
  }
  *opened = saved;
  return SaveOutcome::kSaved;
}

}  // namespace settings_editor
