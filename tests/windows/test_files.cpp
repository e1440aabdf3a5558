#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "owned_handles.h"

namespace {

void RemoveTree(const std::string& directory) {
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((directory + "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..")
        continue;
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        RemoveTree(directory + name + "\\");
      } else {
        ::DeleteFileA((directory + name).c_str());
      }
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
  }
  ::RemoveDirectoryA(directory.c_str());
}

}  // namespace

TempDirectory::TempDirectory() {
  char base[MAX_PATH];
  ::GetTempPathA(MAX_PATH, base);
  const std::string prefix = std::string(base) + "meq-" + std::to_string(::GetCurrentProcessId()) +
                             "-" + std::to_string(::GetTickCount()) + "-";
  for (unsigned attempt = 0; attempt < 1000; ++attempt) {
    const std::string candidate = prefix + std::to_string(attempt);
    if (::CreateDirectoryA(candidate.c_str(), nullptr)) {
      path_ = candidate + "\\";
      return;
    }
  }
  // No directory: path() names one that does not exist, and the tests' files fail to appear.
  path_ = prefix + "missing\\";
}

TempDirectory::~TempDirectory() {
  RemoveTree(path_);
}

namespace {

bool CreateWithBytes(const std::string& path, DWORD share, const std::string& bytes) {
  const win32_host::FileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, share, nullptr,
                                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file)
    return false;
  DWORD written = 0;
  return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
         written == bytes.size();
}

}  // namespace

bool WriteBytes(const std::string& path, const std::string& bytes) {
  return CreateWithBytes(path, 0, bytes);
}

bool SaveInPlace(const std::string& path, const std::string& bytes) {
  return CreateWithBytes(path, FILE_SHARE_READ, bytes);
}

bool SaveByRename(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  return CreateWithBytes(temporary, 0, bytes) &&
         ::MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

std::optional<std::string> ReadBytes(const std::string& path) {
  const win32_host::FileHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                                  nullptr));
  if (!file)
    return std::nullopt;
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  while (::ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr) && got > 0)
    bytes.append(chunk, got);
  return bytes;
}

bool FileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::vector<std::string> ListDirectory(const std::string& directory) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((directory + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE)
    return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..")
      names.push_back(name);
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

std::string BesideThisProgram(const std::string& fileName) {
  char buffer[MAX_PATH * 2];
  const DWORD length = ::GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  std::string path(buffer, length < sizeof buffer ? length : 0);
  path.erase(path.find_last_of('\\') + 1);  // npos + 1: nothing left
  return path + fileName;
}

namespace {

// The editor of ExpectEachPaintShowsAVersion, on a thread of its own from its construction on;
// Finish waits for its last save.
class EditorSaves {
 public:
  static constexpr int kRenames = 150;
  static constexpr int kRewrites = 100;

  EditorSaves(const std::string& path, const std::string (&versions)[2])
      : editor_([this, path, &versions] {
          for (int save = 1; save <= kRenames; ++save) {
            ::Sleep(20);
            if (!SaveByRename(path, versions[save % 2]))
              ++failedRenames_;
          }
          renaming_ = false;
          for (int save = 1; save <= kRewrites; ++save) {
            ::Sleep(20);
            if (!SaveInPlace(path, versions[save % 2]))
              ++failedRewrites_;
          }
          saving_ = false;
        }) {}
  ~EditorSaves() { Finish(); }
  EditorSaves(const EditorSaves&) = delete;
  EditorSaves& operator=(const EditorSaves&) = delete;

  bool renaming() const { return renaming_; }
  bool saving() const { return saving_; }
  void Finish() {
    if (editor_.joinable())
      editor_.join();
  }
  int failedRenames() const { return failedRenames_; }
  int failedRewrites() const { return failedRewrites_; }

 private:
  std::atomic<bool> renaming_{true};
  std::atomic<bool> saving_{true};
  std::atomic<int> failedRenames_{0};
  std::atomic<int> failedRewrites_{0};
  std::thread editor_;
};

}  // namespace

void ExpectEachPaintShowsAVersion(const std::string& path, const std::string (&versions)[2],
                                  const std::function<bool(bool renaming)>& paint) {
  EditorSaves editor(path, versions);
  int paints = 0;
  int others = 0;
  while (editor.saving()) {
    const bool renaming = editor.renaming();
    others += paint(renaming) ? 0 : 1;
    ++paints;
  }
  editor.Finish();
  EXPECT_EQ(editor.failedRenames(), 0) << "of " << EditorSaves::kRenames << " saves by rename";
  EXPECT_EQ(editor.failedRewrites(), 0) << "of " << EditorSaves::kRewrites << " saves in place";
  EXPECT_EQ(others, 0) << "of " << paints << " paints";
  EXPECT_GT(paints, 250);
}
