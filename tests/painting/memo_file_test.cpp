// The memo file in everyday use: edited while the balloon shows it, long, in UTF-8 and in UTF-16.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/cross_backend/utf16_bytes.h"
#include "tests/oracles/memo_reference.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

using Lines = std::vector<std::string>;
using simulated_windows::TextEncoding;

Lines ReferenceLines(const std::string& file) {
  return reference::ReadMemo(file).lines;
}

class MemoFileTest : public PluginTest {
 protected:
  std::filesystem::path Memo() const { return dir() / "200212.MEQ"; }

  void Register() { ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1); }

  // Writes the memo as an editor saves it.
  void Save(const std::string& bytes, bool byRename = false) {
    SaveAsEditor(Memo(), bytes, byRename);
  }

  struct Paint {
    Lines lines;
    std::vector<TextEncoding> encodings;
  };
  Paint PaintOnce(host_sim::BalloonHost& host) {
    simulated_windows::ClearOperations();
    host.Paint();
    Paint paint;
    for (const recorded::DrawnText& line : recorded::MemoLines()) {
      paint.lines.push_back(line.text);
      paint.encodings.push_back(line.encoding);
    }
    return paint;
  }
};

enum class Saved { kCp932, kUtf8, kUtf16Le, kUtf16Be };

bool IsUtf16(Saved saved) {
  return saved == Saved::kUtf16Le || saved == Saved::kUtf16Be;
}

// The byte-order mark an editor writes first: always for UTF-16, and here for UTF-8 too.
std::string Mark(Saved saved) {
  switch (saved) {
    case Saved::kUtf8:
      return "\xEF\xBB\xBF";
    case Saved::kUtf16Le:
      return "\xFF\xFE";
    case Saved::kUtf16Be:
      return "\xFE\xFF";
    case Saved::kCp932:
      break;
  }
  return "";
}

// A memo saved as UTF-16 with its mark, little or big endian.
std::string Le(std::u16string_view text) {
  return Utf16File(text, false);
}
std::string Be(std::u16string_view text) {
  return Utf16File(text, true);
}

std::string Repeated(const std::string& text, size_t times) {
  std::string repeated;
  for (size_t i = 0; i < times; ++i)
    repeated += text;
  return repeated;
}

// In UTF-8: あ, い, U+FFFD (the replacement character) and 😀 (U+1F600).
const std::string kA = "\xE3\x81\x82";
const std::string kI = "\xE3\x81\x84";
const std::string kReplacement = "\xEF\xBF\xBD";
const std::string kSmile = "\xF0\x9F\x98\x80";

// A line length from short to long, often one near where the reader's scan or the 511-byte
// rule decides: 128 and 256 bytes, 127 and 171 UTF-16 units, 511 bytes.
size_t RandomLineLength(std::mt19937& random) {
  static constexpr size_t kEdges[] = {126, 127, 128, 129, 170, 171, 172, 254,
                                      255, 256, 257, 509, 510, 511, 512, 513};
  const uint32_t kind = random() % 40;
  if (kind == 0)
    return 400 + random() % 800;
  if (kind == 1)
    return kEdges[random() % std::size(kEdges)];
  return random() % 60;
}

