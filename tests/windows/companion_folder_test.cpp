// Registration when the companion files cannot be made, with real folders: the target's folder
// does not exist, or the companion names are taken by folders. (A read-only attribute on a
// folder does not stop file creation, on Windows as under Wine; the failing open itself is swept
// in the fault tests.) The result does not depend on it, nothing is made, and the month paints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balloon_colours.h"
#include "canvas.h"
#include "plugin_library.h"
#include "test_files.h"
#include "windows_headers.h"

namespace {

using Names = std::vector<std::string>;

TEST(CompanionFolder, CompanionFilesThatCannotBeMadeAreSkipped) {
  struct Case {
    const char* name;
    const char* folder;  // under the test's directory: where the target file is said to be
    bool companionsAreFolders;
    Names listing;  // what the test's directory holds afterwards
  };
  const Case cases[] = {
      {"folder does not exist", "absent\\", false, {}},
      {"companion names taken by folders", "", true, {"200301.MEQ", "200302.MEQ"}},
  };
  PluginLibrary plugin;
  ASSERT_TRUE(plugin.loaded()) << PluginPath();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory directory;
    if (c.companionsAreFolders) {
      ASSERT_TRUE(::CreateDirectoryA((directory.path() + "200301.MEQ").c_str(), nullptr));
      ASSERT_TRUE(::CreateDirectoryA((directory.path() + "200302.MEQ").c_str(), nullptr));
    }
    const std::string path = directory.path() + c.folder + "200212.MEQ";
    EXPECT_EQ(plugin.RegistTargetFile(path.c_str()), 1);
    EXPECT_EQ(ListDirectory(directory.path()), c.listing);
    EXPECT_FALSE(FileExists(directory.path() + "200301.MEQ"));

    // The month was recognised all the same: its caption is painted, in white.
    Canvas canvas(400, 180);
    canvas.Fill(kHostBackground);
    EXPECT_EQ(plugin.Draw(canvas.dc(), RECT{0, 0, 400, 180}), 1);
    EXPECT_GT(canvas.Count(RECT{8, 4, 168, 18}, kWhite), 0);
  }
}

}  // namespace
