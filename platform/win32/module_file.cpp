// The plug-in's own module: the path of the DLL, for the files that the user keeps beside it.
#include <cwchar>

#include "win32_handles.h"

namespace platform {

namespace {

// Module paths longer than this are not looked at: the host loads its plug-ins by paths of
// MAX_PATH characters at most unless it opted into long paths.
constexpr DWORD kWidePathUnits = 1024;

}  // namespace

bool GetModuleFilePath(Module module, char* buffer, size_t size) {
  if (module == nullptr || size == 0)
    return false;
  // The wide path and its conversion, so that the answer is in the ANSI code page also when the
  // host switched the file functions to the OEM code page (SetFileApisToOEM).
  wchar_t wide[kWidePathUnits];
  const DWORD units =
      MEQ_SYSTEM_CALL(GetModuleFileNameW)(win32::ToNative(module), wide, kWidePathUnits);
  if (units == 0 || units >= kWidePathUnits)
    return false;  // failed, or cut to the buffer
  const int capacity = size < kWidePathUnits * 4 ? static_cast<int>(size) : kWidePathUnits * 4;
  const int bytes = MEQ_SYSTEM_CALL(WideCharToMultiByte)(
      CP_ACP, 0, wide, static_cast<int>(units) + 1, buffer, capacity, nullptr, nullptr);
  if (bytes <= 0)
    return false;
  // A character that the code page cannot write became a stand-in, and the path would name
  // another file: it must read back as it was.
  wchar_t back[kWidePathUnits];
  const int backUnits =
      MEQ_SYSTEM_CALL(MultiByteToWideChar)(CP_ACP, 0, buffer, bytes, back, kWidePathUnits);
  return backUnits == static_cast<int>(units) + 1 && std::wmemcmp(back, wide, units) == 0;
}

}  // namespace platform
