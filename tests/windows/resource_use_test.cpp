// Many paints leave the process as they found it: no GDI object and no heap memory piles up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "canvas.h"
#include "plugin_library.h"
#include "process_census.h"
#include "test_files.h"

namespace {

TEST(ResourceUse, CensusSeesADeliberateLeak) {
  const int objects = CountGdiObjects();
  std::vector<HBRUSH> brushes;
  for (int i = 0; i < 10; ++i)
    brushes.push_back(::CreateSolidBrush(RGB(i, 0, 0)));
  EXPECT_EQ(CountGdiObjects(), objects + 10);
  for (HBRUSH brush : brushes)
    ::DeleteObject(brush);
  EXPECT_EQ(CountGdiObjects(), objects);

  const size_t bytes = HeapBytesInUse();
  std::vector<void*> blocks;
  for (int i = 0; i < 100; ++i)
    blocks.push_back(std::malloc(100));
  EXPECT_GE(HeapBytesInUse(), bytes + 100 * 100);
  for (void* block : blocks)
    std::free(block);
}

TEST(ResourceUse, ManyPaintsLeaveGdiObjectsAndHeapFlat) {
  PluginLibrary plugin;
  ASSERT_TRUE(plugin.loaded()) << PluginPath();
  TempDirectory directory;
  const std::string path = directory.path() + "200212.MEQ";
  ASSERT_TRUE(WriteBytes(path, "one\r\ntwo\r\nthree\r\n"));
  ASSERT_EQ(plugin.RegistTargetFile(path.c_str()), 1);
  Canvas canvas(400, 180);
  const RECT content{0, 0, 400, 180};

  // The first paints fill the system's caches (glyphs, the C runtime's stream table).
  for (int i = 0; i < 20; ++i)
    plugin.Draw(canvas.dc(), content);
  const int objects = CountGdiObjects();
  const size_t bytes = HeapBytesInUse();
  for (int i = 0; i < 10000; ++i)
    ASSERT_EQ(plugin.Draw(canvas.dc(), content), 1);
  EXPECT_EQ(CountGdiObjects(), objects);
  // One 100-byte block per paint would be a megabyte.
  EXPECT_LE(HeapBytesInUse(), bytes + 4096);
}

TEST(ResourceUse, ManyRegistrationsLeaveTheHeapFlat) {
  PluginLibrary plugin;
  ASSERT_TRUE(plugin.loaded()) << PluginPath();
  TempDirectory directory;
  const std::string month = directory.path() + "200212.MEQ";
  const std::string other = directory.path() + "2002.MEQ";  // no month: the path copy only
  Canvas canvas(400, 180);
  const RECT content{0, 0, 400, 180};

  auto registerBoth = [&] {
    plugin.RegistTargetFile(month.c_str());
    plugin.Draw(canvas.dc(), content);
    plugin.RegistTargetFile(other.c_str());
  };
  for (int i = 0; i < 20; ++i)
    registerBoth();
  const size_t bytes = HeapBytesInUse();
  for (int i = 0; i < 500; ++i)
    registerBoth();
  // The path copies and month grids of 500 registrations would be tens of kilobytes.
  EXPECT_LE(HeapBytesInUse(), bytes + 4096);
}

}  // namespace
