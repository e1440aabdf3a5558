#include "in_process_plugin.h"

#include "painting/memo_ticker.h"
#include "platform/module_events.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"
#include "plugin/refresh_timer.h"

namespace {

platform::DeviceContext Dc(HDC dc) {
  return reinterpret_cast<platform::DeviceContext>(dc);
}

}  // namespace

DcState CaptureDcState(HDC dc) {
  DcState state{};
  state.pen = ::GetCurrentObject(dc, OBJ_PEN);
  state.brush = ::GetCurrentObject(dc, OBJ_BRUSH);
  ::GetWindowOrgEx(dc, &state.origin);
  state.textColour = ::GetTextColor(dc);
  // SaveDC answers the new depth; the restore takes it off again.
  state.savedStates = ::SaveDC(dc) - 1;
  ::RestoreDC(dc, -1);
  return state;
}

void LoadInProcess(HMODULE module) {
  pluginState = kInitialPluginState;
  OnPluginLoad(
      reinterpret_cast<platform::Module>(module != nullptr ? module : ::GetModuleHandleA(nullptr)));
}

void UnloadInProcess() {
  OnPluginUnload();
}

int32_t RegisterInProcess(const char* path) {
  return RegistTargetFile(path);
}

int32_t DrawInProcess(HDC dc, const RECT& content) {
  return Draw(Dc(dc), platform::Rect{content.left, content.top, content.right, content.bottom});
}

void TickInProcess(HWND window) {
  RefreshTimerProc(reinterpret_cast<platform::Window>(window), WM_TIMER, kRefreshTimerId,
                   ::GetTickCount());
}

HostPaint& LastHostPaint() {
  static HostPaint paint;
  return paint;
}

int32_t __cdecl DrawForHost(HDC dc, RECT content) {
  HostPaint& paint = LastHostPaint();
  paint.before = CaptureDcState(dc);
  const int32_t result = DrawInProcess(dc, content);
  paint.after = CaptureDcState(dc);
  ++paint.paints;
  return result;
}
