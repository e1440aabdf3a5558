/*
 * Works out which settings file and DLL this run edits, and turns the settings file's path into a
 * name for its mutex. WinMain calls FindAppPaths first and hands its iniPath to InstanceName, so a
 * relative argument is made a full path before it is hashed.
 */
#include "app_paths.h"

#include <cwchar>

#include "windows_headers.h"

namespace {

std::wstring FolderOf(const std::wstring& path) {
  const size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::wstring(L".") : path.substr(0, separator);
}

// Gives the path back as it came when it cannot be resolved or does not fit: for a short buffer
// the call returns the size it needs, which the second test catches.
std::wstring FullPath(const std::wstring& path) {
  wchar_t buffer[MAX_PATH * 4];
  const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH * 4, buffer, nullptr);
  return length == 0 || length >= MAX_PATH * 4 ? path : std::wstring(buffer, length);
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

AppPaths FindAppPaths(int argc, wchar_t** argv) {
  wchar_t program[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH * 4);
  const std::wstring programFolder =
      length == 0 || length >= MAX_PATH * 4 ? L"." : FolderOf(std::wstring(program, length));
  AppPaths paths;
  paths.iniPath = FullPath(argc > 1 ? std::wstring(argv[1]) : programFolder + L"\\MEQ_QWA.ini");
  // The settings file's folder is tried first, so a DLL there wins over one beside the program.
  for (const std::wstring& folder : {FolderOf(paths.iniPath), programFolder}) {
    if (IsFile(folder + L"\\MEQ_QWA.dll")) {
      paths.dllPath = folder + L"\\MEQ_QWA.dll";
      break;
    }
  }
  return paths;
}

std::wstring InstanceName(const std::wstring& iniPath) {
  std::wstring upper = iniPath;
  CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  // FNV-1a over the code units: object names cannot hold '\'.
  uint64_t hash = 14695981039346656037ULL;
  for (const wchar_t unit : upper) {
    hash ^= static_cast<uint16_t>(unit);
    hash *= 1099511628211ULL;
  }
  // The name takes 39 characters: 23 before the hash and 16 hexadecimal digits.
  wchar_t name[64];
  std::swprintf(name, 64, L"Local\\MEQ_QWA_settings_%016llx",
                static_cast<unsigned long long>(hash));
  return name;
}
