// The portable backend's view for tests, benchmarks and fuzzers: simulated Windows services.
// The host program that loads the plug-in on them is in host_sim/.
//
// It keeps one simulation per process, driven from one thread: device contexts that record every
// operation with the state it ran in, drawing objects that are counted while they live, top-level
// windows in Z order with properties and an owning thread (which may change while the plug-in
// looks them up), timers on a virtual clock, a settable UTC date, a settable lead-byte test and a
// counted heap. Every call of platform.h passes one gate, which counts it and can make it fail.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform.h"
#include "platform_calls.h"

namespace simulated_windows {

// Back to a fresh host: no windows, timers, drawing objects or records; clock at 0; no call
// counted or failing; CP932 lead bytes; UTC date 11 December 2002. Device contexts made before
// stay usable, with their state as it was.
void ResetSimulation();

// --- The gate: every call of platform.h, counted, and failed on demand ---
// One entry per call of the list in platform_calls.h, named as the call.
enum class PlatformCall : int {
#define MEQ_ENUMERATOR(name, failure) name,
  MEQ_PLATFORM_CALLS(MEQ_ENUMERATOR)
#undef MEQ_ENUMERATOR
};
#define MEQ_ONE_MORE(name, failure) +1
constexpr int kPlatformCallCount = 0 MEQ_PLATFORM_CALLS(MEQ_ONE_MORE);
#undef MEQ_ONE_MORE
const char* NameOf(PlatformCall call);
// False for a call that never fails (a release, a predicate, the clock).
bool CanFail(PlatformCall call);

enum class FailureMode { kOnlyTheNth, kFromTheNthOn };
// The n-th call of `call` from now (1 = the next one) fails, or every call from the n-th on,
// answering what the Win32 backend answers when the system call behind it fails. Each call is
// armed on its own, so that several can fail in one scenario; arming a call again replaces its
// arming. False, and the call no longer armed, for n < 1 and for a call that never fails.
bool FailCall(PlatformCall call, int64_t n, FailureMode mode = FailureMode::kOnlyTheNth);
// No call fails any more; the counts go on.
void StopFailingCalls();
// Calls made since the last reset, failed ones included.
int64_t Calls(PlatformCall call);
// Failures the gate answered since the last reset: for one call, and for all.
int64_t InjectedFailures(PlatformCall call);
int64_t InjectedFailures();

// --- Heap ---
int64_t LiveAllocations();
int64_t LiveAllocatedBytes();

// --- Code page ---
enum class CodePage { kCp932, kSingleByte };
void SetCodePage(CodePage codePage);

// --- Clock ---
void SetUtcDate(int32_t year, int32_t month, int32_t day);
// The date that GetLocalDate answers from now on (any values, passed on as they are); until a
// test sets one, and after a reset, it is the UTC date. The gate makes the call fail.
void SetLocalDate(int32_t year, int32_t month, int32_t day);

// --- The user's locale ---
// What GetLocaleFirstDayOfWeek answers from now on, in Windows' numbering (0 = Monday to
// 6 = Sunday; any value, passed on as it is); until a test sets one, and after a reset, 6, the
// Sunday of a Japanese locale. The gate makes the call fail.
void SetLocaleFirstDayOfWeek(int32_t day);

// --- The plug-in's module ---
// The path, in the host's form with backslashes, that GetModuleFilePath answers for the module;
// an empty path takes it away again. After a reset no module has a path.
void SetModuleFilePath(platform::Module module, const std::string& hostPath);

// --- Drawing objects ---
enum class ObjectKind { kBrush, kPen };
struct ObjectInfo {
  ObjectKind kind;
  platform::Colour colour;
  int32_t style;  // pens only
  int32_t width;  // pens only
  bool stock;     // the device context's initial pen and brush; never deleted, never counted
  bool deleted;
};
const ObjectInfo* DescribeObject(platform::DrawingObject object);
int64_t LiveDrawingObjects();  // made by CreateSolidBrush or CreatePen and not yet deleted
// DeleteObject calls refused because the object was still selected into a device context.
int64_t RefusedDeletions();

// --- Device contexts ---
struct DcState {
  platform::Colour textColour;
  int32_t originX;  // window origin
  int32_t originY;
  platform::DrawingObject pen;
  platform::DrawingObject brush;
  int32_t saveDepth;
  bool operator==(const DcState&) const = default;
};

enum class OpKind {
  kCreateSolidBrush,
  kCreatePen,
  kDeleteObject,
  kSelectObject,
  kRoundRect,
  kSetTextColor,
  kDrawText,
  kSaveDC,
  kRestoreDC,
  kOffsetWindowOrg,
};

enum class TextEncoding { kCp932, kUtf8 };

struct Operation {
  OpKind kind;
  platform::DeviceContext dc;      // null for creating and deleting objects
  DcState state;                   // the device context's state when the operation ran
  platform::DrawingObject object;  // made, deleted or selected
  platform::Rect rect;             // RoundRect's corners (left, top, right, bottom) or DrawText's
  int32_t args[2];                 // RoundRect: ellipse width, height; OffsetWindowOrg: dx, dy;
                                   // RestoreDC: saved state
  platform::Colour colour;         // SetTextColor, CreateSolidBrush, CreatePen
  uint32_t format;                 // DrawText
  std::string text;                // DrawText: the bytes as passed
  TextEncoding encoding;           // DrawText: DrawTextCp932 or DrawTextUtf8
};

// Every drawing call is recorded, a failed one too (a creation that failed records no object).
const std::vector<Operation>& Operations();
void ClearOperations();
// Recording off keeps the state and the object counts but stores no operations.
void SetRecording(bool on);

class RecordingDeviceContext {
 public:
  // A device context with the stock pen and brush selected, black text and origin (0, 0).
  RecordingDeviceContext();
  ~RecordingDeviceContext();
  RecordingDeviceContext(const RecordingDeviceContext&) = delete;
  RecordingDeviceContext& operator=(const RecordingDeviceContext&) = delete;