// Random memo text, without its mark: short and long lines, LF and CR LF endings, lone CRs,
// Japanese in the chosen encoding, and now and then a Ctrl-Z. In UTF-16 also characters one of
// whose bytes is a line feed or a Ctrl-Z, a character beyond the BMP, and now and then half of a
// surrogate pair.
std::string RandomMemo(std::mt19937& random, size_t lines, Saved saved) {
  const bool bigEndian = saved == Saved::kUtf16Be;
  const std::string lineFeed = IsUtf16(saved) ? Utf16Bytes(u"\n", bigEndian) : "\n";
  const std::string crLf = IsUtf16(saved) ? Utf16Bytes(u"\r\n", bigEndian) : "\r\n";
  std::string memo;
  for (size_t i = 0; i < lines; ++i) {
    const size_t length = RandomLineLength(random);
    std::string line;
    for (size_t characters = 0; characters < length; ++characters) {
      const uint32_t pick = random() % 30;
      if (!IsUtf16(saved)) {
        if (pick == 0)  // メモ
          line += saved == Saved::kUtf8 ? "\xE3\x83\xA1\xE3\x83\xA2" : "\x83\x81\x83\x82";
        else
          line += pick == 1 ? '\r' : static_cast<char>('a' + pick % 26);
        continue;
      }
      // メ, ഊ (U+0D0A), ਍ (U+0A0D), 业 (U+4E1A), ᨚ (U+1A1A), 😀 (U+1F600), lone halves.
      static constexpr char16_t kUnits[][2] = {{0x30E1, 0}, {0x0D0A, 0}, {0x0A0D, 0},
                                               {0x4E1A, 0}, {0x1A1A, 0}, {0xD83D, 0xDE00},
                                               {'\r', 0},   {0xD83D, 0}, {0xDE00, 0}};
      const bool half = pick == 7 || pick == 8;
      if (pick >= std::size(kUnits) || (half && random() % 8 != 0)) {
        line += Utf16Bytes(std::u16string(1, static_cast<char16_t>('a' + pick % 26)), bigEndian);
        continue;
      }
      line += Utf16Bytes(std::u16string(kUnits[pick], kUnits[pick][1] != 0 ? 2 : 1), bigEndian);
    }
    memo += line + (random() % 2 == 0 ? lineFeed : crLf);
  }
  if (random() % 8 == 0) {
    size_t at = memo.size() - random() % (memo.size() / 4 + 1);
    if (IsUtf16(saved))
      at -= at % 2;
    memo.insert(at, IsUtf16(saved) ? Utf16Bytes(u"\x1a", bigEndian) : "\x1a");
  }
  return memo;
}

// Random paints, long scrolls and file changes in every encoding; every paint must draw exactly
// the lines that the full reading draws at the memo's place, and move the memo on as it would:
// one line, back to the top after the last, not at all while the file is missing. The memos run
// over several read-ahead windows and mix short lines with long ones, so that the reader's scan
// and its exact line rules take turns.
TEST_F(MemoFileTest, EveryPaintDrawsWhatAFullReadDraws) {
  for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const Saved saved = static_cast<Saved>(seed % 4);
    std::string memo = Mark(saved) + RandomMemo(random, 3000, saved);
    Save(memo);
    Register();
    host_sim::BalloonHost host;  // room for 14 lines
    size_t offset = 0;           // the first line of the next paint: a registration's is the top
    for (int step = 0; step < 400 && !HasFailure(); ++step) {
      const uint32_t action = random() % 12;
      if (action == 0) {  // append
        memo += RandomMemo(random, 1 + random() % 40, saved);
        Save(memo);
      } else if (action == 1) {  // truncate anywhere, mid-line and between CR and LF too
        memo.resize(random() % (memo.size() + 1));
        Save(memo);
      } else if (action == 2 && !memo.empty()) {  // the same size, a new time
        memo[random() % memo.size()] = 'Z';
        Save(memo);
      } else if (action == 3) {  // replaced by rename
        memo = Mark(saved) + RandomMemo(random, 1 + random() % 3000, saved);
        Save(memo, true);
      } else if (action == 4) {  // deleted, and re-created at once or by a later change
        std::filesystem::remove(Memo());
        if (random() % 2 == 0)
          Save(memo);
      }
      const bool exists = std::filesystem::exists(Memo());
      const reference::Memo full = reference::ReadMemo(memo);
      // Where a paint leaves the memo: a line further on, or at the top after its last line.
      const auto next = [&](size_t at) {
        return !exists ? at : at >= full.lines.size() ? 0 : at + 1;
      };
      if (action == 6 && exists) {  // far down the memo, as after a long scroll
        const size_t target = random() % (full.lines.size() + 1);
        int64_t paints = 0;
        for (; offset != target; offset = next(offset))
          ++paints;
        PaintMemoOnly(host, paints);
      }
      for (uint32_t paints = 1 + random() % 6; paints > 0; --paints) {
        Lines wanted;
        if (exists) {
          for (size_t i = offset; i < full.lines.size() && wanted.size() < 14; ++i)
            wanted.push_back(full.lines[i]);
        }
        const Paint paint = PaintOnce(host);
        ASSERT_EQ(paint.lines, wanted) << "step " << step << ", offset " << offset;
        for (TextEncoding encoding : paint.encodings)
          ASSERT_EQ(encoding, full.utf8 ? TextEncoding::kUtf8 : TextEncoding::kCp932);
        offset = next(offset);
      }
    }
    // Where the last paint left the memo shows in one more.
    if (std::filesystem::exists(Memo()) && !HasFailure()) {
      const Lines all = ReferenceLines(memo);
      const Lines wanted(all.begin() + static_cast<ptrdiff_t>(std::min(offset, all.size())),
                         all.begin() + static_cast<ptrdiff_t>(std::min(offset + 14, all.size())));
      EXPECT_EQ(PaintOnce(host).lines, wanted) << "offset " << offset;
    }
  }
  EXPECT_EQ(simulated_windows::OpenFiles(), 0);
}

