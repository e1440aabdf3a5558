#include "plugin/settings_file.h"

#include <cstring>

#include "platform/platform.h"
#include "plugin/plugin_state.h"
#include "plugin/target_name.h"

namespace {

// Room for the DLL's path in the ANSI code page.
constexpr size_t kModulePathBytes = 4096;

// The settings file as the latest look found it. A fixed block rather than heap memory, like the
// memo reader's: it is needed at every paint, and nothing then has to be freed.
struct SettingsFile {
  bool pathKnown;
  char path[kModulePathBytes + sizeof kSettingsFileName];
  // Whether `settings` holds what the file sets, as it was read when it looked like
  // `attributes`.
  bool read;
  platform::FileAttributes attributes;
  BalloonSettings settings;
  uint8_t text[kSettingsTextMaxBytes];
};

constinit SettingsFile file{};
// Never changed; not const, so that its zeros take no room in the DLL's file either.
constinit BalloonSettings defaultSettings{};
constinit const BalloonSettings* inForce = &defaultSettings;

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

// The first day of the week of the user's locale, 0 = Sunday to 6 = Saturday; Sunday when the
// system cannot say it or says no day.
int32_t LocaleWeekStart() {
  int32_t windowsDay = 0;  // 0 = Monday to 6 = Sunday
  if (!platform::GetLocaleFirstDayOfWeek(windowsDay) || windowsDay < 0 || windowsDay > 6)
    return 0;
  return (windowsDay + 1) % 7;
}

// Opens the file, reads it once and closes it; false when it cannot be opened or read.
bool ReadSettingsFile(const platform::FileAttributes& attributes) {
  platform::File opened = platform::OpenFileShared(file.path);
  if (opened == nullptr)
    return false;
  const size_t got = platform::ReadFileBytes(opened, file.text, kSettingsTextMaxBytes);
  platform::CloseFile(opened);
  // Fewer bytes than the file had is a read error, or a file cut short meanwhile.
  const uint64_t wanted =
      attributes.size < kSettingsTextMaxBytes ? attributes.size : kSettingsTextMaxBytes;
  if (got < wanted)
    return false;
  ReadSettingsText(file.text, got, attributes.size > got, &file.settings);
  // Asked once for each reading of the file, not at each paint: a change of the user's locale
  // shows with the next change of the file.
  if (file.settings.weekStartOfLocale)
    file.settings.weekStart = LocaleWeekStart();
  return true;
}

}  // namespace

bool LookAtSettingsFile() {
  const BalloonSettings* before = inForce;
  inForce = &defaultSettings;
  if (!file.pathKnown)
    file.pathKnown = FindSettingsPath();
  platform::FileAttributes attributes;
  if (!file.pathKnown || !platform::QueryFileAttributes(file.path, &attributes)) {
    file.read = false;
    return inForce != before;
  }
  bool reread = false;
  if (!file.read || !(file.attributes == attributes)) {
    // A file that cannot be opened or read now is tried again at the next paint.
    file.read = ReadSettingsFile(attributes);
    file.attributes = attributes;
    reread = file.read;
  }
  if (file.read)
    inForce = &file.settings;
  return reread || inForce != before;
}

const BalloonSettings& SettingsInForce() {
  return *inForce;
}

void ForgetSettingsFile() {
  file.pathKnown = false;
  file.read = false;
  inForce = &defaultSettings;
}
