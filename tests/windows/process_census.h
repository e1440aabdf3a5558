// What the process holds, measured without the help of the code under test: its GDI objects
// and the bytes in use in its heaps.
#pragma once

#include <cstddef>

// The number of live GDI objects of the process. GetGuiResources answers 0 under Wine, so the
// handle table is probed instead: every slot is asked for its object type, with the handle's
// upper (generation) half left zero, which the table accepts for any generation.
int CountGdiObjects();

// Bytes in busy blocks over all heaps of the process (HeapWalk), whichever C runtime or library
// allocated them.
size_t HeapBytesInUse();