// The file is opened when it changed or when the lines read ahead run out, never at a paint that
// finds it as it was; and it is never left open.
TEST_F(MemoFileTest, AnUnchangedMemoIsNotOpenedAgain) {
  std::string shortMemo;
  for (int i = 0; i < 20; ++i)
    shortMemo += "line " + std::to_string(i) + "\r\n";
  Save(shortMemo);
  Register();
  host_sim::BalloonHost host;
  for (int paint = 0; paint < 100; ++paint)  // almost five rounds of the memo
    host.Paint();
  EXPECT_EQ(simulated_windows::SharedFileOpens(), 1);

  Save(shortMemo + "one more\n");  // a change: read again once
  for (int paint = 0; paint < 50; ++paint)
    host.Paint();
  EXPECT_EQ(simulated_windows::SharedFileOpens(), 2);

  // 40,000 lines of 24 bytes, 960,000 bytes: one opening per 64 KiB that scrolls by.
  std::string longMemo;
  for (int i = 0; i < 40000; ++i)
    longMemo += "line " + std::string(12, 'x') + std::to_string(100000 + i) + "\n";
  Save(longMemo);
  simulated_windows::SetRecording(false);
  for (int paint = 0; paint < 40000; ++paint)
    host.Paint();
  simulated_windows::SetRecording(true);
  EXPECT_LE(simulated_windows::SharedFileOpens(),
            2 + 1 + static_cast<int64_t>(longMemo.size() / 65000));
  EXPECT_EQ(simulated_windows::OpenFiles(), 0);
}

// Two memo files of the same size and last-write time, in two folders: each registration shows
// the lines of its own file, however alike the two look without being opened.
TEST_F(MemoFileTest, TwoPathsWithFilesOfTheSameSizeAndTimeShowTheirOwnLines) {
  std::filesystem::create_directory(dir() / "other");
  const std::filesystem::path first = Memo();
  const std::filesystem::path other = dir() / "other" / "200212.MEQ";
  WriteFile(first, "first memo\n");
  WriteFile(other, "other memo\n");
  const auto time = std::filesystem::last_write_time(first);
  std::filesystem::last_write_time(other, time);
  ASSERT_EQ(std::filesystem::file_size(first), std::filesystem::file_size(other));
  host_sim::BalloonHost host;
  const struct {
    const char* hostName;
    const char* line;
  } steps[] = {{"200212.MEQ", "first memo"},
               {"other\\200212.MEQ", "other memo"},
               {"200212.MEQ", "first memo"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.hostName);
    ASSERT_EQ(RegistTargetFile(HostPathOf(step.hostName).c_str()), 1);
    const Paint paint = PaintOnce(host);
    ASSERT_EQ(paint.lines.size(), 1u);
    EXPECT_EQ(paint.lines.front(), step.line);
  }
}

