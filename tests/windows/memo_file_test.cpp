// The memo file in everyday use, through the real DLL: an editor saves it while the balloon
// paints, it may be UTF-8 or UTF-16, and its lines come out as the C runtime's text mode reads
// them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "balloon_colours.h"
#include "canvas.h"
#include "painting/memo_reader.h"
#include "plugin_library.h"
#include "test_files.h"
#include "utf16_bytes.h"
#include "utf8_text.h"

namespace {

constexpr RECT kContent{0, 0, 400, 100};
// The memo panel (176, 0, 396, 96) inset by 4: room for 8 lines, the last one clipped.
constexpr RECT kMemoText{180, 4, 392, 92};
constexpr int kRows = 8;

// The memo text area as the plug-in paints `rows` lines of this UTF-16 text.
void DrawRows(Canvas& canvas, const std::wstring& text, int rows) {
  canvas.Fill(kMemoText, kBlack);
  ::SetTextColor(canvas.dc(), kYellow);
  RECT line = kMemoText;
  for (int row = 0; row < rows; ++row) {
    ::DrawTextW(canvas.dc(), text.c_str(), static_cast<int>(text.size()), &line,
                DT_SINGLELINE | DT_NOPREFIX);
    line.top += 12;
  }
}

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i)
    text += line;
  return text;
}

class MemoFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(plugin_.loaded()) << PluginPath(); }

  std::string Memo() const { return directory_.path() + "200212.MEQ"; }

  void Paint(Canvas& canvas) {
    canvas.Fill(kHostBackground);
    ASSERT_EQ(plugin_.Draw(canvas.dc(), kContent), 1);
  }

  PluginLibrary plugin_;
  TempDirectory directory_;
};

// While the plug-in paints back to back, one editor saves by rename and then another by
// truncating and writing, 20 ms apart. No save fails; after a rename every paint shows the old
// memo or the new one, never lines of both.
TEST_F(MemoFile, SavesNeverFailWhileThePluginPaints) {
  // Two memos of 40 equal lines each, of different lengths.
  const std::string versions[] = {Repeat("old memo line\r\n", 40),
                                  Repeat("NEW MEMO LINE, LONGER\r\n", 40)};
  const std::wstring texts[] = {L"old memo line", L"NEW MEMO LINE, LONGER"};
  std::vector<std::unique_ptr<Canvas>> pictures;  // each version with 0 to 8 rows drawn
  for (const std::wstring& text : texts) {
    for (int rows = 0; rows <= kRows; ++rows) {
      pictures.push_back(std::make_unique<Canvas>(400, 100));
      pictures.back()->Fill(kHostBackground);
      DrawRows(*pictures.back(), text, rows);
    }
  }
  ASSERT_TRUE(SaveByRename(Memo(), versions[0]));
  ASSERT_EQ(plugin_.RegistTargetFile(Memo().c_str()), 1);

  Canvas painted(400, 100);
  bool looked = false;
  ExpectEachPaintShowsAVersion(Memo(), versions, [&](bool renaming) {
    Paint(painted);
    if (!renaming)
      return true;
    bool whole = false;
    for (const auto& picture : pictures)
      whole = whole || painted.SameArea(*picture, kMemoText);
    if (!whole && !std::exchange(looked, true))
      painted.Save("memo-mixed.bmp");
    return whole;
  });
}

std::string Utf8Of(const std::wstring& text) {
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        length, nullptr, nullptr);
  return bytes;
}

// UTF-16 with its byte-order mark, as Notepad saves "Unicode" (little endian) and "Unicode big
// endian".
std::string Utf16Of(const std::wstring& text, bool bigEndian) {
  return Utf16File(std::u16string(text.begin(), text.end()), bigEndian);
}

// Paints the first paint of each memo after its registration.
std::vector<std::unique_ptr<Canvas>> PaintEach(PluginLibrary& plugin,
                                               const std::vector<std::string>& memos,
                                               int paints = 1) {
  std::vector<std::unique_ptr<Canvas>> painted;
  for (const std::string& memo : memos) {
    TempDirectory directory;
    const std::string path = directory.path() + "200212.MEQ";
    EXPECT_TRUE(WriteBytes(path, memo));
    EXPECT_EQ(plugin.RegistTargetFile(path.c_str()), 1);
    for (int paint = 0; paint < paints; ++paint) {
      painted.push_back(std::make_unique<Canvas>(400, 100));
      painted.back()->Fill(kHostBackground);
      EXPECT_EQ(plugin.Draw(painted.back()->dc(), kContent), 1);
    }
  }
  return painted;
}

// A memo with kanji and kana, half-width katakana, and 表, whose second byte in code page 932
// is 0x5C.
const char kJapaneseMemo[] = "FIRST LINE\r\nメモ帳の二行目\nｶﾀｶﾅ 表 & more\n";

// Each memo paints the pixels that the first one, in Shift-JIS, paints.
void ExpectSamePixels(const std::vector<std::unique_ptr<Canvas>>& painted) {
  ASSERT_FALSE(painted.empty());
  EXPECT_GT(painted[0]->Count(kMemoText, kYellow), 100);
  for (size_t i = 1; i < painted.size(); ++i) {
    EXPECT_TRUE(painted[i]->SameArea(*painted[0], kMemoText)) << "saved as " << i;
    if (testing::Test::HasFailure()) {
      painted[0]->Save("memo-shift-jis.bmp");
      painted[i]->Save("memo-saved-as-" + std::to_string(i) + ".bmp");
      return;
    }
  }
}

