// Points one import of a loaded module at a function of the test's own, as a debugger's hook
// does: the module's import address table entry is rewritten in this process alone. The tests
// drive the real DLL's clock so, without touching the machine's.
#pragma once

#include <string>

#include "windows_headers.h"

// Redirects the module's import of `function` from `library` (compared in any case) to
// `replacement` until the module is unloaded; false when the module imports no such function.
bool RedirectImport(HMODULE module, const std::string& library, const char* function,
                    void* replacement);
