// The memo file in everyday use: edited while the balloon shows it, long, and in UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/plugin_fixture.h"
#include "tests/support/recorded_paint.h"

namespace {

using Lines = std::vector<std::string>;
using portable::TextEncoding;

// The memo lines of a file by a plain reading of the rules, from the whole file at once: text
// mode (the text ends at Ctrl-Z, CR LF is one line feed), a line ends after its line feed or
// after 511 bytes, and in UTF-8 before a character that the 512th byte would cut. The line
// feed is not shown.
Lines ReferenceLines(const std::string& file, bool utf8) {
  std::string text;
  for (size_t i = 0; i < file.size() && file[i] != '\x1a'; ++i) {
    if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
      continue;
    text += file[i];
  }
  size_t start = 0;
  if (utf8 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
    start = 3;
  Lines lines;
  while (start < text.size()) {
    const size_t feed = text.find('\n', start);
    size_t end = feed == std::string::npos ? text.size() : feed + 1;
    if (end - start > 511) {
      end = start + 511;
      while (utf8 && end < text.size() && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80)
        --end;
    }
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\n')
      line.pop_back();
    lines.push_back(line);
    start = end;
  }
  return lines;
}

class MemoFileTest : public PluginTest {
 protected:
  std::filesystem::path Memo() const { return dir() / "200212.MEQ"; }

  void Register() { ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1); }

  // Writes the memo as an editor saves it, with a last-write time of its own: the file system's
  // clock may not tick between two saves.
  void Save(const std::string& bytes, bool byRename = false) {
    const std::filesystem::path target = byRename ? dir() / "memo.tmp" : Memo();
    WriteFile(target, bytes);
    saveTime_ += std::chrono::seconds(1);
    std::filesystem::last_write_time(target, saveTime_);
    if (byRename)
      std::filesystem::rename(target, Memo());
  }

  struct Paint {
    Lines lines;
    std::vector<TextEncoding> encodings;
  };
  Paint PaintOnce(portable::BalloonHost& host) {
    portable::ClearOperations();
    host.Paint();
    Paint paint;
    for (const auto& op : portable::Operations()) {
      if (op.kind == portable::OpKind::kDrawText &&
          op.format == (platform::kDtSingleLine | platform::kDtNoPrefix)) {
        paint.lines.push_back(op.text);
        paint.encodings.push_back(op.encoding);
      }
    }
    return paint;
  }

 private:
  std::filesystem::file_time_type saveTime_ =
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
};

// Random memo text: short and long lines, LF and CR LF endings, lone CRs, Japanese in the chosen
// encoding, and now and then a Ctrl-Z.
std::string RandomMemo(std::mt19937& random, size_t lines, bool utf8) {
  const char* const japanese = utf8 ? "\xE3\x83\xA1\xE3\x83\xA2" : "\x83\x81\x83\x82";  // メモ
  std::string memo;
  for (size_t i = 0; i < lines; ++i) {
    const size_t length = random() % 20 == 0 ? 400 + random() % 800 : random() % 60;
    std::string line;
    while (line.size() < length) {
      const uint32_t pick = random() % 30;
      if (pick == 0)
        line += japanese;
      else if (pick == 1)
        line += '\r';
      else
        line += static_cast<char>('a' + pick % 26);
    }
    memo += line + (random() % 2 == 0 ? "\n" : "\r\n");
  }
  if (random() % 8 == 0)
    memo.insert(memo.size() - random() % (memo.size() / 4 + 1), "\x1a");
  return memo;
}

// Random paints, offset jumps and file changes; every paint must draw exactly the lines that
// the full reading draws at that offset, and move the offset as it would.
TEST_F(MemoFileTest, EveryPaintDrawsWhatAFullReadDraws) {
  for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const bool utf8 = seed % 2 == 0;
    std::string memo = (utf8 ? "\xEF\xBB\xBF" : "") + RandomMemo(random, 3000, utf8);
    Save(memo);
    Register();
    portable::BalloonHost host;  // room for 14 lines
    for (int step = 0; step < 400 && !HasFailure(); ++step) {
      const uint32_t action = random() % 12;
      if (action == 0) {  // append
        memo += RandomMemo(random, 1 + random() % 40, utf8);
        Save(memo);
      } else if (action == 1) {  // truncate anywhere, mid-line and between CR and LF too
        memo.resize(random() % (memo.size() + 1));
        Save(memo);
      } else if (action == 2 && !memo.empty()) {  // the same size, a new time
        memo[random() % memo.size()] = 'Z';
        Save(memo);
      } else if (action == 3) {  // replaced by rename
        memo = (utf8 ? "\xEF\xBB\xBF" : "") + RandomMemo(random, 1 + random() % 3000, utf8);
        Save(memo, true);
      } else if (action == 4) {  // deleted, and re-created at once or by a later change
        std::filesystem::remove(Memo());
        if (random() % 2 == 0)
          Save(memo);
      } else if (action == 6) {  // far down the memo, as after a long scroll
        pluginState.memoScrollOffset =
            static_cast<int32_t>(random() % (ReferenceLines(memo, utf8).size() + 20));
      }
      const bool exists = std::filesystem::exists(Memo());
      const Lines all = ReferenceLines(memo, utf8);
      for (uint32_t paints = 1 + random() % 6; paints > 0; --paints) {
        // The first paint after a registration starts at the top.
        const int32_t offset =
            pluginState.firstPaintPending != 0 ? 0 : pluginState.memoScrollOffset;
        Lines wanted;
        if (exists) {
          for (size_t i = static_cast<size_t>(offset); i < all.size() && wanted.size() < 14; ++i)
            wanted.push_back(all[i]);
        }
        const Paint paint = PaintOnce(host);
        ASSERT_EQ(paint.lines, wanted) << "step " << step << ", offset " << offset;
        for (TextEncoding encoding : paint.encodings)
          ASSERT_EQ(encoding, utf8 ? TextEncoding::kUtf8 : TextEncoding::kCp932);
        const int32_t nextOffset = !exists ? offset : wanted.empty() ? 0 : offset + 1;
        ASSERT_EQ(pluginState.memoScrollOffset, nextOffset) << "step " << step;
      }
    }
  }
  EXPECT_EQ(portable::OpenFiles(), 0);
}

