#include "process_census.h"

#include <cstdint>
#include <vector>

#include "windows_headers.h"

int CountGdiObjects() {
  int count = 0;
  for (uintptr_t slot = 1; slot <= 0xFFFF; ++slot) {
    if (::GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0)
      ++count;
  }
  return count;
}

size_t HeapBytesInUse() {
  std::vector<HANDLE> heaps(64);
  DWORD count = ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
  if (count > heaps.size()) {
    heaps.resize(count);
    count = ::GetProcessHeaps(count, heaps.data());
  }
  size_t busy = 0;
  for (DWORD i = 0; i < count; ++i) {
    if (!::HeapLock(heaps[i]))
      continue;
    PROCESS_HEAP_ENTRY entry{};
    while (::HeapWalk(heaps[i], &entry)) {
      if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0)
        busy += entry.cbData;
    }
    ::HeapUnlock(heaps[i]);
  }
  return busy;
}
