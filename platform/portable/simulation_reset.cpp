// Back to a fresh simulation: each area of the backend resets its own part. The heap keeps its
// live blocks counted: a leak shows in every later count, not only in its own test.
#include "simulated_windows.h"
#include "simulation_internal.h"

namespace simulated_windows {

void ResetSimulation() {
  internal::ResetGate();
  internal::ResetSystem();
  internal::ResetFiles();
  internal::ResetDrawing();
  internal::ResetWindowsAndTimers();
}

}  // namespace simulated_windows
