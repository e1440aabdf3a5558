/*
 * Reads and replaces the settings file for the editor's save, and holds the plain whole-file
 * helpers and the error text that other sources here use. A save goes through WriteTemporary and
 * then ReplaceWithTemporary, so the old file stays whole until the new bytes are on the disk. The
 * name in temporary_ links the two steps: while it is set, a temporary file may be there to
 * delete.
 */
#include "file_storage.h"

#include "owned_handles.h"
#include "wide_text.h"

namespace {

// Reading with full sharing does not stop another program from writing, renaming or deleting the
// file meanwhile.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

std::string SystemMessage(DWORD code) {
  wchar_t buffer[512] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, buffer, 512, nullptr);
  // When the system has no text for the code, length is 0 and the number alone is left: "(5)"
  // instead of a sentence followed by "(5)".
  std::wstring text(buffer, length);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    text.pop_back();
  return (text.empty() ? "" : Utf8FromWide(text) + " ") + "(" + std::to_string(code) + ")";
}

bool ReadWholeFile(const std::wstring& path, std::string* bytes) {
  const win32_host::FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file)
    return false;
  bytes->clear();
  char buffer[64 * 1024];
  DWORD got = 0;
  while (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
    bytes->append(buffer, got);
  return got == 0;
}

// CREATE_ALWAYS empties a file that is there as it opens it, so the old bytes are gone before the
// new ones are written. A short write counts as a failure.
bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
  const win32_host::FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                nullptr));
  DWORD written = 0;
  return file &&
         WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

FileStorage::FileStorage(std::wstring path) : path_(std::move(path)) {
  const size_t separator = path_.find_last_of(L"\\/");
  folder_ = separator == std::wstring::npos ? L"." : path_.substr(0, separator);
}

// A temporary file left by a save that did not reach its end goes with the object.
FileStorage::~FileStorage() {
  RemoveTemporary();
}

FileStorage::Read FileStorage::ReadFile(std::string* bytes, settings_editor::FileStamp* stamp,
                                        std::string* error) {
  const win32_host::FileHandle file(CreateFileW(path_.c_str(), GENERIC_READ, kShareAll, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD code = GetLastError();
    // A folder that is not there holds no settings file either; the save then says why it
    // cannot write one.
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
      return Read::kMissing;
    *error = SystemMessage(code);
    return Read::kFailed;
  }
  // Size and time come from the open handle before the bytes are read, so a write during the read
  // leaves the stamp older than the file and not newer.
  BY_HANDLE_FILE_INFORMATION information = {};
  if (!GetFileInformationByHandle(file.get(), &information)) {
    *error = SystemMessage(GetLastError());
    return Read::kFailed;
  }
  bytes->clear();
  char buffer[64 * 1024];
  DWORD got = 0;
  while (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
    bytes->append(buffer, got);
  if (got != 0) {
    *error = SystemMessage(GetLastError());
    return Read::kFailed;
  }
  stamp->size = static_cast<uint64_t>(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
  stamp->writeTime = static_cast<uint64_t>(information.ftLastWriteTime.dwHighDateTime) << 32 |
                     information.ftLastWriteTime.dwLowDateTime;
  return Read::kRead;
}

bool FileStorage::WriteTemporary(std::string_view bytes, std::string* error) {
  wchar_t name[MAX_PATH + 16];
  // Made (empty) in the settings file's own folder, so that the move stays on its volume.
  if (GetTempFileNameW(folder_.c_str(), L"MEQ", 0, name) == 0) {
    *error = SystemMessage(GetLastError());
    return false;
  }
  // Kept before anything can fail below, so that RemoveTemporary finds the file after a failed
  // write too.
  temporary_ = name;
  const win32_host::FileHandle file(CreateFileW(name, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  // The flush puts the bytes on the disk before the move gives them the settings file's name. The
  // handle, which shares nothing, closes on return, and the move needs it closed.
  if (!file ||
      !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size() || !FlushFileBuffers(file.get())) {
    *error = SystemMessage(GetLastError());
    return false;
  }
  return true;
}

bool FileStorage::ReplaceWithTemporary(std::string* error) {
  if (!MoveFileExW(temporary_.c_str(), path_.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    *error = SystemMessage(GetLastError());
    return false;
  }
  // The temporary name no longer exists after the move. When the move fails the name stays, for
  // RemoveTemporary to delete the file.
  temporary_.clear();
  return true;
}

void FileStorage::RemoveTemporary() {
  if (!temporary_.empty())
    DeleteFileW(temporary_.c_str());
  temporary_.clear();
}
