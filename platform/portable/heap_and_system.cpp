// The counted heap, the lead-byte test, the UTC clock, the locale and the module's path.
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "call_gate.h"
#include "platform.h"
#include "simulated_windows.h"
#include "simulation_internal.h"

namespace simulated_windows {
namespace {

struct HeapState {
  int64_t liveBytes = 0;
  std::unordered_map<void*, size_t> live;
};

HeapState& Heap() {
  static HeapState heap;
  return heap;
}

struct SystemState {
  CodePage codePage = CodePage::kCp932;
  int32_t todayYear = 2002;
  int32_t todayMonth = 12;
  int32_t todayDay = 11;
  // The local date: the UTC date unless a test sets one of its own.
  bool localDateSet = false;
  int32_t localYear = 0;
  int32_t localMonth = 0;
  int32_t localDay = 0;
  // The locale's first day of the week, in Windows' numbering: Sunday.
  int32_t localeFirstDay = 6;
  std::map<platform::Module, std::string> modulePaths;
};

SystemState& System() {
  static SystemState system;
  return system;
}

}  // namespace

int64_t LiveAllocations() {
  return static_cast<int64_t>(Heap().live.size());
}
int64_t LiveAllocatedBytes() {
  return Heap().liveBytes;
}

void SetCodePage(CodePage codePage) {
  System().codePage = codePage;
}
void SetUtcDate(int32_t year, int32_t month, int32_t day) {
  System().todayYear = year;
  System().todayMonth = month;
  System().todayDay = day;
}

void SetLocalDate(int32_t year, int32_t month, int32_t day) {
  System().localDateSet = true;
  System().localYear = year;
  System().localMonth = month;
  System().localDay = day;
}

void SetLocaleFirstDayOfWeek(int32_t day) {
  System().localeFirstDay = day;
}

void SetModuleFilePath(platform::Module module, const std::string& hostPath) {
  if (hostPath.empty())
    System().modulePaths.erase(module);
  else
    System().modulePaths[module] = hostPath;
}

namespace internal {

void ResetSystem() {
  System() = SystemState{};
}

}  // namespace internal
}  // namespace simulated_windows

namespace platform {

void* HeapAllocate(size_t bytes) {
  MEQ_PLATFORM_GATE(HeapAllocate);
  auto& heap = simulated_windows::Heap();
  void* block = std::malloc(bytes != 0 ? bytes : 1);
  if (block == nullptr)
    return nullptr;
  heap.live.emplace(block, bytes);
  heap.liveBytes += static_cast<int64_t>(bytes);
  return block;
}

void HeapRelease(void* block) {
  MEQ_PLATFORM_GATE(HeapRelease);
  if (block == nullptr)
    return;
  auto& heap = simulated_windows::Heap();
  auto found = heap.live.find(block);
  if (found == heap.live.end())
    std::abort();  // a double release or a foreign block
  heap.liveBytes -= static_cast<int64_t>(found->second);
  heap.live.erase(found);
  std::free(block);
}

bool IsDBCSLeadByte(uint8_t byte) {
  MEQ_PLATFORM_GATE(IsDBCSLeadByte);
  if (simulated_windows::System().codePage != simulated_windows::CodePage::kCp932)
    return false;
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

void GetSystemUtcDate(int32_t& year, int32_t& month, int32_t& day) {
  MEQ_PLATFORM_GATE(GetSystemUtcDate);
  year = simulated_windows::System().todayYear;
  month = simulated_windows::System().todayMonth;
  day = simulated_windows::System().todayDay;
}

bool GetLocalDate(int32_t& year, int32_t& month, int32_t& day) {
  MEQ_PLATFORM_GATE(GetLocalDate);
  const auto& system = simulated_windows::System();
  year = system.localDateSet ? system.localYear : system.todayYear;
  month = system.localDateSet ? system.localMonth : system.todayMonth;
  day = system.localDateSet ? system.localDay : system.todayDay;
  return true;
}

bool GetLocaleFirstDayOfWeek(int32_t& day) {
  MEQ_PLATFORM_GATE(GetLocaleFirstDayOfWeek);
  day = simulated_windows::System().localeFirstDay;
  return true;
}

bool GetModuleFilePath(Module module, char* buffer, size_t size) {
  MEQ_PLATFORM_GATE(GetModuleFilePath);
  const auto& paths = simulated_windows::System().modulePaths;
  const auto found = module != nullptr ? paths.find(module) : paths.end();
  if (found == paths.end() || found->second.size() >= size)
    return false;
  std::memcpy(buffer, found->second.c_str(), found->second.size() + 1);
  return true;
}

}  // namespace platform
