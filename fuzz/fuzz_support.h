// What every plug-in fuzzer checks after each call, and a sandbox for the files it makes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "host_sim/balloon_host.h"
#include "platform/portable/simulated_windows.h"

namespace fuzzing {

// A fresh simulated host with the plug-in loaded and the file layer confined to a temporary
// directory that is emptied now and then.
void StartIteration();
// Unloads the plug-in and checks that nothing is left: heap blocks, drawing objects, timers.
void EndIteration();

// Replaces the sandboxed file that a bare name such as "200212.MEQ" opens.
void WriteSandboxFile(const std::string& bareName, const std::string& bytes);
// Replaces the sandboxed file `bareName` and gives it the last-write time of the sandboxed file
// `sameTimeAs`, as two files saved within one tick of the file system's clock have.
void WriteSandboxFileWithTimeOf(const std::string& bareName, const std::string& bytes,
                                const std::string& sameTimeAs);
// Removes one sandboxed file, if it exists.
void RemoveSandboxFile(const std::string& bareName);
// The bytes of a sandboxed file, or nothing when it does not exist.
std::optional<std::string> ReadSandboxFile(const std::string& bareName);
// Every sandboxed file by name, with its bytes.
std::map<std::string, std::string> SandboxFiles();
// Removes every sandboxed file now (StartIteration does it only now and then).
void EmptySandbox();

// Traps unless the condition holds: a finding for the fuzzer.
void Check(bool condition, const char* what);
// Reports the finding and traps.
[[noreturn]] void Fail(const std::string& what);

// The invariants of the plug-in state: results are 0 or 1, a grid only with a path.
void CheckRegistration(int32_t result);
// A paint returned 1 and left the device context as it found it (but for the text colour), with
// no drawing object alive.
void CheckPaint(int32_t result, const simulated_windows::DcState& before,
                const simulated_windows::RecordingDeviceContext& dc);

}  // namespace fuzzing
