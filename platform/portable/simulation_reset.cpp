// Back to a fresh simulation: each area of the backend resets its own part.
#include "simulated_host.h"
#include "simulation_internal.h"

namespace portable {

void ResetSimulation() {
  internal::ResetHeap();
  internal::ResetSystem();
  internal::ResetFiles();
  internal::ResetDrawing();
  internal::ResetWindowsAndTimers();
}

}  // namespace portable
