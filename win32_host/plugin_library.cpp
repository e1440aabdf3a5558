#include "plugin_library.h"

namespace {

constexpr char kPluginFileName[] = "MEQ_QWA.dll";

// Absolute, so that the DLL's own dependencies are searched for beside it.
std::string AbsolutePath(const std::string& path) {
  char buffer[MAX_PATH * 2];
  const DWORD length = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
  if (length == 0 || length >= sizeof buffer)
    return path;
  return std::string(buffer, length);
}

}  // namespace

std::string SystemErrorText(DWORD code) {
  char buffer[512] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, buffer, sizeof buffer, nullptr);
  std::string text(buffer, length);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return "error " + std::to_string(code) + (text.empty() ? "" : ": " + text);
}

std::string PluginPath() {
  char buffer[MAX_PATH * 2];
  const DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  if (length == 0 || length >= sizeof buffer)
    return kPluginFileName;
  std::string path(buffer, length);
  const size_t separator = path.find_last_of("\\/");
  return (separator == std::string::npos ? std::string() : path.substr(0, separator + 1)) +
         kPluginFileName;
}

PluginLibrary::PluginLibrary() : PluginLibrary(PluginPath()) {}

PluginLibrary::PluginLibrary(const std::string& path) {
  const std::string absolute = AbsolutePath(path);
  if (GetFileAttributesA(absolute.c_str()) == INVALID_FILE_ATTRIBUTES) {
    error_ = "plug-in not found: " + absolute;
    return;
  }
  win32_host::ModuleHandle module(
      LoadLibraryExA(absolute.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
  if (!module) {
    error_ = "cannot load plug-in " + absolute + " (" + SystemErrorText(GetLastError()) + ")";
    return;
  }

  struct ExportSlot {
    const char* name;
    WORD ordinal;
    FARPROC address;
  };
  ExportSlot slots[] = {
      {"Draw", 1, nullptr},
      {"GetAuthor", 2, nullptr},
      {"GetPluginVer", 3, nullptr},
      {"RegistTargetFile", 4, nullptr},
  };
  for (ExportSlot& slot : slots) {
    slot.address = GetProcAddress(module.get(), slot.name);
    if (slot.address == nullptr) {
      error_ = "plug-in " + absolute + " has no export named " + slot.name;
      return;
    }
    if (GetProcAddress(module.get(), MAKEINTRESOURCEA(slot.ordinal)) != slot.address) {
      error_ = "plug-in " + absolute + ": export " + slot.name + " is not at ordinal " +
               std::to_string(slot.ordinal);
      return;
    }
  }

  module_ = std::move(module);
  Draw = ExportOf<DrawFunction>(module_.get(), "Draw");
  GetAuthor = ExportOf<GetAuthorFunction>(module_.get(), "GetAuthor");
  GetPluginVer = ExportOf<GetPluginVerFunction>(module_.get(), "GetPluginVer");
  RegistTargetFile = ExportOf<RegistTargetFileFunction>(module_.get(), "RegistTargetFile");
}

void PluginLibrary::Unload() {
  Draw = nullptr;
  GetAuthor = nullptr;
  GetPluginVer = nullptr;
  RegistTargetFile = nullptr;
  module_.reset();
}
