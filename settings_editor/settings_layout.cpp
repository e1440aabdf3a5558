/*
 * Cuts a settings file into consecutive lines and notes what each one is and where its parts lie,
 * in code units rather than bytes. ReadLayout makes one pass from start to end and hands each line
 * to ReadLine, along with the current section's name. A section line changes that name for the
 * lines after it, so they must be read in file order.
 */
#include "settings_layout.h"

namespace settings_editor {

namespace {

bool IsSpace(uint32_t unit) {
  return unit == ' ' || unit == '\t';
}

// The units [begin, end) as a lower-case ASCII name; empty when one of them is not ASCII.
std::string LowerAscii(const CodeUnits& units, size_t begin, size_t end) {
  std::string name;
  for (size_t at = begin; at < end; ++at) {
    uint32_t unit = units[at];
    if (unit >= 0x80)
      return std::string();
    if (unit >= 'A' && unit <= 'Z')
      unit = unit - 'A' + 'a';
    name.push_back(static_cast<char>(unit));
  }
  return name;
}

void Trim(const CodeUnits& units, size_t* begin, size_t* end) {
  while (*begin < *end && IsSpace(units[*begin]))
    ++*begin;
  while (*end > *begin && IsSpace(units[*end - 1]))
    --*end;
}

// Gives `end` when nothing is found, which callers test for as "none".
size_t Find(const CodeUnits& units, size_t begin, size_t end, uint32_t wanted) {
  for (size_t at = begin; at < end; ++at) {
    if (units[at] == wanted)
      return at;
  }
  return end;
}

void ReadLine(const CodeUnits& units, std::string* section, SettingsLine* line) {
  // The ';' is looked for first, so that an '=' inside the comment does not make a key.
  size_t end = Find(units, line->begin, line->end, ';');
  const size_t equals = Find(units, line->begin, end, '=');
  size_t valueStart = equals + 1;
  while (valueStart < end && IsSpace(units[valueStart]))
    ++valueStart;
  // In "c=#ff #x" the '#' at 2 begins the value and stays, while the one at 6 ends the text. In
  // "a#b=c" the text ends before the '=', so the line is no key line.
  for (size_t at = line->begin; at < end; ++at) {
    if (units[at] == '#' && (equals == end || at != valueStart)) {
      end = at;
      break;
    }
  }
  size_t begin = line->begin;
  // In "month=  ;x" this draws `end` back to 6, so the empty value lies right after the '=' and a
  // new one goes in before the spaces.
  Trim(units, &begin, &end);
  line->contentBegin = begin;
  line->contentEnd = end;
  if (begin == end) {
    line->kind = SettingsLine::Kind::kNothing;
  } else if (units[begin] == '[') {
    line->kind = SettingsLine::Kind::kSection;
    // Text after the ']', or no ']' at all, clears the section's name, so the lines that follow do
    // not fall to the section before.
    const size_t close = Find(units, begin + 1, end, ']');
    size_t nameBegin = begin + 1;
    size_t nameEnd = close;
    Trim(units, &nameBegin, &nameEnd);
    *section = close + 1 == end ? LowerAscii(units, nameBegin, nameEnd) : std::string();
  } else if (equals < end) {
    line->kind = SettingsLine::Kind::kKey;
    size_t keyEnd = equals;
    size_t keyBegin = begin;
    Trim(units, &keyBegin, &keyEnd);
    line->key = LowerAscii(units, keyBegin, keyEnd);
    line->valueBegin = equals + 1;
    line->valueEnd = end;
    Trim(units, &line->valueBegin, &line->valueEnd);
    if (line->valueBegin == line->valueEnd)
      line->valueBegin = line->valueEnd = equals + 1;
  } else {
    line->kind = SettingsLine::Kind::kOther;
  }
  line->section = *section;
}

}  // namespace

// An exact comparison: lines without a known section match only if `names` holds an empty string.
bool IsOneOf(const std::string& name, const std::vector<std::string>& names) {
  for (const std::string& candidate : names) {
    if (candidate == name)
      return true;
  }
  return false;
}

SettingsLayout ReadLayout(std::string_view bytes) {
  SettingsLayout layout;
  layout.encoding = DetectEncoding(bytes);
  const CodeUnits units(bytes, layout.encoding);
  bool lineEndSeen = false;
  std::string section;
  for (size_t begin = 0; begin < units.size();) {
    SettingsLine line;
    line.begin = begin;
    line.end = begin;
    while (line.end < units.size() && units[line.end] != '\r' && units[line.end] != '\n')
      ++line.end;
    line.next = line.end;
    // CR and LF are each taken at most once, so CR LF is one line end but LF LF leaves a blank
    // line. Each round passes at least one unit, so the loop ends.
    if (line.next < units.size() && units[line.next] == '\r')
      ++line.next;
    if (line.next < units.size() && units[line.next] == '\n')
      ++line.next;
    // A last line without a line end has next == end and must not set the style.
    if (!lineEndSeen && line.next > line.end) {
      lineEndSeen = true;
      layout.lineEnd = line.next - line.end == 2 ? "\r\n" : units[line.end] == '\r' ? "\r" : "\n";
    }
    ReadLine(units, &section, &line);
    layout.lines.push_back(line);
    begin = line.next;
  }
  return layout;
}

}  // namespace settings_editor
