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

// What a registration shows at once: it answers 0 or 1, no refresh timer runs any more, and the
// plug-in keeps at most two heap blocks, the path and the month's grid.
void CheckRegistration(int32_t result);
// A paint returned 1 and left the device context as it found it (but for the text colour), with
// no drawing object alive but the host's own (`hostObjects` of them), and every timer it set
// running on the window it was set on.
void CheckPaint(int32_t result, const simulated_windows::DcState& before,
                const simulated_windows::RecordingDeviceContext& dc, int64_t hostObjects = 0);

// A pen and a brush of the host's own, selected into its device context while it lives, as a
// host that draws with them itself has them selected when it calls Draw; put back and deleted
// when it goes. A paint must leave them selected and delete neither.
class HostPenAndBrush {
 public:
  explicit HostPenAndBrush(simulated_windows::RecordingDeviceContext& dc);
  ~HostPenAndBrush();
  HostPenAndBrush(const HostPenAndBrush&) = delete;
  HostPenAndBrush& operator=(const HostPenAndBrush&) = delete;

  // Both are still selected and alive, and the recorded operations delete neither.
  void CheckKept() const;

 private:
  simulated_windows::RecordingDeviceContext& dc_;
  platform::DrawingObject pen_;
  platform::DrawingObject brush_;
  platform::DrawingObject displacedPen_;
  platform::DrawingObject displacedBrush_;
};

}  // namespace fuzzing
