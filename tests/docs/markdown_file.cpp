#include "markdown_file.h"

#include <fstream>

std::filesystem::path SourceDir() {
  return MEQ_SOURCE_DIR;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

namespace {

// The number of '#' of a heading line ("## Title"), 0 for any other line.
size_t HeadingLevel(const std::string& line) {
  const size_t level = line.find_first_not_of('#');
  return level != std::string::npos && level > 0 && line[level] == ' ' ? level : 0;
}

}  // namespace

std::vector<std::string> Section(const std::vector<std::string>& lines,
                                 const std::string& heading) {
  std::vector<std::string> section;
  size_t at = 0;
  while (at < lines.size() && lines[at] != heading)
    ++at;
  if (at == lines.size())
    return section;
  const size_t level = HeadingLevel(heading);
  for (++at; at < lines.size(); ++at) {
    const size_t next = HeadingLevel(lines[at]);
    if (next > 0 && next <= level)
      break;
    section.push_back(lines[at]);
  }
  return section;
}

std::vector<std::string> TableCells(const std::string& line) {
  std::vector<std::string> cells;
  if (line.size() < 2 || line.front() != '|' || line.back() != '|')
    return cells;
  size_t start = 1;
  for (size_t bar = line.find('|', start); bar != std::string::npos; bar = line.find('|', start)) {
    std::string cell = line.substr(start, bar - start);
    const size_t first = cell.find_first_not_of(' ');
    cells.push_back(first == std::string::npos
                        ? ""
                        : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    start = bar + 1;
  }
  return cells;
}

bool IsDelimiterRow(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    if (cell.empty() || cell.find_first_not_of(":-") != std::string::npos)
      return false;
  }
  return !cells.empty();
}
