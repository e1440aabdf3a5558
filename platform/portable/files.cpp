// Buffered file access with the host's paths, on the native file system.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "call_gate.h"
#include "double_byte_text.h"
#include "platform.h"
#include "simulated_windows.h"
#include "simulation_internal.h"

namespace simulated_windows {
namespace {

std::string& Sandbox() {
  static std::string sandbox;
  return sandbox;
}

// Each separating backslash becomes '/'; a 0x5C that is the second byte of a double-byte
// character stays, as it is part of a name.
std::string NativePath(const char* hostPath) {
  std::string path(hostPath);
  ForEachCharacter(path.data(), path.size(), platform::IsDBCSLeadByte, [&](size_t at, size_t) {
    if (path[at] == '\\')
      path[at] = '/';
    return true;
  });
  if (!Sandbox().empty()) {
    for (char& c : path) {
      if (c == '/')
        c = '_';
    }
    // Keep names within NAME_MAX; the tail holds the part that varies most.
    if (path.size() > 200)
      path = path.substr(path.size() - 200);
    if (path.empty() || path == "." || path == "..")
      path = "_" + path;
    path = Sandbox() + "/" + path;
  }
  return path;
}

}  // namespace

namespace internal {

FileSimulation& Files() {
  static FileSimulation files;
  return files;
}

void ResetFiles() {
  const int64_t stillOpen = Files().openFiles;
  Files() = FileSimulation{};
  Files().openFiles = stillOpen;
}

}  // namespace internal

int64_t SharedFileOpens() {
  return internal::Files().sharedOpens;
}

int64_t OpenFiles() {
  return internal::Files().openFiles;
}

void SetReadableBytes(int64_t bytes) {
  internal::Files().readableBytes = bytes;
}

void SetFileSandbox(const char* directory) {
  Sandbox() = directory != nullptr ? directory : "";
}

std::string HostPath(const std::string& nativePath) {
  std::string path = nativePath;
  for (char& c : path) {
    if (c == '/')
      c = '\\';
  }
  return path;
}

}  // namespace simulated_windows

namespace platform {
namespace {

File Opened(std::FILE* stream) {
  if (stream != nullptr)
    ++simulated_windows::internal::Files().openFiles;
  return reinterpret_cast<File>(stream);
}

}  // namespace

File OpenFile(const char* path, const char* mode) {
  MEQ_PLATFORM_GATE(OpenFile);
  if (path == nullptr || mode == nullptr || std::strcmp(mode, "a") != 0)
    return nullptr;
  return Opened(std::fopen(simulated_windows::NativePath(path).c_str(), "ab"));
}

void CloseFile(File file) {
  MEQ_PLATFORM_GATE(CloseFile);
  if (file == nullptr)
    return;
  std::fclose(reinterpret_cast<std::FILE*>(file));
  --simulated_windows::internal::Files().openFiles;
}

bool QueryFileAttributes(const char* path, FileAttributes* attributes) {
  MEQ_PLATFORM_GATE(QueryFileAttributes);
  struct stat status;
  if (path == nullptr || ::stat(simulated_windows::NativePath(path).c_str(), &status) != 0 ||
      !S_ISREG(status.st_mode)) {
    return false;
  }
  attributes->size = static_cast<uint64_t>(status.st_size);
  attributes->lastWriteTime = static_cast<uint64_t>(status.st_mtim.tv_sec) * 10000000u +
                              static_cast<uint64_t>(status.st_mtim.tv_nsec) / 100u;
  return true;
}

// POSIX lets a file be renamed over, truncated or removed while it is open, so the sharing that
// Windows must be asked for is there already.
File OpenFileShared(const char* path) {
  MEQ_PLATFORM_GATE(OpenFileShared);
  if (path == nullptr)
    return nullptr;
  File file = Opened(std::fopen(simulated_windows::NativePath(path).c_str(), "rb"));
  if (file != nullptr)
    ++simulated_windows::internal::Files().sharedOpens;
  return file;
}

bool SeekFile(File file, uint64_t offset) {
  MEQ_PLATFORM_GATE(SeekFile);
  return file != nullptr && offset <= static_cast<uint64_t>(INT64_MAX) &&
         ::fseeko(reinterpret_cast<std::FILE*>(file), static_cast<off_t>(offset), SEEK_SET) == 0;
}

size_t ReadFileBytes(File file, void* buffer, size_t size) {
  MEQ_PLATFORM_GATE(ReadFileBytes);
  auto& files = simulated_windows::internal::Files();
  if (file == nullptr)
    return 0;
  if (files.readableBytes >= 0) {
    if (static_cast<uint64_t>(files.readableBytes) < size)
      size = static_cast<size_t>(files.readableBytes);
    files.readableBytes -= static_cast<int64_t>(size);
  }
  return std::fread(buffer, 1, size, reinterpret_cast<std::FILE*>(file));
}

}  // namespace platform