// After a change the memo is read again from its top to the current line in one opening,
// however far down that line is, and the paint shows the new text from there.
TEST_F(MemoFileTest, AfterAChangeOneOpeningReadsTheMemoToTheCurrentLine) {
  std::string memo;
  for (int i = 0; i < 40000; ++i)
    memo += "line " + std::to_string(100000 + i) + (i % 3 == 0 ? "\r\n" : "\n");
  Save(memo);
  Register();
  host_sim::BalloonHost host;
  PaintMemoOnly(host, 39990);
  Save("changed\n" + memo);  // one line more at the top: line 39990 is now the old 39989
  const int64_t opens = simulated_windows::SharedFileOpens();
  const Paint paint = PaintOnce(host);
  EXPECT_EQ(simulated_windows::SharedFileOpens(), opens + 1);
  ASSERT_FALSE(paint.lines.empty());
  EXPECT_EQ(paint.lines.front(), "line 139989");
  EXPECT_EQ(paint.lines.size(), 11u);
  EXPECT_EQ(simulated_windows::OpenFiles(), 0);
}

struct CutCharacter {
  const char* name;
  std::string mark;
  bool utf16;
  bool bigEndian;
  std::string character;  // as the file holds it
};

// A character, or a CR LF pair, that the end of a read cuts is read whole: the lines around the
// end of the first 64 KiB are those of the full reading, whether a paint reaches them by moving
// on or after a change.
TEST_F(MemoFileTest, ACharacterThatAReadCutsIsReadWhole) {
  const CutCharacter characters[] = {
      {"a Shift-JIS character", "", false, false, "\x83\x81"},
      {"a CR LF pair", "", false, false, "\r\n"},
      {"a four-byte UTF-8 character", "\xEF\xBB\xBF", false, false, kSmile},
      {"a UTF-16 surrogate pair, little endian", "\xFF\xFE", true, false,
       Utf16Bytes(u"\xD83D\xDE00", false)},
      {"a UTF-16 surrogate pair, big endian", "\xFE\xFF", true, true,
       Utf16Bytes(u"\xD83D\xDE00", true)},
      {"a UTF-16 CR LF pair", "\xFF\xFE", true, false, Utf16Bytes(u"\r\n", false)},
  };
  for (const CutCharacter& c : characters) {
    for (size_t cut = c.utf16 ? 2 : 1; cut < c.character.size(); cut += c.utf16 ? 2 : 1) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << cut << " bytes before the end");
      const auto text = [&](const std::string& ascii) {
        return c.utf16 ? Utf16Bytes(std::u16string(ascii.begin(), ascii.end()), c.bigEndian)
                       : ascii;
      };
      // Lines of 48 characters up to the character, which begins `cut` bytes before 64 KiB.
      std::string memo = c.mark;
      while (memo.size() + text(std::string(48, 'a') + "\r\n").size() < 65536 - cut)
        memo += text(std::string(48, 'a') + "\r\n");
      while (memo.size() < 65536 - cut)
        memo += text("b");
      memo += c.character + text("c\n");
      for (int i = 0; i < 40; ++i)
        memo += text("d" + std::to_string(i) + "\n");
      const Lines all = ReferenceLines(memo);
      const size_t cutLine = (65536 - c.mark.size()) / text(std::string(48, 'a') + "\r\n").size();
      host_sim::BalloonHost host;
      Save(memo);
      for (const bool changed : {false, true}) {
        // From the top, the memo moved on to two lines before the cut, then a paint at each line
        // on; or the same after a save at each of them.
        Register();
        PaintMemoOnly(host, static_cast<int64_t>(cutLine) - 2);
        for (size_t first = cutLine - 2; first <= cutLine + 1; ++first) {
          if (changed)
            Save(memo);
          const Lines wanted(
              all.begin() + static_cast<ptrdiff_t>(first),
              all.begin() + static_cast<ptrdiff_t>(std::min(first + 14, all.size())));
          ASSERT_EQ(PaintOnce(host).lines, wanted)
              << "from line " << first << ", changed " << changed;
        }
      }
    }
  }
}

