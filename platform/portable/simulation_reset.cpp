// Back to a fresh simulation: each area of the backend resets its own part.
#include "simulated_windows.h"
#include "simulation_internal.h"

namespace simulated_windows {

void ResetSimulation() {
  internal::ResetHeap();
  internal::ResetSystem();
  internal::ResetFiles();
  internal::ResetDrawing();
  internal::ResetWindowsAndTimers();
}

}  // namespace simulated_windows
