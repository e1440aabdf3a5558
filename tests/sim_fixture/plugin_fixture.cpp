#include "tests/sim_fixture/plugin_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

void PluginTest::SetUp() {
  simulated_windows::ResetSimulation();
  // The plug-in's variables as a freshly mapped image holds them, before its load notification:
  // the simulated host's process keeps one image from test to test.
  pluginState = kInitialPluginState;
  host_sim::LoadPlugin();
  std::string pattern = (std::filesystem::temp_directory_path() / "meq-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
}

void PluginTest::TearDown() {
  host_sim::UnloadPlugin();
  EXPECT_EQ(simulated_windows::LiveAllocations(), 0) << "heap blocks leaked";
  EXPECT_EQ(simulated_windows::LiveDrawingObjects(), 0) << "drawing objects leaked";
  EXPECT_EQ(simulated_windows::RefusedDeletions(), 0) << "an object was deleted while selected";
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string PluginTest::HostPathOf(std::string_view fileName) const {
  return simulated_windows::HostPath(dir_.string()) + "\\" + std::string(fileName);
}

void PluginTest::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string PluginTest::ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PluginTest::SaveAsEditor(const std::filesystem::path& path, std::string_view bytes,
                              bool byRename) {
  std::filesystem::path target = path;
  if (byRename)
    target.replace_extension(".tmp");
  WriteFile(target, bytes);
  saveTime_ += std::chrono::seconds(1);
  std::filesystem::last_write_time(target, saveTime_);
  if (byRename)
    std::filesystem::rename(target, path);
}

void PluginTest::PaintMemoOnly(host_sim::BalloonHost& host, int64_t paints) {
  // The memo text rectangle: the memo panel inset by 4, from x 180 to the content's right less
  // 8, from its top plus 4 to its bottom less 8.
  const platform::Rect& content = host.content();
  host.dc().SetClipBox(platform::ClipRegion::kSimple,
                       {180, content.top + 4, content.right - 8, content.bottom - 8});
  simulated_windows::SetRecording(false);
  for (int64_t paint = 0; paint < paints; ++paint)
    host.Paint();
  simulated_windows::SetRecording(true);
  constexpr int32_t kFar = 1 << 27;  // a box around all that a device context can reach
  host.dc().SetClipBox(platform::ClipRegion::kSimple, {-kFar, -kFar, kFar, kFar});
}