struct ReadErrorCase {
  const char* name;
  std::string memo;
  int64_t bytesRead;  // before the reads fail
};

std::string NumberedLines(int count) {
  std::string memo;
  for (int i = 0; i < count; ++i)
    memo += "line " + std::to_string(i) + "\r\n";
  return memo;
}

// A read error ends the memo where it happened: the lines read so far are drawn, and the memo
// moves on and comes round to its top as a file of only those bytes would, until the file
// changes.
TEST_F(MemoFileTest, AReadErrorEndsTheMemoAsAShortFileWould) {
  const ReadErrorCase cases[] = {
      {"inside a line", "aaaa\nbbbb\ncccc\n", 12},
      {"at the end of a line", "aaaa\nbbbb\ncccc\n", 10},
      {"between CR and LF", "aa\r\nbb\r\ncc\r\n", 7},
      {"inside a UTF-8 character",
       "\xEF\xBB\xBF\xE3\x81\x82\xE3\x81\x84\n\xE3\x81\x86\xE3\x81\x88\n", 14},
      {"after many lines, more than a paint shows", NumberedLines(400), 3000},
      {"before the first byte", "aaaa\n", 0},
      {"inside a UTF-16 code unit", Le(u"aaaa\nbbbb\n"), 15},
      {"between the halves of a UTF-16 surrogate pair", Be(u"aa\n\xD83D\xDE00\n"), 10},
  };
  for (const ReadErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines whole = ReferenceLines(c.memo);
    const Lines read = ReferenceLines(c.memo.substr(0, static_cast<size_t>(c.bytesRead)));
    ASSERT_NE(read, whole);
    host_sim::BalloonHost host;  // room for 14 lines
    Save(c.memo);
    Register();
    simulated_windows::SetReadableBytes(c.bytesRead);
    // Round the short memo and half round again; the reads work again halfway, but the file
    // has not changed.
    const size_t paints = (read.size() + 1) * 3 / 2 + 1;
    for (size_t paint = 0; paint < paints; ++paint) {
      if (paint == paints / 2)
        simulated_windows::SetReadableBytes(-1);
      const size_t offset = paint % (read.size() + 1);
      const Lines wanted(read.begin() + static_cast<ptrdiff_t>(offset),
                         read.begin() + static_cast<ptrdiff_t>(std::min(offset + 14, read.size())));
      ASSERT_EQ(PaintOnce(host).lines, wanted) << "paint " << paint;
    }
    // Saved again: the whole memo, from where the last paint left it.
    Save(c.memo);
    const size_t offset = paints % (read.size() + 1);
    const Lines wanted(whole.begin() + static_cast<ptrdiff_t>(offset),
                       whole.begin() + static_cast<ptrdiff_t>(std::min(offset + 14, whole.size())));
    EXPECT_EQ(PaintOnce(host).lines, wanted);
    EXPECT_EQ(simulated_windows::OpenFiles(), 0);
  }
}

