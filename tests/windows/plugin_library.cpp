#include "plugin_library.h"

std::string PluginPath() {
  char program[MAX_PATH];
  const DWORD length = ::GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string path(program, length);
  path.erase(path.find_last_of('\\') + 1);
  return path + "MEQ_QWA.dll";
}

PluginLibrary::PluginLibrary() : module_(::LoadLibraryA(PluginPath().c_str())) {
  if (module_ == nullptr)
    return;
  Draw = ExportOf<DrawFunction>(module_, "Draw");
  GetAuthor = ExportOf<GetAuthorFunction>(module_, "GetAuthor");
  GetPluginVer = ExportOf<GetPluginVerFunction>(module_, "GetPluginVer");
  RegistTargetFile = ExportOf<RegistTargetFileFunction>(module_, "RegistTargetFile");
}

PluginLibrary::~PluginLibrary() {
  Unload();
}

void PluginLibrary::Unload() {
  if (module_ == nullptr)
    return;
  Draw = nullptr;
  GetAuthor = nullptr;
  GetPluginVer = nullptr;
  RegistTargetFile = nullptr;
  ::FreeLibrary(module_);
  module_ = nullptr;
}
