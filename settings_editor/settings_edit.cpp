#include "settings_edit.h"

#include <algorithm>
#include <tuple>

namespace settings_editor {

namespace {

using Kind = SettingsLine::Kind;

constexpr size_t kNoLine = static_cast<size_t>(-1);

// One change of the file's bytes: [from, to) becomes `bytes`; an insertion when from == to.
// Splices at one place apply in the order they were made, but new sections at the file's end
// come after the lines added to the file's last section there.
struct Splice {
  size_t from;
  size_t to;
  std::string bytes;
  bool newSection;
  size_t order;
};

class Editor {
 public:
  Editor(std::string_view bytes, const ShiftJisCodec& codec)
      : bytes_(bytes), codec_(codec), layout_(ReadLayout(bytes)), units_(bytes, layout_.encoding) {}

  // Sets the keys that the file has; the others are added section by section, so that two keys
  // of a section the file lacks come under one new section line.
  bool SetKeys(const std::vector<KeyChange>& changes) {
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> additions;
    for (const KeyChange& change : changes) {
      if (change.remove) {
        for (size_t at = 0; at < layout_.lines.size(); ++at) {
          if (IsKeyLine(layout_.lines[at], change.sections, change.key))
            RemoveLine(at);
        }
        continue;
      }
      const size_t keyLine = LastKeyLine(change.sections, change.key);
      if (keyLine != kNoLine) {
        const SettingsLine& line = layout_.lines[keyLine];
        if (!Replace(line.valueBegin, line.valueEnd, change.value))
          return false;
        continue;
      }
      auto group = std::find_if(additions.begin(), additions.end(),
                                [&](const auto& added) { return added.first == change.sections; });
      if (group == additions.end())
        group = additions.insert(additions.end(), {change.sections, {}});
      group->second.push_back(change.key + "=" + change.value);
    }
    for (const auto& [sections, newLines] : additions) {
      if (!AddToSection(sections, newLines))
        return false;
    }
    return true;
  }

  bool ReplaceDaysOff(const std::vector<std::string>& sections,
                      const std::vector<std::string>& wanted) {
    std::vector<size_t> lines;
    std::vector<std::string> present;
    for (size_t at = 0; at < layout_.lines.size(); ++at) {
      const SettingsLine& line = layout_.lines[at];
      std::string text;
      if (IsEntry(line, sections) && Text(line.contentBegin, line.contentEnd, &text)) {
        lines.push_back(at);
        present.push_back(text);
      }
    }
    // The longest run of entries that both lists hold in the same order stays untouched. The
    // entries that begin and end both lists alike are kept at once; the table of common runs
    // covers what lies between them, unless that is too large, when every entry there goes and
    // the new ones take their lines in turn.
    const size_t n = present.size();
    const size_t m = wanted.size();
    size_t first = 0;
    while (first < n && first < m && present[first] == wanted[first])
      ++first;
    size_t lastP = n;
    size_t lastW = m;
    while (lastP > first && lastW > first && present[lastP - 1] == wanted[lastW - 1]) {
      --lastP;
      --lastW;
    }
    const size_t rows = lastP - first + 1;
    const size_t columns = lastW - first + 1;
    constexpr size_t kMostCells = 1 << 20;
    std::vector<uint32_t> common(rows * columns <= kMostCells ? rows * columns : 0, 0);
    const auto runFrom = [&](size_t i, size_t j) -> uint32_t {
      return common.empty() ? 0 : common[(i - first) * columns + (j - first)];
    };
    if (!common.empty()) {
      for (size_t i = lastP; i-- > first;) {
        for (size_t j = lastW; j-- > first;) {
          common[(i - first) * columns + (j - first)] =
              present[i] == wanted[j] ? runFrom(i + 1, j + 1) + 1
                                      : std::max(runFrom(i + 1, j), runFrom(i, j + 1));
        }
      }
    }
    size_t i = 0;
    size_t j = 0;
    size_t lastKept = kNoLine;
    while (i < n || j < m) {
      if (i < n && j < m && present[i] == wanted[j]) {
        lastKept = lines[i];
        ++i;
        ++j;
        continue;
      }
      // A run of entries that go and entries that come: the ones that come take the lines of
      // those that go, in turn; the rest of the lines go, or the rest of the entries follow.
      std::vector<size_t> going;
      std::vector<std::string> coming;
      while (i < lastP || j < lastW) {
        if (i < lastP && j < lastW && present[i] == wanted[j])
          break;
        if (j == lastW || (i < lastP && runFrom(i + 1, j) >= runFrom(i, j + 1)))
          going.push_back(lines[i++]);
        else
          coming.push_back(wanted[j++]);
      }
      const size_t paired = std::min(going.size(), coming.size());
      for (size_t k = 0; k < paired; ++k) {
        const SettingsLine& line = layout_.lines[going[k]];
        if (!Replace(line.contentBegin, line.contentEnd, coming[k]))
          return false;
      }
      for (size_t k = paired; k < going.size(); ++k)
        RemoveLine(going[k]);
      const std::vector<std::string> rest(coming.begin() + static_cast<ptrdiff_t>(paired),
                                          coming.end());
      if (rest.empty())
        continue;
      const size_t after = !going.empty() ? going.back() : lastKept;
      if (after != kNoLine) {
        if (!InsertAfter(after, rest))
          return false;
      } else if (i < n) {
        if (!InsertBefore(lines[i], rest))
          return false;
      } else if (!AddToSection(sections, rest)) {
        return false;
      }
    }
    return true;
  }

