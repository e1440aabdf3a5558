// RegistTargetFile on real files: the companion files of the two following months.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin_library.h"
#include "test_files.h"

namespace {

using Names = std::vector<std::string>;

class Registration : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(plugin_.loaded()) << PluginPath(); }

  PluginLibrary plugin_;
  TempDirectory directory_;
};

TEST_F(Registration, MakesTheCompanionFilesOfTheNextTwoMonths) {
  struct Case {
    const char* name;
    int32_t result;
    Names files;  // what the directory holds afterwards
  };
  const Case cases[] = {
      {"200212.MEQ", 1, {"200301.MEQ", "200302.MEQ"}},
      {"200211.MEQ", 1, {"200212.MEQ", "200301.MEQ"}},
      {"999912.MEQ", 1, {"1000001.MEQ", "1000002.MEQ"}},
      {"200212.txt", 1, {"200301.MEQ", "200302.MEQ"}},
      {"2002.MEQ", 1, {}},    // not 10 bytes: no month, nothing made
      {"200213.MEQ", 0, {}},  // no month 13
      {"000012.MEQ", 0, {}},  // no year 0
  };
  for (const Case& c : cases) {
    TempDirectory directory;
    EXPECT_EQ(plugin_.RegistTargetFile((directory.path() + c.name).c_str()), c.result) << c.name;
    EXPECT_EQ(ListDirectory(directory.path()), c.files) << c.name;
    for (const std::string& file : c.files) {
      EXPECT_EQ(ReadBytes(directory.path() + file), std::string()) << file << " is not empty";
    }
  }
}

TEST_F(Registration, LeavesAnExistingCompanionFileAsItIs) {
  const std::string kept = "keep this line\r\nand this one\r\n";
  ASSERT_TRUE(WriteBytes(directory_.path() + "200301.MEQ", kept));
  EXPECT_EQ(plugin_.RegistTargetFile((directory_.path() + "200212.MEQ").c_str()), 1);
  EXPECT_EQ(ReadBytes(directory_.path() + "200301.MEQ"), kept);
  EXPECT_EQ(ReadBytes(directory_.path() + "200302.MEQ"), std::string());
}

// 表 is 0x95 0x5C: its second byte is a backslash, which does not separate the name.
TEST_F(Registration, DirectoryWhoseNameEndsInABackslashTrailByte) {
  ASSERT_EQ(::GetACP(), 932u) << "the directory name needs code page 932";
  const std::string table = directory_.path() + "\x95\x5c";  // 表
  ASSERT_TRUE(::CreateDirectoryA(table.c_str(), nullptr));
  EXPECT_EQ(plugin_.RegistTargetFile((table + "\\200212.MEQ").c_str()), 1);
  EXPECT_EQ(ListDirectory(table + "\\"), (Names{"200301.MEQ", "200302.MEQ"}));
  EXPECT_EQ(ListDirectory(directory_.path()), Names{"\x95\x5c"});
}

}  // namespace
