// The memo file, which an editor may write, truncate or replace while the balloon shows it: looked
// at without opening it, and opened with every kind of sharing for a short read.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

#include "win32_handles.h"

namespace platform {

using win32::FromNative;
using win32::ToNative;

namespace {

// The host passes paths in the ANSI code page. The wide functions are used with an explicit
// conversion, so that a host that switched the file functions to the OEM code page
// (SetFileApisToOEM) does not change which file is read. The memo's path is converted at every
// paint, so a path of up to MAX_PATH characters, as good as every path, is converted on the
// stack; only a longer one takes a heap block. get() is null when the path cannot be converted.
class WidePath {
 public:
  explicit WidePath(const char* path) {
    if (MEQ_SYSTEM_CALL(MultiByteToWideChar)(CP_ACP, 0, path, -1, local_, MAX_PATH) > 0) {
      wide_ = local_;
      return;
    }
    const int length = MEQ_SYSTEM_CALL(MultiByteToWideChar)(CP_ACP, 0, path, -1, nullptr, 0);
    if (length <= 0)
      return;
    heap_ = static_cast<wchar_t*>(
        MEQ_SYSTEM_CALL(malloc)(sizeof(wchar_t) * static_cast<size_t>(length)));
    if (heap_ != nullptr &&
        MEQ_SYSTEM_CALL(MultiByteToWideChar)(CP_ACP, 0, path, -1, heap_, length) == length)
      wide_ = heap_;
  }
  ~WidePath() {
    if (heap_ != nullptr)
      MEQ_SYSTEM_CALL(free)(heap_);
  }
  WidePath(const WidePath&) = delete;
  WidePath& operator=(const WidePath&) = delete;

  const wchar_t* get() const { return wide_; }

 private:
  wchar_t local_[MAX_PATH];
  wchar_t* heap_ = nullptr;
  const wchar_t* wide_ = nullptr;
};

}  // namespace

bool QueryFileAttributes(const char* path, FileAttributes* attributes) {
  if (path == nullptr)
    return false;
  const WidePath wide(path);
  if (wide.get() == nullptr)
    return false;
  WIN32_FILE_ATTRIBUTE_DATA data;
  const BOOL found =
      MEQ_SYSTEM_CALL(GetFileAttributesExW)(wide.get(), GetFileExInfoStandard, &data);
  if (!found || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return false;
  attributes->size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  attributes->lastWriteTime = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                              data.ftLastWriteTime.dwLowDateTime;
  return true;
}

File OpenFileShared(const char* path) {
  if (path == nullptr)
    return nullptr;
  const WidePath wide(path);
  if (wide.get() == nullptr)
    return nullptr;
  HANDLE handle = MEQ_SYSTEM_CALL(CreateFileW)(
      wide.get(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    return nullptr;
  // The C runtime's stream over the handle: fclose then closes the handle too.
  const int descriptor =
      MEQ_SYSTEM_CALL(_open_osfhandle)(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (descriptor == -1) {
    MEQ_SYSTEM_CALL(CloseHandle)(handle);
    return nullptr;
  }
  FILE* stream = MEQ_SYSTEM_CALL(_fdopen)(descriptor, "rb");
  if (stream == nullptr)
    MEQ_SYSTEM_CALL(_close)(descriptor);
  return FromNative(stream);
}

bool SeekFile(File file, uint64_t offset) {
  return file != nullptr && offset <= static_cast<uint64_t>(INT64_MAX) &&
         MEQ_SYSTEM_CALL(_fseeki64)(ToNative(file), static_cast<int64_t>(offset), SEEK_SET) == 0;
}

size_t ReadFileBytes(File file, void* buffer, size_t size) {
  return file != nullptr ? MEQ_SYSTEM_CALL(fread)(buffer, 1, size, ToNative(file)) : 0;
}

}  // namespace platform
