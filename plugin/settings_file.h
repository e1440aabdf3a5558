// The settings file, MEQ_QWA.ini in the folder of the DLL itself, as the paints see it.
//
// Each paint looks at the file's size and last-write time without opening it, as the memo
// reader does. Only when one of them changed is the file opened, with read, write and delete
// sharing, read once (its first kSettingsTextMaxBytes bytes) and closed at once; what it sets
// holds from that paint on. The file is never written. When there is no such file (or it is a
// folder, or the DLL's own path cannot be had), the settings are the defaults: the 2002 rules
// and no days off. So they are for a paint at which the file cannot be opened or read to its
// end (or to the read's limit); the next paint reads it again. With weekstart=locale, each
// reading of the file asks the user's locale for the first day of the week (Sunday when it
// cannot be read), and that day holds until the file is read again.
#pragma once

#include "plugin/settings_text.h"

// The file's name, beside the plug-in's module.
inline constexpr char kSettingsFileName[] = "MEQ_QWA.ini";

// Looks at the settings file and makes what it sets the settings in force. True when the
// settings in force may differ from those of the look before: the file was read, or it came or
// went.
bool LookAtSettingsFile();
// The settings of the latest look; the defaults before the first one.
const BalloonSettings& SettingsInForce();
// Forgets the file and its settings, as a freshly loaded image knows nothing of them.
void ForgetSettingsFile();
