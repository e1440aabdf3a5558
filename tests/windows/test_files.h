// Files and directories for the tests, by code-page paths (the ANSI functions, as the host's).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A fresh directory under the system's temporary directory, removed with all its files.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  // The directory's path with a final backslash.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

bool WriteBytes(const std::string& path, const std::string& bytes);
// Saves as editors do: truncating the file and writing it again (sharing read access meanwhile),
// or writing a temporary file beside it and renaming that over it.
bool SaveInPlace(const std::string& path, const std::string& bytes);
bool SaveByRename(const std::string& path, const std::string& bytes);
// Paints back to back while an editor saves `path`: 150 saves by rename, then 100 in place, 20 ms
// apart, alternating between the two versions and starting with the second. Expects what each
// such test expects of the whole: no save failed, more than 250 paints, and each paint showing one
// version whole.
// `paint` paints once and answers whether its picture showed a version; it is told whether the
// save going on is still by rename (read before it paints).
void ExpectEachPaintShowsAVersion(const std::string& path, const std::string (&versions)[2],
                                  const std::function<bool(bool renaming)>& paint);

std::optional<std::string> ReadBytes(const std::string& path);
bool FileExists(const std::string& path);
// The path of a file in the running program's folder, where the helper programs are built.
std::string BesideThisProgram(const std::string& fileName);

// The names of the files and directories in a directory, sorted.
std::vector<std::string> ListDirectory(const std::string& directory);