// The file is opened when it changed or when the lines read ahead run out, never at a paint that
// finds it as it was; and it is never left open.
TEST_F(MemoFileTest, AnUnchangedMemoIsNotOpenedAgain) {
  std::string shortMemo;
  for (int i = 0; i < 20; ++i)
    shortMemo += "line " + std::to_string(i) + "\r\n";
  Save(shortMemo);
  Register();
  portable::BalloonHost host;
  for (int paint = 0; paint < 100; ++paint)  // almost five rounds of the memo
    host.Paint();
  EXPECT_EQ(portable::SharedFileOpens(), 1);

  Save(shortMemo + "one more\n");  // a change: read again once
  for (int paint = 0; paint < 50; ++paint)
    host.Paint();
  EXPECT_EQ(portable::SharedFileOpens(), 2);

  // 40,000 lines of 24 bytes, 960,000 bytes: one opening per 64 KiB that scrolls by.
  std::string longMemo;
  for (int i = 0; i < 40000; ++i)
    longMemo += "line " + std::string(12, 'x') + std::to_string(100000 + i) + "\n";
  Save(longMemo);
  portable::SetRecording(false);
  for (int paint = 0; paint < 40000; ++paint)
    host.Paint();
  portable::SetRecording(true);
  EXPECT_LE(portable::SharedFileOpens(), 2 + 1 + static_cast<int64_t>(longMemo.size() / 65000));
  EXPECT_EQ(portable::OpenFiles(), 0);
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
  };
  for (const ReadErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool utf8 = c.memo.compare(0, 3, "\xEF\xBB\xBF") == 0;
    const Lines whole = ReferenceLines(c.memo, utf8);
    const Lines read = ReferenceLines(c.memo.substr(0, static_cast<size_t>(c.bytesRead)), utf8);
    ASSERT_NE(read, whole);
    portable::BalloonHost host;  // room for 14 lines
    Save(c.memo);
    Register();
    portable::FailFileReadsAfter(c.bytesRead);
    // Round the short memo and half round again; the reads work again halfway, but the file
    // has not changed.
    const size_t paints = (read.size() + 1) * 3 / 2 + 1;
    for (size_t paint = 0; paint < paints; ++paint) {
      if (paint == paints / 2)
        portable::FailFileReadsAfter(-1);
      const size_t offset = paint % (read.size() + 1);
      const Lines wanted(read.begin() + static_cast<ptrdiff_t>(offset),
                         read.begin() + static_cast<ptrdiff_t>(std::min(offset + 14, read.size())));
      ASSERT_EQ(PaintOnce(host).lines, wanted) << "paint " << paint;
      ASSERT_EQ(pluginState.memoScrollOffset, offset < read.size() ? offset + 1 : 0);
    }
    // Saved again: the whole memo, from where it was.
    Save(c.memo);
    const size_t offset = static_cast<size_t>(pluginState.memoScrollOffset);
    const Lines wanted(whole.begin() + static_cast<ptrdiff_t>(offset),
                       whole.begin() + static_cast<ptrdiff_t>(std::min(offset + 14, whole.size())));
    EXPECT_EQ(PaintOnce(host).lines, wanted);
    EXPECT_EQ(portable::OpenFiles(), 0);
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

// Text at the start of the file decides, within the first 64 KiB, whatever comes later.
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
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.name);
    portable::BalloonHost host;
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
