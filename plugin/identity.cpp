// GetAuthor and GetPluginVer: how the plug-in names itself to the host.
#include <algorithm>
#include <cstring>

#include "plugin/exports.h"

namespace {

constexpr char kAuthor[] = "Brindlewax by NAVU.(Calendar&Memo)";
constexpr int32_t kPluginVersion = 1010;

}  // namespace

extern "C" char* GetAuthor(char* buffer, int32_t length) noexcept {
  if (buffer == nullptr || length < 1)
    return buffer;
  // Like strncpy into length - 1 bytes: the rest of them is zero-filled.
  const size_t room = static_cast<size_t>(length) - 1;
  const size_t copied = std::min(room, sizeof(kAuthor) - 1);
  std::memcpy(buffer, kAuthor, copied);
  std::memset(buffer + copied, 0, room - copied);
  buffer[room] = '\0';
  return buffer;
}

extern "C" int32_t GetPluginVer() noexcept {
  return kPluginVersion;
}
