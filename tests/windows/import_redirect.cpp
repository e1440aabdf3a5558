#include "import_redirect.h"

#include <cstdint>
#include <cstring>

namespace {

template <typename T>
T* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(module) + offset);
}

}  // namespace

bool RedirectImport(HMODULE module, const std::string& library, const char* function,
                    void* replacement) {
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
  const auto* nt = At<const IMAGE_NT_HEADERS>(module, static_cast<DWORD>(dos->e_lfanew));
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0)
    return false;
  for (auto* descriptor = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress);
       descriptor->Name != 0; ++descriptor) {
    if (_stricmp(At<const char>(module, descriptor->Name), library.c_str()) != 0)
      continue;
    // The names, from the lookup table, and the addresses the loader wrote, side by side.
    auto* names = At<IMAGE_THUNK_DATA>(module, descriptor->OriginalFirstThunk);
    auto* addresses = At<IMAGE_THUNK_DATA>(module, descriptor->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
        continue;
      const auto* byName =
          At<const IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(names->u1.AddressOfData));
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0)
        continue;
      DWORD protection = 0;
      if (!::VirtualProtect(&addresses->u1.Function, sizeof addresses->u1.Function, PAGE_READWRITE,
                            &protection))
        return false;
      addresses->u1.Function = reinterpret_cast<uintptr_t>(replacement);
      ::VirtualProtect(&addresses->u1.Function, sizeof addresses->u1.Function, protection,
                       &protection);
      return true;
    }
  }
  return false;
}
