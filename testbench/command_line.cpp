#include "command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A capture without --frames stops after this many frames.
constexpr int kDefaultCaptureFrames = 10;
constexpr long kMaxFrames = 10000;

bool ParseFrameCount(const char* text, int* count) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < 1 || value > kMaxFrames)
    return false;
  *count = static_cast<int>(value);
  return true;
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, BenchOptions* options, std::string* error) {
  *options = BenchOptions{};
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    const bool takesValue = std::strcmp(argument, "--plugin") == 0 ||
                            std::strcmp(argument, "--capture") == 0 ||
                            std::strcmp(argument, "--frames") == 0;
    if (takesValue) {
      if (i + 1 >= argc) {
        *error = std::string(argument) + " needs a value";
        return false;
      }
      const char* value = argv[++i];
      if (std::strcmp(argument, "--plugin") == 0) {
        options->pluginPath = value;
      } else if (std::strcmp(argument, "--capture") == 0) {
        options->captureDir = value;
      } else if (!ParseFrameCount(value, &options->frameCount)) {
        *error = std::string("--frames wants a number from 1 to ") + std::to_string(kMaxFrames) +
                 ", not '" + value + "'";
        return false;
      }
    } else if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
      options->showHelp = true;
    } else if (argument[0] == '-' && argument[1] == '-') {
      *error = std::string("unknown option ") + argument;
      return false;
    } else if (options->memoPath.empty()) {
      options->memoPath = argument;
    } else {
      *error = std::string("more than one memo file given: ") + argument;
      return false;
    }
  }
  if (!options->captureDir.empty() && options->frameCount == 0) {
    options->frameCount = kDefaultCaptureFrames;
  }
  return true;
}

const char* UsageText() {
  return "usage: balloon_bench [--plugin DLL] [--capture DIR] [--frames N] [MEMO]\n"
         "\n"
         "Shows a balloon window the way the host does and paints it through the plug-in.\n"
         "The plug-in's timer drives the repainting; when it starts none, the bench repaints\n"
         "every 0.6 s by itself.\n"
         "  MEMO           the target file handed to RegistTargetFile, exactly as given,\n"
         "                 e.g. C:\\memo\\202501.MEQ (its name picks the month)\n"
         "  --plugin DLL   the plug-in to load (default: MEQ_QWA.dll beside this program)\n"
         "  --capture DIR  save every painted frame as DIR\\frame_000.bmp, frame_001.bmp, ...\n"
         "  --frames N     exit after N painted frames (default with --capture: 10)\n"
         "\n"
         "Exit codes: 0 done, 1 bad command line, 2 plug-in not loaded or an export missing,\n"
         "3 frames stopped coming, 4 a frame could not be saved, 5 no window.\n";
}
