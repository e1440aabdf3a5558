// The bench's command line: which plug-in to load, which memo to register, and whether to save
// the painted frames and stop after a number of them.
#pragma once

#include <string>

struct BenchOptions {
  std::string pluginPath;  // empty: MEQ_QWA.dll beside the bench's own executable
  std::string memoPath;    // empty: nothing is registered, the plug-in paints its message
  std::string captureDir;  // empty: frames are not saved
  int frameCount = 0;      // 0: run until the window is closed
  bool showHelp = false;
};

// Fills `options` from the arguments; on a malformed command line answers false and puts the
// reason into `error`.
bool ParseCommandLine(int argc, char** argv, BenchOptions* options, std::string* error);

// The usage text for --help and for errors.
const char* UsageText();
