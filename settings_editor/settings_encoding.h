// The encodings a settings file may be kept in, and the conversions the editor needs between them
// and UTF-8, its own text. The structure of the file (section lines, keys, '=', comments, line
// ends) is ASCII in every one of them, so the editor finds it in code units without decoding: a
// byte below 0x80 in ASCII, Shift-JIS (where no trail byte is a line end) and UTF-8, a code unit
// below 0x80 in UTF-16.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace settings_editor {

enum class TextEncoding {
  kShiftJis,     // no byte-order mark and not UTF-8: code page 932 (ASCII included)
  kUtf8,         // valid UTF-8 holding a character beyond ASCII, without the mark
  kUtf8WithBom,  // EF BB BF
  kUtf16Le,      // FF FE
  kUtf16Be,      // FE FF
};

// Converts between code page 932 and UTF-8. The system provides it (the Windows program), or a
// test gives a table of its own; the editor itself stays free of platform code.
class ShiftJisCodec {
 public:
  virtual ~ShiftJisCodec() = default;
  // False when the bytes are no Shift-JIS text.
  virtual bool ToUtf8(std::string_view shiftJis, std::string* utf8) const = 0;
  // False when a character has no code in code page 932.
  virtual bool FromUtf8(std::string_view utf8, std::string* shiftJis) const = 0;
};

TextEncoding DetectEncoding(std::string_view bytes);
// The byte-order mark's length, 0 without one.
size_t MarkLength(TextEncoding encoding);
// Bytes per code unit: 2 for UTF-16, else 1.
size_t UnitBytes(TextEncoding encoding);

// The code units of a file's text after its mark, read in place.
class CodeUnits {
 public:
  CodeUnits(std::string_view bytes, TextEncoding encoding);
  // Whole code units only: a last odd byte of a UTF-16 file is kept but never read.
  size_t size() const { return count_; }
  uint32_t operator[](size_t at) const;
  // The offset in the file of unit `at` (`size()` gives the end of the last whole unit).
  size_t ByteOffset(size_t at) const { return mark_ + at * width_; }

 private:
  std::string_view bytes_;
  size_t mark_;
  size_t width_;
  bool bigEndian_;
  size_t count_;
};

// The units [begin, end) as UTF-8; false when they are not valid text in the file's encoding.
bool UnitsToUtf8(const CodeUnits& units, size_t begin, size_t end, TextEncoding encoding,
                 const ShiftJisCodec& codec, std::string* utf8);
// UTF-8 text as bytes of the encoding (without a mark); false when the encoding cannot hold it
// or it is no valid UTF-8.
bool Utf8ToEncoding(std::string_view utf8, TextEncoding encoding, const ShiftJisCodec& codec,
                    std::string* bytes);
// Whether the bytes are valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

}  // namespace settings_editor
