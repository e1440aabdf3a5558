// MEQ_QWA.dll as a library: its exports, its identity and its version resource.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plugin_library.h"

namespace {

constexpr char kAuthor[] = "Brindlewax by NAVU.(Calendar&Memo)";

TEST(PluginLibrary, ExportsByOrdinalAreTheExportsByName) {
  PluginLibrary plugin;
  ASSERT_TRUE(plugin.loaded()) << PluginPath() << ": error " << ::GetLastError();
  const char* const names[] = {"Draw", "GetAuthor", "GetPluginVer", "RegistTargetFile"};
  for (WORD ordinal = 1; ordinal <= 4; ++ordinal) {
    const FARPROC byName = ::GetProcAddress(plugin.module(), names[ordinal - 1]);
    const FARPROC byOrdinal = ::GetProcAddress(plugin.module(), MAKEINTRESOURCEA(ordinal));
    EXPECT_NE(byName, nullptr) << names[ordinal - 1];
    EXPECT_EQ(byOrdinal, byName) << "ordinal " << ordinal;
  }
  EXPECT_EQ(::GetProcAddress(plugin.module(), MAKEINTRESOURCEA(5)), nullptr);
}

TEST(PluginLibrary, IdentifiesItself) {
  PluginLibrary plugin;
  ASSERT_TRUE(plugin.loaded());
  EXPECT_EQ(plugin.GetPluginVer(), 1010);

  struct Case {
    int32_t length;
    std::string expected;  // all `length` bytes of the buffer
  };
  const Case cases[] = {
      {35, std::string(kAuthor, 34) + '\0'},
      {60, std::string(kAuthor, 34) + std::string(26, '\0')},
      {10, std::string(kAuthor, 9) + '\0'},
      {1, std::string(1, '\0')},
  };
  for (const Case& c : cases) {
    std::vector<char> buffer(static_cast<size_t>(c.length) + 4, '#');
    EXPECT_EQ(plugin.GetAuthor(buffer.data(), c.length), buffer.data());
    EXPECT_EQ(std::string(buffer.data(), static_cast<size_t>(c.length)), c.expected)
        << "length " << c.length;
    EXPECT_EQ(std::string(buffer.data() + c.length, 4), "####") << "written past the buffer";
  }
}

std::string VersionString(const std::vector<char>& info, const char* name) {
  const std::string key = std::string("\\StringFileInfo\\041104B0\\") + name;
  char* value = nullptr;
  UINT length = 0;
  if (!::VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) ||
      length == 0) {
    return "(missing)";
  }
  return std::string(value, std::strlen(value));
}

TEST(PluginLibrary, CarriesItsVersionResource) {
  const std::string path = PluginPath();
  const DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), nullptr);
  ASSERT_GT(size, 0u) << "no version resource in " << path;
  std::vector<char> info(size);
  ASSERT_TRUE(::GetFileVersionInfoA(path.c_str(), 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedLength = 0;
  ASSERT_TRUE(::VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedLength));
  ASSERT_GE(fixedLength, sizeof *fixed);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010004u);  // 1.4
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000u);  // .0.0
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010004u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000u);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

  EXPECT_EQ(VersionString(info, "CompanyName"), kAuthor);
  EXPECT_EQ(VersionString(info, "FileVersion"), "1.4.0.0");
  EXPECT_EQ(VersionString(info, "ProductVersion"), "1.4.0.0");
  EXPECT_EQ(VersionString(info, "OriginalFilename"), "MEQ_QWA.dll");
  EXPECT_NE(VersionString(info, "FileDescription"), "(missing)");
}

}  // namespace
