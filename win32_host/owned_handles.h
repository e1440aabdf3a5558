// Owners for the handles a Win32 host program makes: each handle is released once, by the owner
// that made it, whichever way the code leaves its scope.
#pragma once

#include "windows_headers.h"

#include <cstdio>
#include <utility>

namespace win32_host {

// Owns one handle and releases it with Release on destruction; `Empty` is the value that names
// nothing (null, or INVALID_HANDLE_VALUE for files). Moves hand the handle on.
template <typename Handle, typename Release>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle handle) : handle_(handle) {}
  ~Owned() { reset(); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Owned(Owned&& other) noexcept : handle_(other.release()) {}
  Owned& operator=(Owned&& other) noexcept {
    reset(other.release());
    return *this;
  }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Release::kEmpty; }
  // Gives the handle up without releasing it.
  Handle release() { return std::exchange(handle_, Release::kEmpty); }
  void reset(Handle handle = Release::kEmpty) {
    const Handle old = std::exchange(handle_, handle);
    if (old != Release::kEmpty)
      Release{}(old);
  }

 private:
  Handle handle_ = Release::kEmpty;
};

struct DeleteGdiObject {
  static constexpr std::nullptr_t kEmpty = nullptr;
  void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
struct DeleteMemoryDc {
  static constexpr std::nullptr_t kEmpty = nullptr;
  void operator()(HDC dc) const { ::DeleteDC(dc); }
};
struct ReleaseScreenDc {
  static constexpr std::nullptr_t kEmpty = nullptr;
  void operator()(HDC dc) const { ::ReleaseDC(nullptr, dc); }
};
struct FreeModule {
  static constexpr std::nullptr_t kEmpty = nullptr;
  void operator()(HMODULE module) const { ::FreeLibrary(module); }
};
struct CloseFileHandle {
  static inline const HANDLE kEmpty = INVALID_HANDLE_VALUE;
  void operator()(HANDLE file) const { ::CloseHandle(file); }
};
struct CloseKernelHandle {
  static constexpr std::nullptr_t kEmpty = nullptr;
  void operator()(HANDLE object) const { ::CloseHandle(object); }
};
struct CloseStdioFile {
  static constexpr std::nullptr_t kEmpty = nullptr;
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using OwnedFont = Owned<HFONT, DeleteGdiObject>;
using OwnedBitmap = Owned<HBITMAP, DeleteGdiObject>;
using OwnedBrush = Owned<HBRUSH, DeleteGdiObject>;
using MemoryDc = Owned<HDC, DeleteMemoryDc>;   // from CreateCompatibleDC
using ScreenDc = Owned<HDC, ReleaseScreenDc>;  // from GetDC(nullptr)
using ModuleHandle = Owned<HMODULE, FreeModule>;
using FileHandle = Owned<HANDLE, CloseFileHandle>;      // from CreateFile
using KernelHandle = Owned<HANDLE, CloseKernelHandle>;  // events, processes, threads
using StdioFile = Owned<std::FILE*, CloseStdioFile>;

// Selects a borrowed object into a device context and puts the one it replaced back on
// destruction.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  ~Selection() {
    if (previous_ != nullptr)
      ::SelectObject(dc_, previous_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Owns a GDI object and keeps it selected into a device context. The destructor puts back the
// object it replaced before its member deletes the object: never deleted while still selected.
template <typename Object>
class SelectedObject {
 public:
  SelectedObject() = default;
  // Takes the object (null: nothing) and selects it when both it and the context exist.
  SelectedObject(HDC dc, Object object)
      : object_(object),
        dc_(dc),
        previous_(dc != nullptr && object != nullptr ? ::SelectObject(dc, object) : nullptr) {}
  ~SelectedObject() {
    if (previous_ != nullptr)
      ::SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

  Object get() const { return object_.get(); }
  bool selected() const { return previous_ != nullptr; }

 private:
  Owned<Object, DeleteGdiObject> object_;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace win32_host
