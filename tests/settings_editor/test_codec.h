// Code page 932 for the editor's tests: ASCII and a literal table of the few characters the tests
// write, with their codes as the code page gives them; any other character has none.
#pragma once

#include <string>
#include <string_view>

#include "settings_editor/settings_encoding.h"

class TableCodec : public settings_editor::ShiftJisCodec {
 public:
  bool ToUtf8(std::string_view shiftJis, std::string* utf8) const override {
    return Convert(shiftJis, /*fromShiftJis=*/true, utf8);
  }
  bool FromUtf8(std::string_view utf8, std::string* shiftJis) const override {
    return Convert(utf8, /*fromShiftJis=*/false, shiftJis);
  }

 private:
  struct Pair {
    const char* utf8;
    const char* shiftJis;
  };
  static constexpr Pair kCharacters[] = {
      {"\xE5\x89\xB5", "\x91\x6E"}, {"\xE7\xAB\x8B", "\x97\xA7"},  // 創 立
      {"\xE8\xA8\x98", "\x8B\x4C"}, {"\xE5\xBF\xB5", "\x94\x4F"},  // 記 念
      {"\xE6\x97\xA5", "\x93\xFA"}, {"\xE7\xA5\x9D", "\x8F\x6A"},  // 日 祝
      {"\xE5\xB9\xB4", "\x94\x4E"}, {"\xE6\x9C\xAB", "\x96\x96"},  // 年 末
      {"\xE3\x83\xA1", "\x83\x81"}, {"\xE3\x83\xA2", "\x83\x82"},  // メ モ
  };

  static bool Convert(std::string_view text, bool fromShiftJis, std::string* out) {
    out->clear();
    for (size_t at = 0; at < text.size();) {
      if (static_cast<unsigned char>(text[at]) < 0x80) {
        out->push_back(text[at++]);
        continue;
      }
      bool known = false;
      for (const Pair& pair : kCharacters) {
        const std::string_view from = fromShiftJis ? pair.shiftJis : pair.utf8;
        if (text.substr(at, from.size()) == from) {
          out->append(fromShiftJis ? pair.utf8 : pair.shiftJis);
          at += from.size();
          known = true;
          break;
        }
      }
      if (!known)
        return false;
    }
    return true;
  }
};
