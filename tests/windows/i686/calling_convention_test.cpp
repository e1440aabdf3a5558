// The exports use the caller-cleans convention: after each call its arguments are still on the
// stack for the caller to remove.
#include <gtest/gtest.h>

#include <string>

#include "caller_cleanup_probe.h"
#include "canvas.h"
#include "plugin_library.h"
#include "test_files.h"

namespace {

uint32_t Word(const void* pointer) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
}

TEST(CallingConvention, ExportsLeaveTheirArgumentsToTheCaller) {
  PluginLibrary plugin;
  ASSERT_TRUE(plugin.loaded()) << PluginPath();
  TempDirectory directory;
  const std::string path = directory.path() + "200212.MEQ";
  char author[40];
  Canvas canvas(400, 180);

  const uint32_t authorArguments[] = {Word(author), sizeof author};
  EXPECT_EQ(
      ArgumentBytesLeftByCall(reinterpret_cast<const void*>(plugin.GetAuthor), authorArguments, 2),
      8u);
  const uint32_t pathArgument[] = {Word(path.c_str())};
  EXPECT_EQ(ArgumentBytesLeftByCall(reinterpret_cast<const void*>(plugin.RegistTargetFile),
                                    pathArgument, 1),
            4u);
  // The device context and the rectangle's four values, passed by value.
  const uint32_t drawArguments[] = {Word(canvas.dc()), 0, 0, 400, 180};
  EXPECT_EQ(ArgumentBytesLeftByCall(reinterpret_cast<const void*>(plugin.Draw), drawArguments, 5),
            20u);
  EXPECT_EQ(std::string(author), "Brindlewax by NAVU.(Calendar&Memo)");
}

}  // namespace
