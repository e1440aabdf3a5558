#include "command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A capture without --frames stops after this many frames.
constexpr int kDefaultCaptureFrames = 10;
constexpr long kMaxFrames = 10000;

constexpr long kMaxMeasureSeconds = 3600;

bool ParseCount(const char* text, long largest, int* count) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < 1 || value > largest)
    return false;
  *count = static_cast<int>(value);
  return true;
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, BenchOptions* options, std::string* error) {
  *options = BenchOptions{};
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    const bool takesValue =
        std::strcmp(argument, "--plugin") == 0 || std::strcmp(argument, "--capture") == 0 ||
        std::strcmp(argument, "--frames") == 0 || std::strcmp(argument, "--paint") == 0 ||
        std::strcmp(argument, "--measure") == 0;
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
      } else if (std::strcmp(argument, "--paint") == 0) {
        if (std::strcmp(value, "whole") == 0) {
          options->paintMode = PaintMode::kWhole;
        } else if (std::strcmp(value, "invalidated") == 0) {
          options->paintMode = PaintMode::kInvalidated;
        } else {
          *error = std::string("--paint wants whole or invalidated, not '") + value + "'";
          return false;
        }
      } else if (std::strcmp(argument, "--measure") == 0) {
        if (!ParseCount(value, kMaxMeasureSeconds, &options->measureSeconds)) {
          *error = std::string("--measure wants a number of seconds from 1 to ") +
                   std::to_string(kMaxMeasureSeconds) + ", not '" + value + "'";
          return false;
        }
      } else if (!ParseCount(value, kMaxFrames, &options->frameCount)) {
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
  return "usage: balloon_bench [--plugin DLL] [--capture DIR] [--frames N]\n"
         "                     [--paint whole|invalidated] [--measure SECONDS] [MEMO]\n"
         "\n"
         "Shows a balloon window the way the host does and paints it through the plug-in.\n"
         "The plug-in's timer drives the repainting; when it starts none, the bench repaints\n"
         "every 0.6 s by itself.\n"
         "  MEMO           the target file handed to RegistTargetFile, exactly as given,\n"
         "                 e.g. C:\\memo\\202501.MEQ (its name picks the month)\n"
         "  --plugin DLL   the plug-in to load (default: MEQ_QWA.dll beside this program)\n"
         "  --capture DIR  save every painted frame as DIR\\frame_000.bmp, frame_001.bmp, ...\n"
         "  --frames N     exit after N painted frames (default with --capture: 10)\n"
         "  --paint whole  paint the whole balloon at every paint (the default)\n"
         "  --paint invalidated\n"
         "                 paint only what was invalidated, keeping the rest of the picture\n"
         "  --measure SECONDS\n"
         "                 from 3 s after the window shows (past the plug-in's first tick),\n"
         "                 count SECONDS long the plug-in's ticks, the paints, the process's CPU\n"
         "                 time, the time spent handling messages and the time spent in Draw,\n"
         "                 print them and exit; the bench repaints nothing by itself meanwhile\n"
         "\n"
         "Exit codes: 0 done, 1 bad command line, 2 plug-in not loaded or an export missing,\n"
         "3 frames stopped coming, 4 a frame could not be saved, 5 no window.\n";
}
