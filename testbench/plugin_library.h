// Loads a balloon plug-in DLL by path and finds its four exports, the way the host does.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// The exports use the caller-cleans calling sequence (cdecl) on 32-bit x86.
using DrawFunction = int32_t(__cdecl*)(HDC dc, RECT content);
using GetAuthorFunction = char*(__cdecl*)(char* buffer, int32_t length);
using GetPluginVerFunction = int32_t(__cdecl*)();
using RegistTargetFileFunction = int32_t(__cdecl*)(const char* path);

struct PluginExports {
  DrawFunction draw = nullptr;
  GetAuthorFunction getAuthor = nullptr;
  GetPluginVerFunction getPluginVer = nullptr;
  RegistTargetFileFunction registTargetFile = nullptr;
};

class PluginLibrary {
 public:
  PluginLibrary() = default;
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;
  ~PluginLibrary() { Unload(); }

  // Loads the DLL and resolves every export by name, checking that each also sits at its
  // ordinal (1 Draw, 2 GetAuthor, 3 GetPluginVer, 4 RegistTargetFile), since a host may import
  // either way. On failure answers false with the reason in `error` and keeps nothing loaded.
  bool Load(const std::string& path, std::string* error);

  // Frees the DLL, which sends it its unload notification.
  void Unload();

  const PluginExports& exports() const { return exports_; }

 private:
  HMODULE module_ = nullptr;
  PluginExports exports_;
};

// MEQ_QWA.dll in the directory of the running executable.
std::string DefaultPluginPath();

// The system's text for an error code, without the trailing line break.
std::string SystemErrorText(DWORD code);
