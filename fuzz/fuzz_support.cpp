/*
 * Gives each fuzz input its own round: StartIteration resets the simulation and the plug-in's
 * global state, and EndIteration unloads the plug-in and counts what is left. In between, fuzzers
 * write memo files into one temporary directory shared by the whole process and pass results to
 * the Check functions. Files go in after StartIteration, as that call may empty the directory. A
 * broken rule ends in abort, so execution past a check means it held.
 */
#include "fuzz/fuzz_support.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "plugin/plugin_state.h"

namespace fuzzing {
namespace {

// Declared ahead because the two functions need each other: SandboxDirectory registers this one
// for exit, and this one asks it for the path.
void RemoveSandbox();

const std::string& SandboxDirectory() {
  static const std::string directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "meq-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so `pattern` holds the real directory name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
      abort();
    return pattern;
  }();
  // Registered after `directory` is made, so it runs before the string goes away.
  static const bool removedAtExit = std::atexit(RemoveSandbox) == 0;
  (void)removedAtExit;
  return directory;
}

// Runs at normal exit only: abort calls no atexit handlers, so the directory stays on disk after a
// finding.
void RemoveSandbox() {
  std::error_code ignored;
  std::filesystem::remove_all(SandboxDirectory(), ignored);
}

// Plain stdio: this runs for every registration a fuzzer makes.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  // A missing file gives nullopt, while an empty one gives an empty string.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr)
    return std::nullopt;
  std::string bytes;
  char chunk[4096];
  // A file of 10000 bytes arrives as 4096, 4096 and 1808, and the next read of 0 ends the loop.
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    bytes.append(chunk, got);
  std::fclose(file);
  return bytes;
}

}  // namespace

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    abort();
  }
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "wrong answer: %s\n", what.c_str());
  abort();
}

void WriteSandboxFile(const std::string& bareName, const std::string& bytes) {
  std::FILE* file = std::fopen((SandboxDirectory() + "/" + bareName).c_str(), "wb");
  Check(file != nullptr, "the sandbox takes a file");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  // Each write gets a last-write time of its own, as the file system's clock may not tick
  // between two iterations: the plug-in takes a file of the same size and time as unchanged.
  static std::filesystem::file_time_type writeTime = std::filesystem::file_time_type::clock::now();
  // If the first call starts from 12:00:00, the third write is stamped 12:00:03, however little
  // real time has passed.
  writeTime += std::chrono::seconds(1);
  std::error_code ignored;
  std::filesystem::last_write_time(SandboxDirectory() + "/" + bareName, writeTime, ignored);
}

void WriteSandboxFileWithTimeOf(const std::string& bareName, const std::string& bytes,
                                const std::string& sameTimeAs) {
  // This write stamps a new time of its own, so the shared time has to be set after it.
  WriteSandboxFile(bareName, bytes);
  std::error_code failed;
  const auto time = std::filesystem::last_write_time(SandboxDirectory() + "/" + sameTimeAs, failed);
  Check(!failed, "the file whose time is taken exists");
  std::filesystem::last_write_time(SandboxDirectory() + "/" + bareName, time, failed);
  Check(!failed, "the sandbox takes a last-write time");
}

void RemoveSandboxFile(const std::string& bareName) {
  std::error_code ignored;
  std::filesystem::remove(SandboxDirectory() + "/" + bareName, ignored);
}

std::optional<std::string> ReadSandboxFile(const std::string& bareName) {
  return ReadWholeFile(SandboxDirectory() + "/" + bareName);
}

std::map<std::string, std::string> SandboxFiles() {
  std::map<std::string, std::string> files;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(SandboxDirectory(), ignored))
    files.emplace(entry.path().filename().string(), ReadWholeFile(entry.path()).value_or(""));
  return files;
}

void EmptySandbox() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(SandboxDirectory(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

void StartIteration() {
  static unsigned iterations = 0;
  // The 256th, 512th and so on start with an empty directory; the others still see files of
  // earlier iterations unless these are overwritten or removed.
  if (++iterations % 256 == 0)
    EmptySandbox();
  simulated_windows::ResetSimulation();
  simulated_windows::SetFileSandbox(SandboxDirectory().c_str());
  simulated_windows::SetRecording(false);
  // The state is global and outlives an iteration, so it is set back before the plug-in loads.
  pluginState = kInitialPluginState;
  host_sim::LoadPlugin();
}

void EndIteration() {
  // Comes before the checks, which expect the path and grid to be released by it.
  host_sim::UnloadPlugin();
  Check(pluginState.targetPath == nullptr && pluginState.monthGrid == nullptr,
        "unload releases the path and the grid");
  Check(simulated_windows::LiveAllocations() == 0, "no heap block outlives the plug-in");
  Check(simulated_windows::LiveDrawingObjects() == 0, "no drawing object outlives its paint");
  Check(simulated_windows::RefusedDeletions() == 0, "no object is deleted while selected");
}

void CheckRegistration(int32_t result) {
  Check(result == 0 || result == 1, "RegistTargetFile answers 0 or 1");
  Check(pluginState.monthGrid == nullptr || pluginState.targetPath != nullptr,
        "a grid only with a path");
  // Meant for the moment right after a registration, before a paint starts the timer.
  Check(pluginState.firstPaintPending == 1 && pluginState.timerActive == 0 &&
            pluginState.hostWindow == nullptr,
        "registration resets the ticker");
  // One way only: result 1 without a grid passes.
  Check(pluginState.monthGrid == nullptr || result == 1, "a grid means result 1");
}

void CheckPaint(int32_t result, const simulated_windows::DcState& before,
                const simulated_windows::RecordingDeviceContext& dc) {
  Check(result == 1, "Draw answers 1");
  simulated_windows::DcState after = dc.state();
  // Levelling the one field that may differ lets the whole-struct comparison cover the rest.
  after.textColour = before.textColour;
  Check(after == before, "the device context is restored");
  Check(simulated_windows::LiveDrawingObjects() == 0, "no drawing object alive after a paint");
  Check(simulated_windows::RefusedDeletions() == 0, "no object deleted while selected");
  Check(pluginState.timerActive == 0 || pluginState.hostWindow != nullptr,
        "a timer only with a window");
}

}  // namespace fuzzing
