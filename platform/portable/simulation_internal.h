// Shared between the portable backend's files: each area resets its own part of the simulation.
#pragma once

namespace portable::internal {

void ResetHeap();
void ResetSystem();  // code page and clock
void ResetDrawing();
void ResetWindowsAndTimers();

}  // namespace portable::internal
