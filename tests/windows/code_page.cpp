#include "code_page.h"

#include "windows_headers.h"

std::wstring FromCp932(const std::string& text) {
  if (text.empty())
    return std::wstring();
  const int length =
      ::MultiByteToWideChar(932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(932, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

unsigned& ExpectedCodePage() {
  static unsigned codePage = 932;
  return codePage;
}

int& ExpectedLocaleWeekStart() {
  static int weekStart = -1;
  return weekStart;
}
