// The bench's command line: which plug-in to load, which memo to register, whether to save the
// painted frames and stop after a number of them, how to paint, and whether to measure.
#pragma once

#include <string>

// How the bench paints its balloon on WM_PAINT.
enum class PaintMode {
  kWhole,        // the whole balloon, off-screen, copied out in one go
  kInvalidated,  // only what was invalidated, into an off-screen picture that keeps the rest
};

struct BenchOptions {
  std::string pluginPath;  // empty: MEQ_QWA.dll beside the bench's own executable
  std::string memoPath;    // empty: nothing is registered, the plug-in paints its message
  std::string captureDir;  // empty: frames are not saved
  int frameCount = 0;      // 0: run until the window is closed
  PaintMode paintMode = PaintMode::kWhole;
  int measureSeconds = 0;  // 0: no measurement
  bool showHelp = false;
};

// Fills `options` from the arguments; on a malformed command line answers false and puts the
// reason into `error`.
bool ParseCommandLine(int argc, char** argv, BenchOptions* options, std::string* error);

// The usage text for --help and for errors.
const char* UsageText();
