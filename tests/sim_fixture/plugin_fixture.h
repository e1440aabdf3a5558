// A fresh simulated host with the plug-in loaded, and a temporary directory for target files.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "host_sim/balloon_host.h"
#include "platform/portable/simulated_windows.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"

class PluginTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The directory as a native path, and a file in it as the host would name it.
  const std::filesystem::path& dir() const { return dir_; }
  std::string HostPathOf(std::string_view fileName) const;
  static void WriteFile(const std::filesystem::path& path, std::string_view bytes);
  static std::string ReadFile(const std::filesystem::path& path);
  // Writes a file as an editor saves it, in place or by renaming a file written beside it over
  // it, with a last-write time of its own: the file system's clock may not tick between two saves.
  void SaveAsEditor(const std::filesystem::path& path, std::string_view bytes, bool byRename);

  // Paints the host's balloon `paints` times as the timer's paints come, through a device context
  // that reaches the memo text alone (BeginPaint's after a tick): each draws the memo panel and
  // its lines only, and moves the memo on as any paint does. Nothing is recorded; afterwards the
  // host's device context clips nothing again. For reaching a line far down a long memo.
  static void PaintMemoOnly(host_sim::BalloonHost& host, int64_t paints);

 private:
  std::filesystem::path dir_;
  std::filesystem::file_time_type saveTime_ =
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
};
