#include "plugin_library.h"

namespace {

constexpr char kPluginFileName[] = "MEQ_QWA.dll";

struct ExportSlot {
  const char* name;
  WORD ordinal;
  FARPROC* target;
};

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

std::string DefaultPluginPath() {
  char buffer[MAX_PATH * 2];
  const DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  if (length == 0 || length >= sizeof buffer)
    return kPluginFileName;
  std::string path(buffer, length);
  const size_t separator = path.find_last_of("\\/");
  return (separator == std::string::npos ? std::string() : path.substr(0, separator + 1)) +
         kPluginFileName;
}

bool PluginLibrary::Load(const std::string& path, std::string* error) {
  Unload();
  const std::string absolute = AbsolutePath(path);
  if (GetFileAttributesA(absolute.c_str()) == INVALID_FILE_ATTRIBUTES) {
    *error = "plug-in not found: " + absolute;
    return false;
  }
  HMODULE module = LoadLibraryExA(absolute.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr) {
    *error = "cannot load plug-in " + absolute + " (" + SystemErrorText(GetLastError()) + ")";
    return false;
  }

  FARPROC draw = nullptr, getAuthor = nullptr, getPluginVer = nullptr, registTargetFile = nullptr;
  const ExportSlot slots[] = {
      {"Draw", 1, &draw},
      {"GetAuthor", 2, &getAuthor},
      {"GetPluginVer", 3, &getPluginVer},
      {"RegistTargetFile", 4, &registTargetFile},
  };
  for (const ExportSlot& slot : slots) {
    *slot.target = GetProcAddress(module, slot.name);
    if (*slot.target == nullptr) {
      *error = "plug-in " + absolute + " has no export named " + slot.name;
      FreeLibrary(module);
      return false;
    }
    if (GetProcAddress(module, MAKEINTRESOURCEA(slot.ordinal)) != *slot.target) {
      *error = "plug-in " + absolute + ": export " + slot.name + " is not at ordinal " +
               std::to_string(slot.ordinal);
      FreeLibrary(module);
      return false;
    }
  }

  module_ = module;
  exports_.draw = reinterpret_cast<DrawFunction>(reinterpret_cast<void*>(draw));
  exports_.getAuthor = reinterpret_cast<GetAuthorFunction>(reinterpret_cast<void*>(getAuthor));
  exports_.getPluginVer =
      reinterpret_cast<GetPluginVerFunction>(reinterpret_cast<void*>(getPluginVer));
  exports_.registTargetFile =
      reinterpret_cast<RegistTargetFileFunction>(reinterpret_cast<void*>(registTargetFile));
  return true;
}

void PluginLibrary::Unload() {
  if (module_ == nullptr)
    return;
  FreeLibrary(module_);
  module_ = nullptr;
  exports_ = PluginExports{};
}
