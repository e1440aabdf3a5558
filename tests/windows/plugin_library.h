// MEQ_QWA.dll as the host sees it: loaded from beside the test program, its four entry points
// looked up by name, called with the caller-cleans convention.
#pragma once

#include <cstdint>
#include <string>

#include "win32.h"

using DrawFunction = int32_t(__cdecl*)(HDC dc, RECT contentRect);
using GetAuthorFunction = char*(__cdecl*)(char* buffer, int32_t length);
using GetPluginVerFunction = int32_t(__cdecl*)();
using RegistTargetFileFunction = int32_t(__cdecl*)(const char* path);

// The path of MEQ_QWA.dll beside the running program.
std::string PluginPath();

// Loads the library on construction and frees it on destruction (or earlier, by Unload), so
// that each test starts from a freshly mapped image.
class PluginLibrary {
 public:
  PluginLibrary();
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  bool loaded() const { return module_ != nullptr; }
  HMODULE module() const { return module_; }
  void Unload();

  DrawFunction Draw = nullptr;
  GetAuthorFunction GetAuthor = nullptr;
  GetPluginVerFunction GetPluginVer = nullptr;
  RegistTargetFileFunction RegistTargetFile = nullptr;

 private:
  HMODULE module_ = nullptr;
};

// Looks up an export and converts it to the function type it is called through.
template <typename Function>
Function ExportOf(HMODULE module, const char* nameOrOrdinal) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(::GetProcAddress(module, nameOrOrdinal)));
}
