// The save: on the file as it is at the save, through a temporary file and one replace; a file
// another program changed is not overwritten unasked; a save that fails leaves the old file.
#include "settings_editor/settings_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "folder_storage.h"
#include "test_codec.h"

namespace {

using settings_editor::OpenedSettings;
using settings_editor::SaveOutcome;
using settings_editor::SettingsChanges;

SettingsChanges SetHolidays(const char* value) {
  SettingsChanges changes;
  changes.keys.push_back({{"calendar"}, "holidays", value});
  return changes;
}

class SaveTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("settings_save_" + std::to_string(::getpid()) + "_" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    file_ = folder_ / "MEQ_QWA.ini";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void Write(const std::string& bytes) {
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string Contents() const {
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder_),
                                             std::filesystem::directory_iterator()));
  }

  std::filesystem::path folder_;
  std::filesystem::path file_;
  TableCodec codec_;
};

TEST_F(SaveTest, CreatesTheFileAtTheFirstSaveAndReplacesItAfter) {
  FolderStorage storage(file_);
  OpenedSettings opened;
  std::string error;
  ASSERT_TRUE(settings_editor::OpenSettings(&storage, &opened, &error));
  EXPECT_FALSE(opened.stamp.exists);
  ASSERT_EQ(settings_editor::SaveSettings(&storage, SetHolidays("current"), codec_, false, &opened,
                                          &error),
            SaveOutcome::kSaved)
      << error;
  EXPECT_EQ(Contents(), "[calendar]\r\nholidays=current\r\n");
  EXPECT_EQ(opened.bytes, Contents());
  // The second save compares with the file the first one wrote: no question.
  ASSERT_EQ(
      settings_editor::SaveSettings(&storage, SetHolidays("2002"), codec_, false, &opened, &error),
      SaveOutcome::kSaved);
  EXPECT_EQ(Contents(), "[calendar]\r\nholidays=2002\r\n");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SaveTest, FileChangedMeanwhileIsLeftAloneUntilTheUserSaysSo) {
  Write("[calendar]\nholidays=2002\n[memo]\nmarks=on\n");
  FolderStorage storage(file_);
  OpenedSettings opened;
  std::string error;
  ASSERT_TRUE(settings_editor::OpenSettings(&storage, &opened, &error));
  // Another program writes the same number of bytes and puts the time back: only the content
  // tells.
  const auto time = std::filesystem::last_write_time(file_);
  Write("[calendar]\nholidays=2002\n[memo]\nmarks=no\n");
  std::filesystem::last_write_time(file_, time);

  EXPECT_EQ(settings_editor::SaveSettings(&storage, SetHolidays("current"), codec_, false, &opened,
                                          &error),
            SaveOutcome::kChangedMeanwhile);
  EXPECT_EQ(Contents(), "[calendar]\nholidays=2002\n[memo]\nmarks=no\n");

  // Told to go on, the save changes its key in the other program's version.
  ASSERT_EQ(settings_editor::SaveSettings(&storage, SetHolidays("current"), codec_, true, &opened,
                                          &error),
            SaveOutcome::kSaved);
  EXPECT_EQ(Contents(), "[calendar]\nholidays=current\n[memo]\nmarks=no\n");
}

TEST_F(SaveTest, FileRemovedMeanwhileCountsAsChanged) {
  Write("[calendar]\nholidays=2002\n");
  FolderStorage storage(file_);
  OpenedSettings opened;
  std::string error;
  ASSERT_TRUE(settings_editor::OpenSettings(&storage, &opened, &error));
  std::filesystem::remove(file_);
  EXPECT_EQ(settings_editor::SaveSettings(&storage, SetHolidays("current"), codec_, false, &opened,
                                          &error),
            SaveOutcome::kChangedMeanwhile);
  EXPECT_FALSE(std::filesystem::exists(file_));
}

// A folder that cannot be written, at either step of the save.
class FailingStorage : public FolderStorage {
 public:
  FailingStorage(std::filesystem::path file, bool failWrite)
      : FolderStorage(std::move(file)), failWrite_(failWrite) {}
  bool WriteTemporary(std::string_view bytes, std::string* error) override {
    // Part of the file is written before the disk refuses the rest.
    FolderStorage::WriteTemporary(bytes.substr(0, bytes.size() / 2), error);
    if (failWrite_) {
      *error = "access denied";
      return false;
    }
    return true;
  }
  bool ReplaceWithTemporary(std::string* error) override {
    *error = "access denied";
    return false;
  }

 private:
  bool failWrite_;
};

TEST_F(SaveTest, FolderThatCannotBeWrittenKeepsTheOldFileAndLeavesNoTemporary) {
  for (const bool failWrite : {true, false}) {
    SCOPED_TRACE(failWrite ? "the temporary file" : "the replace");
    Write("[calendar]\r\nholidays=2002\r\n");
    FailingStorage storage(file_, failWrite);
    OpenedSettings opened;
    std::string error;
    ASSERT_TRUE(settings_editor::OpenSettings(&storage, &opened, &error));
    const OpenedSettings before = opened;
    EXPECT_EQ(settings_editor::SaveSettings(&storage, SetHolidays("current"), codec_, false,
                                            &opened, &error),
              SaveOutcome::kFailed);
    EXPECT_EQ(error, "access denied");
    EXPECT_EQ(Contents(), "[calendar]\r\nholidays=2002\r\n");
    EXPECT_FALSE(std::filesystem::exists(storage.temporary()));
    EXPECT_EQ(opened.stamp, before.stamp);
  }
}

TEST_F(SaveTest, TextTheEncodingLacksWritesNothing) {
  Write("[daysoff]\r\n");
  FolderStorage storage(file_);
  OpenedSettings opened;
  std::string error;
  ASSERT_TRUE(settings_editor::OpenSettings(&storage, &opened, &error));
  SettingsChanges changes;
  changes.replaceDaysOff = true;
  changes.daysOffSections = {"daysoff"};
  changes.daysOff = {"12-29=\xF0\xA0\x80\x8B"};
  EXPECT_EQ(settings_editor::SaveSettings(&storage, changes, codec_, false, &opened, &error),
            SaveOutcome::kCannotEncode);
  EXPECT_EQ(Contents(), "[daysoff]\r\n");
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
