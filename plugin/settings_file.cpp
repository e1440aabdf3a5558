#include "plugin/settings_file.h"

#include <cstring>

#include "platform/platform.h"
#include "plugin/plugin_state.h"
#include "plugin/target_name.h"

namespace {

// Room for the DLL's path: whatever the system's GetModuleFilePath answers, in the ANSI code page.
constexpr size_t kModulePathBytes = 4096;

// The settings file as the latest look found it. A fixed block rather than heap memory, like the
// memo reader's: it is needed at every paint, and nothing then has to be freed.
struct SettingsFile {
  bool pathKnown;
  char path[kModulePathBytes + sizeof kSettingsFileName];
  // `attributes` is what the file looked like when it was read last; `readable`, whether that
  // read reached the file's end or the read's limit, so that `settings` holds what it sets.
  bool looked;
  platform::FileAttributes attributes;
  bool readable;
  CalendarSettings settings;
  uint8_t text[kSettingsTextMaxBytes];
};

constinit SettingsFile file{};
constexpr CalendarSettings kDefaultSettings{};
constinit const CalendarSettings* inForce = &kDefaultSettings;

// The DLL's own folder with the settings file's name; false when the path cannot be had.
bool FindSettingsPath() {
  if (!platform::GetModuleFilePath(pluginState.moduleInstance, file.path, kModulePathBytes))
    return false;
  const size_t folderLength = static_cast<size_t>(FileNamePart(file.path) - file.path);
  if (folderLength == 0)
    return false;  // a path without a folder: the file would be looked for elsewhere
  std::memcpy(file.path + folderLength, kSettingsFileName, sizeof kSettingsFileName);
  return true;
}

// Opens the file, reads it once and closes it; false when it cannot be opened.
bool ReadSettingsFile(const platform::FileAttributes& attributes) {
  platform::File opened = platform::OpenFileShared(file.path);
  if (opened == nullptr)
    return false;
  const size_t got = platform::ReadFileBytes(opened, file.text, kSettingsTextMaxBytes);
  platform::CloseFile(opened);
  // Fewer bytes than the file had is a read error, or a file cut short meanwhile, which changed
  // its size and will be read again.
  const uint64_t wanted =
      attributes.size < kSettingsTextMaxBytes ? attributes.size : kSettingsTextMaxBytes;
  file.readable = got >= wanted;
  if (file.readable)
    ReadSettingsText(file.text, got, attributes.size > got, &file.settings);
  return true;
}

}  // namespace

void LookAtSettingsFile() {
  inForce = &kDefaultSettings;
  if (!file.pathKnown)
    file.pathKnown = FindSettingsPath();
  platform::FileAttributes attributes;
  if (!file.pathKnown || !platform::QueryFileAttributes(file.path, &attributes)) {
    file.looked = false;
    return;
  }
  if (!file.looked || !(file.attributes == attributes)) {
    file.looked = ReadSettingsFile(attributes);
    file.attributes = attributes;
  }
  if (file.looked && file.readable)
    inForce = &file.settings;
}

const CalendarSettings& SettingsInForce() {
  return *inForce;
}

void ForgetSettingsFile() {
  file.pathKnown = false;
  file.looked = false;
  file.readable = false;
  inForce = &kDefaultSettings;
}
