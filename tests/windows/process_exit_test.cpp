// The process ends while a month is registered and the timer runs, without FreeLibrary: the
// unload notification at process exit touches nothing, and the process ends with code 0.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "test_files.h"
#include "windows_headers.h"

namespace {

// Every file of a directory with its bytes and its last write time.
std::map<std::string, std::string> Snapshot(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const std::string& name : ListDirectory(directory)) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ::GetFileAttributesExA((directory + name).c_str(), GetFileExInfoStandard, &data);
    files[name] = ReadBytes(directory + name).value_or("(unreadable)") + "@" +
                  std::to_string(data.ftLastWriteTime.dwHighDateTime) + ":" +
                  std::to_string(data.ftLastWriteTime.dwLowDateTime);
  }
  return files;
}

// Runs the exit child beside this program; answers its exit code, or -1 when it did not end.
long RunExitChild(const std::string& path, const char* how) {
  const std::string child = BesideThisProgram("meq_exit_child.exe");
  std::string commandLine = "\"" + child + "\" \"" + path + "\" " + how;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessA(child.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
    return -1;
  }
  DWORD code = STILL_ACTIVE;
  if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
    ::GetExitCodeProcess(process.hProcess, &code);
  else
    ::TerminateProcess(process.hProcess, 99);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return code == STILL_ACTIVE ? -1 : static_cast<long>(code);
}

TEST(ProcessExit, WithTheTimerRunningEndsWithCodeZeroAndTouchesNothing) {
  for (const char* how : {"exit", "return"}) {
    SCOPED_TRACE(how);
    TempDirectory directory;
    const std::string path = directory.path() + "200212.MEQ";
    ASSERT_TRUE(WriteBytes(path, "one\r\ntwo\r\n"));
    ASSERT_TRUE(WriteBytes(directory.path() + "200301.MEQ", "January\r\n"));
    ASSERT_TRUE(WriteBytes(directory.path() + "200302.MEQ", ""));
    const auto before = Snapshot(directory.path());
    EXPECT_EQ(RunExitChild(path, how), 0);
    EXPECT_EQ(Snapshot(directory.path()), before);
  }
}

}  // namespace
