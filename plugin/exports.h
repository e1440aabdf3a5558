// The four functions the host calls, exported under their plain names with the caller-cleans
// calling sequence (cdecl). The module definition file gives them their ordinals.
#pragma once

#include <cstdint>

#include "platform/platform.h"

extern "C" {
// Paints the balloon's content area; always answers 1.
int32_t Draw(platform::DeviceContext dc, platform::Rect contentRect) noexcept;
// Writes the author string into the buffer of `length` bytes; answers the buffer.
char* GetAuthor(char* buffer, int32_t length) noexcept;
// Always 1010.
int32_t GetPluginVer() noexcept;
// Registers the target file. 1 when its month was recognised and its grid built, and also when
// the name part is not ten bytes long (the message is painted then); 0 otherwise.
int32_t RegistTargetFile(const char* path) noexcept;
}