  bool LastValue(const std::vector<std::string>& sections, const std::string& key,
                 std::string* value) const {
    const size_t at = LastKeyLine(sections, key);
    return at != kNoLine && Text(layout_.lines[at].valueBegin, layout_.lines[at].valueEnd, value);
  }

  std::vector<std::string> Entries(const std::vector<std::string>& sections) const {
    std::vector<std::string> entries;
    for (const SettingsLine& line : layout_.lines) {
      std::string text;
      if (IsEntry(line, sections) && Text(line.contentBegin, line.contentEnd, &text))
        entries.push_back(text);
    }
    return entries;
  }

  std::string Result() {
    std::sort(splices_.begin(), splices_.end(), [](const Splice& a, const Splice& b) {
      return std::tie(a.from, a.newSection, a.order) < std::tie(b.from, b.newSection, b.order);
    });
    std::string out;
    size_t at = 0;
    for (const Splice& splice : splices_) {
      out.append(bytes_.substr(at, splice.from - at));
      out.append(splice.bytes);
      at = splice.to;
    }
    out.append(bytes_.substr(at));
    return out;
  }

  const std::string& failure() const { return failure_; }

 private:
  static bool IsEntry(const SettingsLine& line, const std::vector<std::string>& sections) {
    return (line.kind == Kind::kKey || line.kind == Kind::kOther) &&
           IsOneOf(line.section, sections);
  }

  bool Text(size_t begin, size_t end, std::string* text) const {
    return UnitsToUtf8(units_, begin, end, layout_.encoding, codec_, text);
  }

  static bool IsKeyLine(const SettingsLine& line, const std::vector<std::string>& sections,
                        const std::string& key) {
    return line.kind == Kind::kKey && line.key == key && IsOneOf(line.section, sections);
  }

  size_t LastKeyLine(const std::vector<std::string>& sections, const std::string& key) const {
    size_t found = kNoLine;
    for (size_t at = 0; at < layout_.lines.size(); ++at) {
      if (IsKeyLine(layout_.lines[at], sections, key))
        found = at;
    }
    return found;
  }

  bool Encode(const std::string& utf8, std::string* bytes) {
    if (Utf8ToEncoding(utf8, layout_.encoding, codec_, bytes))
      return true;
    failure_ = utf8;
    return false;
  }

  void Add(size_t from, size_t to, std::string bytes, bool newSection = false) {
    splices_.push_back(Splice{from, to, std::move(bytes), newSection, splices_.size()});
  }

