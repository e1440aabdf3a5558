#include "folder_storage.h"

#include <fstream>
#include <iterator>
#include <system_error>

FolderStorage::Read FolderStorage::ReadFile(std::string* bytes, settings_editor::FileStamp* stamp,
                                            std::string* error) {
  std::error_code code;
  if (!std::filesystem::exists(file_, code))
    return Read::kMissing;
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    *error = "cannot open " + file_.string();
    return Read::kFailed;
  }
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  stamp->size = bytes->size();
  stamp->writeTime = static_cast<uint64_t>(
      std::filesystem::last_write_time(file_, code).time_since_epoch().count());
  return Read::kRead;
}

bool FolderStorage::WriteTemporary(std::string_view bytes, std::string* error) {
  std::ofstream out(temporary(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    *error = "cannot write " + temporary().string();
    return false;
  }
  return true;
}

bool FolderStorage::ReplaceWithTemporary(std::string* error) {
  std::error_code code;
  std::filesystem::rename(temporary(), file_, code);
  if (code) {
    *error = code.message();
    return false;
  }
  return true;
}

void FolderStorage::RemoveTemporary() {
  std::error_code code;
  std::filesystem::remove(temporary(), code);
}
