// Where the program finds what it edits: the settings file named by its argument, or
// MEQ_QWA.ini beside the program; the DLL beside the settings file, or beside the program.
#pragma once

#include <string>

struct AppPaths {
  std::wstring iniPath;  // full path
  std::wstring dllPath;  // empty when there is no MEQ_QWA.dll in either folder
};

AppPaths FindAppPaths(int argc, wchar_t** argv);
// A name for the objects of one settings file's instance: the same for every spelling of its
// full path, since Windows' file names ignore case.
std::wstring InstanceName(const std::wstring& iniPath);