  platform::DeviceContext handle();
  const DcState& state() const;

  // What GetClipBox answers: at first a simple region around the whole of a large surface, as
  // for a device context that clips nothing; a test sets another box, in device coordinates,
  // or another kind of region (a null region or an error).
  void SetClipBox(platform::ClipRegion region, const platform::Rect& deviceBox);

  struct Impl;  // the backend's side of the device context

 private:
  Impl* impl_;
};

// --- Windows ---
enum class Owner { kCallingThread, kAnotherThread };
// A new top-level window, placed at the top of the Z order.
platform::Window CreateTopLevelWindow(Owner owner = Owner::kCallingThread);
// Destroying a window ends its timers and properties. Its handle names no window afterwards, and
// no new window gets it again by chance.
void DestroyWindow(platform::Window window);
// A new top-level window, on top of the Z order, that gets the handle of a destroyed window, as
// the system may hand a freed handle out again; null when the handle is not one of a destroyed
// window.
platform::Window ReuseWindowHandle(platform::Window destroyedWindow,
                                   Owner owner = Owner::kCallingThread);
void SetWindowProperty(platform::Window window, const char* name, void* value);
// What the window does when it is painted (its WM_PAINT): UpdateWindow calls it at once when the
// window has an update region, after emptying the region.
void SetPaintHandler(platform::Window window, std::function<void()> paint);

struct Invalidation {
  platform::Window window;
  platform::Rect rect;
  bool erase;
};
const std::vector<Invalidation>& Invalidations();

// Moves a live window to the top or the bottom of the Z order, as SetWindowPos with HWND_TOP or
// HWND_BOTTOM does.
enum class ZPlace { kTop, kBottom };
void PlaceWindow(platform::Window window, ZPlace place);

// The Z order walked one window at a time, as GetWindow walks it from the desktop's first child
// (GW_CHILD) on to the next window below (GW_HWNDNEXT): the highest window; the window below
// `window`, null after the last one and for a handle that names no live window. The plug-in never
// walks so; tests contrast such a walk with the plug-in's lookup.
platform::Window TopWindow();
platform::Window WindowBelow(platform::Window window);

// Runs before every answer to a question about windows: each window that an enumeration hands
// on, each property read and thread check, each step of TopWindow and WindowBelow. It stands for
// other programs that make, move and destroy their windows at any moment, in between the
// plug-in's questions; it may make, place and destroy windows. Null removes it; a reset does too.
void SetWindowQueryHook(std::function<void()> hook);

// The plug-in's questions about windows since the last reset: its enumerations of the calling
// thread's windows and the windows they handed on, and the questions about one window.
struct WindowQueries {
  int64_t enumerations;   // EnumerateWindowsOfCurrentThread
  int64_t windowsListed;  // windows handed on by those enumerations
  int64_t propertyReads;  // GetWindowProperty
  int64_t ownerChecks;    // IsWindowOfCurrentThread
};
WindowQueries CountedWindowQueries();

// --- Timers, on a virtual clock in milliseconds ---
uint64_t Now();
// Moves the clock on, firing every timer that falls due, in order of time.
void Advance(uint64_t milliseconds);

struct TimerInfo {
  platform::Window window;
  uintptr_t id;
  uint32_t period;
  platform::TimerProc callback;
  uint64_t due;
};
std::optional<TimerInfo> FindTimer(platform::Window window, uintptr_t id);
size_t RunningTimers();

enum class TimerEventKind { kSet, kKill, kFire };
struct TimerEvent {
  TimerEventKind kind;
  uint64_t time;
  platform::Window window;
  uintptr_t id;
  uint32_t period;  // kSet
};
const std::vector<TimerEvent>& TimerEvents();

// Confines the file layer to one directory: every path, whatever it names, opens a file of that
// directory whose name is the mapped path with '/' turned into '_'. For fuzzing, where paths are
// arbitrary bytes. Null lifts the confinement.
void SetFileSandbox(const char* directory);

// OpenFileShared calls that opened a file, since the last reset.
int64_t SharedFileOpens();
// Files open now, through OpenFile or OpenFileShared.
int64_t OpenFiles();
// The simulated disk: reads deliver this many more bytes in all and then fail, as from a disk
// that goes bad under the file; -1, the default, is a sound disk. It is the medium, not a call:
// the gate fails a whole ReadFileBytes call, which then reads nothing, while a read that reaches
// the bad spot delivers the bytes before it, as fread does.
void SetReadableBytes(int64_t bytes);

// Host paths use backslashes; the file layer maps each separating backslash to '/'. This turns a
// native path into the host's form, for tests that register files in a temporary directory.
std::string HostPath(const std::string& nativePath);

}  // namespace simulated_windows