// One memo paints the same pixels saved in each encoding an editor may choose, whatever the
// system's ANSI code page: as Shift-JIS, as UTF-8 with the byte-order mark and without it, and as
// UTF-16, little endian and big endian.
TEST_F(MemoFile, ShiftJisAndUtfEncodingsPaintTheSame) {
  const std::string shiftJis = Cp932FromUtf8(kJapaneseMemo);
  ASSERT_NE(shiftJis.find("\x95\x5c"), std::string::npos);  // 表, its trail byte a backslash
  const std::wstring wide = WideFromUtf8(kJapaneseMemo);
  ExpectSamePixels(PaintEach(plugin_, {shiftJis, "\xEF\xBB\xBF" + std::string(kJapaneseMemo),
                                       kJapaneseMemo, Utf16Of(wide, false), Utf16Of(wide, true)}));
}

// Long lines of Japanese split after 511 bytes of UTF-8, a character beyond the BMP at the
// split, CR LF and lone CRs: UTF-16 little and big endian paint what UTF-8 paints, at every paint
// of a round of the memo.
TEST_F(MemoFile, Utf16PaintsWhatUtf8PaintsAcrossLongLines) {
  std::wstring text;
  text += std::wstring(169, L'\x3042') + L"x\xD83D\xDE00 after the split\r\n";  // あ…x😀
  text += std::wstring(170, L'\x3044') + L"\x3046 starts the next line\n";      // い…う
  text += L"a lone\rCR, \xD83D\xDE00 and & more\r\n";
  text += std::wstring(600, L'z') + L"\n";
  text += L"last line";
  const std::vector<std::string> saved = {"\xEF\xBB\xBF" + Utf8Of(text), Utf16Of(text, false),
                                          Utf16Of(text, true)};
  constexpr int kPaints = 10;  // from each of the eight memo lines, the empty panel, the top again
  const std::vector<std::unique_ptr<Canvas>> painted = PaintEach(plugin_, saved, kPaints);
  ASSERT_EQ(painted.size(), saved.size() * kPaints);
  EXPECT_GT(painted[0]->Count(kMemoText, kYellow), 100);
  for (size_t memo = 1; memo < saved.size(); ++memo) {
    for (int paint = 0; paint < kPaints; ++paint) {
      const Canvas& utf8 = *painted[static_cast<size_t>(paint)];
      const Canvas& utf16 = *painted[memo * kPaints + static_cast<size_t>(paint)];
      EXPECT_TRUE(utf16.SameArea(utf8, kMemoText)) << "saved as " << memo << ", paint " << paint;
      if (HasFailure()) {
        utf8.Save("memo-utf8.bmp");
        utf16.Save("memo-utf16.bmp");
        return;
      }
    }
  }
}

// The plug-in reads the memo in binary and applies the text-mode rules itself, so that it can
// resume at an exact byte; its lines must be the C runtime's fgets lines, byte for byte.
TEST_F(MemoFile, LinesAreTheCRuntimesTextModeLines) {
  std::string memo;
  for (size_t length = 508; length <= 513; ++length) {
    memo += std::string(length, 'x') + "\r\n";       // CR LF around the 511-byte end
    memo += std::string(length, 'y') + "\rz\n";      // a lone CR there
    memo += std::string(length, 'w') + "\r\r\n";     // CR CR LF
    memo += std::string(length, '\x83') + "\x81\n";  // double-byte characters cut anywhere
  }
  memo += "a\rb\r\n\r\n\n\r";
  memo += std::string("nul\0byte\n", 9);
  // CR LF pairs and lone CRs across the 64 KiB read-ahead windows.
  while (memo.size() < 3 * 65536 + 700)
    memo += std::string(memo.size() % 97, 'p') + (memo.size() % 3 == 0 ? "\r" : "\r\n");
  memo +=
      "last\r\x1a"
      "after the end\n";
  const std::string path = Memo();
  ASSERT_TRUE(WriteBytes(path, memo));

  std::vector<std::string> expected;
  FILE* text = std::fopen(path.c_str(), "rt");
  ASSERT_NE(text, nullptr);
  char line[512];
  while (std::fgets(line, sizeof line, text) != nullptr)
    expected.emplace_back(line);  // up to a NUL, as the plug-in draws it
  std::fclose(text);

  std::vector<std::string> read;
  MemoReading reading;
  ASSERT_TRUE(StartMemoLines(path.c_str(), kNoMemoMonth, 0, &reading));
  MemoLine memoLine;
  while (NextMemoLine(&reading, &memoLine))
    read.emplace_back(memoLine.text);
  ASSERT_EQ(read.size(), expected.size());
  for (size_t i = 0; i < read.size(); ++i)
    ASSERT_EQ(read[i], expected[i]) << "line " << i;

  // From a line far down, as after a long scroll, and back at the top.
  for (const size_t first : {expected.size() - 3, size_t{5}}) {
    ASSERT_TRUE(StartMemoLines(path.c_str(), kNoMemoMonth, static_cast<int64_t>(first), &reading));
    ASSERT_TRUE(NextMemoLine(&reading, &memoLine));
    EXPECT_EQ(std::string(memoLine.text), expected[first]);
  }
}

}  // namespace
