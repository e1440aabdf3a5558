// Shared between the portable backend's files: each area resets its own part of the simulation.
#pragma once

#include <cstdint>

namespace simulated_windows::internal {

void ResetGate();    // counts and armings of every call
void ResetSystem();  // code page and clock
void ResetDrawing();
void ResetWindowsAndTimers();
void ResetFiles();

// The file layer's counters and its simulated disk.
struct FileSimulation {
  int64_t sharedOpens = 0;     // OpenFileShared calls that gave a file
  int64_t openFiles = 0;       // files open now, of either kind
  int64_t readableBytes = -1;  // bytes that reads still deliver before they fail; -1: a sound disk
};
FileSimulation& Files();

}  // namespace simulated_windows::internal