  bool Replace(size_t begin, size_t end, const std::string& utf8) {
    std::string bytes;
    if (!Encode(utf8, &bytes))
      return false;
    Add(units_.ByteOffset(begin), units_.ByteOffset(end), std::move(bytes));
    return true;
  }

  void RemoveLine(size_t at) {
    const SettingsLine& line = layout_.lines[at];
    Add(units_.ByteOffset(line.begin), units_.ByteOffset(line.next), std::string());
  }

  // New lines after line `at`, or at the file's start (after its mark) when there is none. After
  // a last line without a line end, they come each after a line end of its own, so that the
  // file still ends without one.
  bool InsertAfter(size_t at, const std::vector<std::string>& newLines, bool newSection = false) {
    std::string text;
    const bool openEnd = at != kNoLine && layout_.lines[at].next == layout_.lines[at].end;
    for (const std::string& newLine : newLines)
      text += openEnd ? layout_.lineEnd + newLine : newLine + layout_.lineEnd;
    std::string bytes;
    if (!Encode(text, &bytes))
      return false;
    // After the last whole code unit: a last odd byte of a UTF-16 file stays the last byte.
    const size_t place = at == kNoLine ? units_.ByteOffset(0)
                         : openEnd     ? units_.ByteOffset(units_.size())
                                       : units_.ByteOffset(layout_.lines[at].next);
    Add(place, place, std::move(bytes), newSection);
    return true;
  }

  bool InsertBefore(size_t at, const std::vector<std::string>& newLines) {
    std::string text;
    for (const std::string& newLine : newLines)
      text += newLine + layout_.lineEnd;
    std::string bytes;
    if (!Encode(text, &bytes))
      return false;
    const size_t place = units_.ByteOffset(layout_.lines[at].begin);
    Add(place, place, std::move(bytes));
    return true;
  }

  bool AddToSection(const std::vector<std::string>& sections, std::vector<std::string> newLines) {
    size_t after = kNoLine;
    for (size_t at = 0; at < layout_.lines.size(); ++at) {
      const SettingsLine& line = layout_.lines[at];
      if (line.kind == Kind::kSection && IsOneOf(line.section, sections))
        after = at;  // the last section of the name is the one that counts last
      else if (after != kNoLine && line.kind != Kind::kNothing && IsOneOf(line.section, sections))
        after = at;
    }
    if (after == kNoLine) {
      // A new section at the end, set off from what comes before it by a blank line.
      newLines.insert(newLines.begin(), "[" + sections.front() + "]");
      const bool blankBefore =
          layout_.lines.empty() || layout_.lines.back().begin == layout_.lines.back().end;
      if (!blankBefore)
        newLines.insert(newLines.begin(), std::string());
      return InsertAfter(layout_.lines.empty() ? kNoLine : layout_.lines.size() - 1, newLines,
                         /*newSection=*/true);
    }
    return InsertAfter(after, newLines);
  }

  std::string_view bytes_;
  const ShiftJisCodec& codec_;
  SettingsLayout layout_;
  CodeUnits units_;
  std::vector<Splice> splices_;
  std::string failure_;
};

}  // namespace

bool EditSettings(std::string_view bytes, const SettingsChanges& changes,
                  const ShiftJisCodec& codec, std::string* edited, std::string* failure) {
  Editor editor(bytes, codec);
  bool done = editor.SetKeys(changes.keys);
  if (done && changes.replaceDaysOff)
    done = editor.ReplaceDaysOff(changes.daysOffSections, changes.daysOff);
  if (!done) {
    *failure = editor.failure();
    return false;
  }
  *edited = editor.Result();
  return true;
}

bool LastValueOf(std::string_view bytes, const std::vector<std::string>& sections,
                 const std::string& key, const ShiftJisCodec& codec, std::string* value) {
  return Editor(bytes, codec).LastValue(sections, key, value);
}

std::vector<std::string> DaysOffLines(std::string_view bytes,
                                      const std::vector<std::string>& sections,
                                      const ShiftJisCodec& codec) {
  return Editor(bytes, codec).Entries(sections);
}

}  // namespace settings_editor
