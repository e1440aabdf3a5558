// Code page 932 from UTF-8 for the native tests and fuzzers, by the C library's own conversion
// table (glibc's iconv), which has nothing to do with the code under test. The Windows tests
// convert with the system's code page instead (tests/windows/utf8_text.h).
#pragma once

#include <iconv.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace reference {

// The text in code page 932. A text that code page 932 cannot hold stops the program: the
// expectation would be wrong, not the code it judges.
inline std::string Cp932(std::string_view utf8) {
  iconv_t converter = iconv_open("CP932", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1))
    std::abort();
  std::string input(utf8);
  std::string output(input.size() * 2 + 1, '\0');  // never more bytes than UTF-8 has
  char* in = input.data();
  size_t inLeft = input.size();
  char* out = output.data();
  size_t outLeft = output.size();
  const size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  // Any conversion that is not exact (iconv counts them) would be a stand-in character.
  if (converted != 0 || inLeft != 0)
    std::abort();
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace reference