// A memo that cannot be looked at or opened draws no line at that paint, and one that cannot be
// read is empty until it changes: none of them draws the lines read before, which would show.
TEST_F(MemoFileTest, AFailingCallShowsNoLineOfWhatWasReadBefore) {
  using simulated_windows::PlatformCall;
  const std::string before = NumberedLines(40);
  std::string after;
  for (int line = 0; line < 40; ++line)
    after += "saved again " + std::to_string(line) + "\n";
  const Lines afterLines = ReferenceLines(after);
  const struct {
    const char* what;
    PlatformCall call;
    bool saved;       // the memo saved again before the failing paint
    int emptyPaints;  // the paints without a line, the failing one included
  } cases[] = {
      {"looked at", PlatformCall::QueryFileAttributes, false, 1},
      {"looked at after a save", PlatformCall::QueryFileAttributes, true, 1},
      {"opened after a save", PlatformCall::OpenFileShared, true, 1},
      {"seeked in after a save", PlatformCall::SeekFile, true, 3},
      {"read after a save", PlatformCall::ReadFileBytes, true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_sim::BalloonHost host;  // room for 14 lines
    Save(before);
    Register();
    ASSERT_EQ(PaintOnce(host).lines.front(), ReferenceLines(before)[0]);
    ASSERT_EQ(PaintOnce(host).lines.front(), ReferenceLines(before)[1]);
    if (c.saved)
      Save(after);
    const int64_t failed = simulated_windows::InjectedFailures(c.call);
    ASSERT_TRUE(simulated_windows::FailCall(c.call, 1));
    for (int paint = 0; paint < c.emptyPaints; ++paint)
      EXPECT_EQ(PaintOnce(host).lines, Lines{}) << "paint " << paint;
    EXPECT_EQ(simulated_windows::InjectedFailures(c.call), failed + 1);
    simulated_windows::StopFailingCalls();
    if (c.emptyPaints > 1)
      Save(after);  // the change that ends the empty memo
    const Lines shown = PaintOnce(host).lines;
    ASSERT_FALSE(shown.empty());
    const Lines& memo = c.saved ? afterLines : ReferenceLines(before);
    const auto at = std::find(memo.begin(), memo.end(), shown.front());
    EXPECT_NE(at, memo.end()) << shown.front() << ": a line of the memo as it is now";
  }
}

struct EncodingCase {
  const char* name;
  std::string memo;
  TextEncoding encoding;
  Lines firstLines;  // the first lines of the first paint
};

std::string Ascii(size_t bytes) {
  std::string text;
  while (text.size() < bytes)
    text += text.size() % 100 == 99 ? '\n' : 'a';
  return text;
}

// Text at the start of the file decides, within the first 64 KiB, whatever comes later; a
// UTF-16 mark makes the memo UTF-16, whose lines are drawn as UTF-8.
TEST_F(MemoFileTest, TheStartOfTheFileDecidesTheEncoding) {
  const std::string a99(99, 'a');
  const std::string x(510, 'x');
  const EncodingCase cases[] = {
      {"pure ASCII", "abc\r\ndef", TextEncoding::kCp932, {"abc", "def"}},
      {"UTF-8 without a mark", "\xE3\x81\x82\n", TextEncoding::kUtf8, {"\xE3\x81\x82"}},
      {"the mark is not shown",
       "\xEF\xBB\xBF"
       "abc\n\xEF\xBB\xBF",
       TextEncoding::kUtf8,
       {"abc", "\xEF\xBB\xBF"}},
      {"a mark before bytes that are no UTF-8",
       "\xEF\xBB\xBF\x82\xA0z",
       TextEncoding::kUtf8,
       {"\x82\xA0z"}},
      {"Shift-JIS with half-width katakana",
       "\xB1\xB2\xB3\n",
       TextEncoding::kCp932,
       {"\xB1\xB2\xB3"}},
      {"Shift-JIS kanji and kana",
       "\x83\x81\x83\x82\x92\xa0",
       TextEncoding::kCp932,
       {"\x83\x81\x83\x82\x92\xa0"}},
      {"an overlong form", "\xC0\xAF", TextEncoding::kCp932, {"\xC0\xAF"}},
      {"a surrogate", "\xED\xA0\x80", TextEncoding::kCp932, {"\xED\xA0\x80"}},
      {"a character cut by the end of the file",
       "\xE3\x81\x82\xE3\x81",
       TextEncoding::kCp932,
       {"\xE3\x81\x82\xE3\x81"}},
      {"a character cut by the end of the window",
       Ascii(65534) + "\xE3\x81\x82",
       TextEncoding::kUtf8,
       {a99}},
      {"no UTF-8 after the window",
       Ascii(65000) + "\xE3\x81\x82" + Ascii(1000) + "\x82\xA0",
       TextEncoding::kUtf8,
       {a99}},
      {"non-ASCII only after the window",
       Ascii(65536) + "\xE3\x81\x82",
       TextEncoding::kCp932,
       {a99}},
      {"a 511-byte split inside a UTF-8 character",
       x + "\xE3\x81\x82yz",
       TextEncoding::kUtf8,
       {x, "\xE3\x81\x82yz"}},
      {"a four-byte character cut",
       x.substr(1) + "\xF0\x9F\x98\x80\n",
       TextEncoding::kUtf8,
       {x.substr(1), "\xF0\x9F\x98\x80"}},
      {"a character that fits the 511 bytes",
       x.substr(2) + "\xE3\x81\x82"
                     "b",
       TextEncoding::kUtf8,
       {x.substr(2) + "\xE3\x81\x82", "b"}},
      {"a 511-byte split inside a Shift-JIS character",
       x + "\x82\xA0"
           "b\xE3\x81\x82",
       TextEncoding::kCp932,
       {x + "\x82",
        "\xA0"
        "b\xE3\x81\x82"}},
      // UTF-16, as Notepad saves "Unicode" and "Unicode big endian": drawn as UTF-8.
      {"UTF-16 little endian", Le(u"abc\r\nあい\n"), TextEncoding::kUtf8, {"abc", kA + kI}},
      {"UTF-16 big endian", Be(u"abc\r\nあい\n"), TextEncoding::kUtf8, {"abc", kA + kI}},
      {"UTF-16, a lone CR and CR CR LF", Le(u"a\rb\r\r\nc"), TextEncoding::kUtf8, {"a\rb\r", "c"}},
      {"UTF-16, a last byte that makes no unit",
       Le(u"ab").append("c"),
       TextEncoding::kUtf8,
       {"ab" + kReplacement}},
      {"UTF-16, a high surrogate without its low one",
       Be(u"\xD83Dx\n\xD83D"),
       TextEncoding::kUtf8,
       {kReplacement + "x", kReplacement}},
      {"UTF-16, a low surrogate alone",
       Le(u"\xDE00\xDE00y"),
       TextEncoding::kUtf8,
       {kReplacement + kReplacement + "y"}},
      {"UTF-16, a surrogate pair", Le(u"\xD83D\xDE00!"), TextEncoding::kUtf8, {kSmile + "!"}},
      {"UTF-16, U+001A ends the text", Be(u"a\nb\x1a\nc\n"), TextEncoding::kUtf8, {"a", "b"}},
      {"UTF-16, a Ctrl-Z byte inside a character",
       Le(u"\x4E1A\x1A1A\n"),
       TextEncoding::kUtf8,
       {"\xE4\xB8\x9A\xE1\xA8\x9A"}},
      {"UTF-16, line feed bytes inside characters",
       Le(u"\x0D0A\x0A0D\x0A0A\n"),
       TextEncoding::kUtf8,
       {"\xE0\xB4\x8A\xE0\xA8\x8D\xE0\xA8\x8A"}},
      {"UTF-16, the mark alone", Le(u""), TextEncoding::kUtf8, {}},
      {"UTF-16, 511 bytes of UTF-8 fill a line",
       Le(u"x" + std::u16string(170, u'あ') + u"い"),
       TextEncoding::kUtf8,
       {"x" + Repeated(kA, 170), kI}},
      {"UTF-16, a character that the 511 bytes cut starts the next line",
       Le(std::u16string(170, u'あ') + u"いう"),
       TextEncoding::kUtf8,
       {Repeated(kA, 170), kI + "\xE3\x81\x86"}},
      {"UTF-16, a surrogate pair that the 511 bytes cut",
       Be(std::u16string(508, u'x') + u"\xD83D\xDE00z"),
       TextEncoding::kUtf8,
       {std::string(508, 'x'), kSmile + "z"}},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.name);
    host_sim::BalloonHost host;
    Save(c.memo);
    Register();
    const Paint paint = PaintOnce(host);
    ASSERT_GE(paint.lines.size(), c.firstLines.size());
    EXPECT_EQ(Lines(paint.lines.begin(), paint.lines.begin() + c.firstLines.size()), c.firstLines);
    for (TextEncoding encoding : paint.encodings)
      EXPECT_EQ(encoding, c.encoding);
  }
}

}  // namespace
