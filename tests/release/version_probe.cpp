// version_probe: reads a file's version resource back the way Explorer's Details tab does, with
// GetFileVersionInfo and VerQueryValue, and prints it as UTF-8 lines "name=value":
//   Fixed=a.b.c.d          the file version of the fixed part
//   Translation=0411-04B0  the first language and code page listed
//   CompanyName=..., FileDescription=..., ...  the strings of that language and code page
// Exit codes: 0 done, 1 bad command line, 2 no version resource.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kStringNames[] = {
    L"CompanyName",    L"FileDescription",  L"FileVersion", L"InternalName",
    L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion",
};

std::string Utf8(const std::wstring& text) {
  const int length = static_cast<int>(text.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0)
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), bytes, nullptr, nullptr);
  return out;
}

void PrintLine(const std::string& name, const std::string& value) {
  std::printf("%s=%s\n", name.c_str(), value.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: version_probe FILE\n", stderr);
    return 1;
  }
  const wchar_t* path = argv[1];
  const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
  std::vector<char> info(size);
  if (size == 0 || !GetFileVersionInfoW(path, 0, size, info.data())) {
    std::fputs("version_probe: no version resource\n", stderr);
    return 2;
  }

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
      length >= sizeof *fixed) {
    char version[64];
    std::snprintf(version, sizeof version, "%lu.%lu.%lu.%lu",
                  static_cast<unsigned long>(HIWORD(fixed->dwFileVersionMS)),
                  static_cast<unsigned long>(LOWORD(fixed->dwFileVersionMS)),
                  static_cast<unsigned long>(HIWORD(fixed->dwFileVersionLS)),
                  static_cast<unsigned long>(LOWORD(fixed->dwFileVersionLS)));
    PrintLine("Fixed", version);
  }

  WORD* translation = nullptr;
  if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &length) ||
      length < 2 * sizeof(WORD)) {
    std::fputs("version_probe: no translation listed\n", stderr);
    return 2;
  }
  wchar_t block[32];
  std::swprintf(block, 32, L"%04X%04X", translation[0], translation[1]);
  char shown[32];
  std::snprintf(shown, sizeof shown, "%04X-%04X", translation[0], translation[1]);
  PrintLine("Translation", shown);

  for (const wchar_t* name : kStringNames) {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
    wchar_t* value = nullptr;
    if (VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) &&
        length > 0) {
      // The length counts characters, the terminating zero included.
      PrintLine(Utf8(name), Utf8(std::wstring(value, wcsnlen(value, length))));
    }
  }
  return 0;
}
