// balloon_bench: a stand-in for the host program. It loads a balloon plug-in, calls its exports
// as a host does (GetAuthor, GetPluginVer, RegistTargetFile, then Draw on every paint) and
// shows the result in a balloon window that the plug-in's own timer keeps refreshing. With
// --capture it saves every painted frame as a BMP file, for pictures and for checks.
#include <cstdio>
#include <string>

#include "bench_balloon.h"
#include "command_line.h"
#include "owned_handles.h"
#include "plugin_library.h"
#include "ui_font.h"

namespace {

constexpr int kExitUsage = 1;
constexpr int kExitPluginMissing = 2;
constexpr int kExitNoWindow = 5;

// GetAuthor's buffer: ample room for any author string a plug-in may give.
constexpr int kAuthorBufferSize = 256;

int Fail(int exitCode, const std::string& message) {
  std::fprintf(stderr, "balloon_bench: %s\n", message.c_str());
  return exitCode;
}

bool PrepareCaptureDir(const std::string& dir, std::string* error) {
  if (CreateDirectoryA(dir.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) {
    return true;
  }
  *error =
      "cannot create the capture directory " + dir + " (" + SystemErrorText(GetLastError()) + ")";
  return false;
}

int RunBench(const BenchOptions& options) {
  std::string error;
  const std::string pluginPath = options.pluginPath.empty() ? PluginPath() : options.pluginPath;
  PluginLibrary plugin(pluginPath);
  if (!plugin.loaded())
    return Fail(kExitPluginMissing, plugin.error());

  char author[kAuthorBufferSize] = {};
  plugin.GetAuthor(author, kAuthorBufferSize);
  author[kAuthorBufferSize - 1] = '\0';
  const int32_t version = plugin.GetPluginVer();
  std::printf("plug-in: %s\nauthor: %s\nversion: %ld\n", pluginPath.c_str(), author,
              static_cast<long>(version));
  if (!options.memoPath.empty()) {
    const int32_t registered = plugin.RegistTargetFile(options.memoPath.c_str());
    std::printf("RegistTargetFile(%s) = %ld\n", options.memoPath.c_str(),
                static_cast<long>(registered));
  }

  if (!options.captureDir.empty() && !PrepareCaptureDir(options.captureDir, &error)) {
    return Fail(kExitUsage, error);
  }

  std::string faceName;
  const win32_host::OwnedFont font = CreateBalloonFont(&faceName);
  if (!font)
    return Fail(kExitNoWindow, "cannot create a Japanese font");
  std::printf("font: %s\n", faceName.c_str());

  const BalloonSettings settings{options, &plugin, font.get()};
  int exitCode = kExitNoWindow;
  {
    BenchBalloon balloon;
    if (balloon.Create(settings, &error)) {
      balloon.SetTitle(std::string("balloon_bench - ") + author);
      exitCode = balloon.Run();
    } else {
      std::fprintf(stderr, "balloon_bench: %s\n", error.c_str());
    }
    // The window goes first, taking the plug-in's timer with it; then the plug-in is unloaded.
  }
  plugin.Unload();
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // Unbuffered, so that the frame log keeps pace with the window under a pipe.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  BenchOptions options;
  std::string error;
  if (!ParseCommandLine(argc, argv, &options, &error)) {
    std::fprintf(stderr, "balloon_bench: %s\n\n%s", error.c_str(), UsageText());
    return kExitUsage;
  }
  if (options.showHelp) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  return RunBench(options);
}
