// MEQ_QWA.dll as the host sees it: loaded by path, its four entry points looked up by name (and
// checked against their ordinals, since a host may import either way), called with the
// caller-cleans convention.
#pragma once

#include <cstdint>
#include <string>

#include "owned_handles.h"

using DrawFunction = int32_t(__cdecl*)(HDC dc, RECT contentRect);
using GetAuthorFunction = char*(__cdecl*)(char* buffer, int32_t length);
using GetPluginVerFunction = int32_t(__cdecl*)();
using RegistTargetFileFunction = int32_t(__cdecl*)(const char* path);

// The path of MEQ_QWA.dll beside the running program, where a host keeps its plug-ins.
std::string PluginPath();

// The system's text for an error code, without the trailing line break.
std::string SystemErrorText(DWORD code);

// Loads the library on construction and frees it on destruction (or earlier, by Unload), so
// that each user starts from a freshly mapped image.
class PluginLibrary {
 public:
  // MEQ_QWA.dll beside the running program.
  PluginLibrary();
  explicit PluginLibrary(const std::string& path);
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  bool loaded() const { return static_cast<bool>(module_); }
  HMODULE module() const { return module_.get(); }
  // Why the library is not loaded: missing, not loadable, or an export missing or not at its
  // ordinal (1 Draw, 2 GetAuthor, 3 GetPluginVer, 4 RegistTargetFile). Empty once loaded.
  const std::string& error() const { return error_; }
  // Frees the DLL, which sends it its unload notification; the entry points become null.
  void Unload();

  DrawFunction Draw = nullptr;
  GetAuthorFunction GetAuthor = nullptr;
  GetPluginVerFunction GetPluginVer = nullptr;
  RegistTargetFileFunction RegistTargetFile = nullptr;

 private:
  win32_host::ModuleHandle module_;
  std::string error_;
};

// Looks up an export and converts it to the function type it is called through.
template <typename Function>
Function ExportOf(HMODULE module, const char* nameOrOrdinal) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(::GetProcAddress(module, nameOrOrdinal)));
}
