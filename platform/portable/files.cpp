// Buffered file access with the host's paths and the Windows C runtime's text mode.
#include <cstdio>
#include <new>
#include <string>

#include "platform.h"
#include "simulated_host.h"

namespace portable {
namespace {

constexpr int kCtrlZ = 0x1A;  // ends a file read in text mode

std::string& Sandbox() {
  static std::string sandbox;
  return sandbox;
}

struct TextFile {
  std::FILE* stream;
  bool ended;
};

// Each separating backslash becomes '/'; a 0x5C that is the second byte of a double-byte
// character stays, as it is part of a name.
std::string NativePath(const char* hostPath) {
  std::string path(hostPath);
  for (size_t at = 0; at < path.size();) {
    const bool lead = platform::IsDBCSLeadByte(static_cast<uint8_t>(path[at]));
    if (!lead && path[at] == '\\')
      path[at] = '/';
    at += lead ? 2 : 1;
  }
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

// One character as text mode delivers it: a CR LF pair arrives as one LF, Ctrl-Z ends the file.
int ReadTextChar(TextFile* file) {
  if (file->ended)
    return EOF;
  int c = std::getc(file->stream);
  if (c == kCtrlZ) {
    file->ended = true;
    return EOF;
  }
  if (c == '\r') {
    const int next = std::getc(file->stream);
    if (next == '\n')
      return '\n';
    if (next != EOF)
      std::ungetc(next, file->stream);
  }
  return c;
}

}  // namespace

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

}  // namespace portable

namespace platform {

File OpenFile(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr)
    return nullptr;
  const std::string mode_text(mode);
  const char* native_mode = mode_text == "r" ? "rb" : mode_text == "a" ? "ab" : nullptr;
  if (native_mode == nullptr)
    return nullptr;
  std::FILE* stream = std::fopen(portable::NativePath(path).c_str(), native_mode);
  if (stream == nullptr)
    return nullptr;
  auto* file = new (std::nothrow) portable::TextFile{stream, false};
  if (file == nullptr)
    std::fclose(stream);
  return reinterpret_cast<File>(file);
}

char* ReadLine(char* buffer, int32_t size, File file) {
  auto* text = reinterpret_cast<portable::TextFile*>(file);
  if (text == nullptr || buffer == nullptr || size < 1)
    return nullptr;
  int32_t count = 0;
  while (count < size - 1) {
    const int c = portable::ReadTextChar(text);
    if (c == EOF)
      break;
    buffer[count++] = static_cast<char>(c);
    if (c == '\n')
      break;
  }
  if (count == 0 && size > 1)
    return nullptr;
  buffer[count] = '\0';
  return buffer;
}

void CloseFile(File file) {
  auto* text = reinterpret_cast<portable::TextFile*>(file);
  if (text == nullptr)
    return;
  std::fclose(text->stream);
  delete text;
}

}  // namespace platform
