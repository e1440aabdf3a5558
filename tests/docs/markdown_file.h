// A Markdown document of the repository, read as lines, and the parts of it that the document
// tests look at: its sections and the cells of its table rows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The repository's folder, as the build saw it.
std::filesystem::path SourceDir();

// The document's lines, without their line ends; empty when it cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& path);

// The lines after the heading line `heading` up to the next heading of the same or a higher
// level; empty when there is no such heading.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& heading);

// The cells of a table row "| a | b |", each without the spaces around it; empty for a line
// that is no table row.
std::vector<std::string> TableCells(const std::string& line);

// Whether the row is a table's line under its header, "|---|---|".
bool IsDelimiterRow(const std::vector<std::string>& cells);
