// Code page, clock, heap and buffered files: forwards to the system and the C runtime.
#include <cstdlib>
#include <cstring>

#include "win32_handles.h"

namespace platform {

using win32::FromNative;
using win32::ToNative;

bool IsDBCSLeadByte(uint8_t byte) {
  return MEQ_SYSTEM_CALL(IsDBCSLeadByte)(byte) != FALSE;
}

void GetSystemUtcDate(int32_t& year, int32_t& month, int32_t& day) {
  SYSTEMTIME now;
  MEQ_SYSTEM_CALL(GetSystemTime)(&now);
  year = now.wYear;
  month = now.wMonth;
  day = now.wDay;
}

bool GetLocalDate(int32_t& year, int32_t& month, int32_t& day) {
  // GetLocalTime cannot say that it failed; the conversion can, and then there is no local date.
  SYSTEMTIME utc;
  SYSTEMTIME local;
  MEQ_SYSTEM_CALL(GetSystemTime)(&utc);
  if (!MEQ_SYSTEM_CALL(SystemTimeToTzSpecificLocalTime)(nullptr, &utc, &local))
    return false;
  year = local.wYear;
  month = local.wMonth;
  day = local.wDay;
  return true;
}

bool GetLocaleFirstDayOfWeek(int32_t& day) {
  // LOCALE_RETURN_NUMBER has the number written as a DWORD into the buffer, whose size is still
  // counted in characters.
  DWORD number = 0;
  if (MEQ_SYSTEM_CALL(GetLocaleInfoW)(
          LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK | LOCALE_RETURN_NUMBER,
          reinterpret_cast<LPWSTR>(&number), sizeof number / sizeof(WCHAR)) == 0)
    return false;
  day = static_cast<int32_t>(number);
  return true;
}

void* HeapAllocate(size_t bytes) {
  return MEQ_SYSTEM_CALL(malloc)(bytes);
}

void HeapRelease(void* block) {
  MEQ_SYSTEM_CALL(free)(block);
}

File OpenFile(const char* path, const char* mode) {
  // Text mode is asked for explicitly: the C runtime's default mode is the process's _fmode,
  // which the host may have set to binary.
  char textMode[8];
  const size_t modeLength = std::strlen(mode);
  if (modeLength + 2 > sizeof textMode)
    return nullptr;
  std::memcpy(textMode, mode, modeLength);
  const bool explicitMode = std::strchr(mode, 't') != nullptr || std::strchr(mode, 'b') != nullptr;
  textMode[modeLength] = explicitMode ? '\0' : 't';
  textMode[modeLength + 1] = '\0';
  return FromNative(MEQ_SYSTEM_CALL(fopen)(path, textMode));
}

void CloseFile(File file) {
  if (file != nullptr)
    MEQ_SYSTEM_CALL(fclose)(ToNative(file));
}

}  // namespace platform
