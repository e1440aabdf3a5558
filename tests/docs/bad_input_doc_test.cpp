// docs/bad-input.md tells its readers what a failing system call does, in a table whose last
// column names the fault sweep's outcomes in backticks. That column and the sweep's table of
// documented outcomes must name the same outcomes: an outcome the sweep accepts is one a reader
// can look up, and an outcome the document promises is one the sweep holds the DLL to.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "documented_outcomes.h"
#include "markdown_file.h"

namespace {

constexpr char kSystemCallSection[] = "## When a system call fails";
constexpr char kOutcomeColumn[] = "outcome in the sweep";
// The outcome cell of a row whose failure the sweep does not tell apart from no failure.
constexpr char kNoOutcome[] = "—";

struct OutcomeColumn {
  std::set<std::string> outcomes;
  std::vector<std::string> faults;  // rows that do not follow the format
  int rows = 0;
};

// The backticked outcomes of one cell: "`a`, `b`", or kNoOutcome.
void TakeOutcomes(const std::string& cell, const std::string& line, OutcomeColumn& column) {
  if (cell == kNoOutcome)
    return;
  std::string rest;  // the cell without its backticked spans
  size_t at = 0;
  while (at < cell.size()) {
    const size_t open = cell.find('`', at);
    if (open == std::string::npos) {
      rest += cell.substr(at);
      break;
    }
    const size_t close = cell.find('`', open + 1);
    if (close == std::string::npos) {
      column.faults.push_back("an unclosed backtick: " + line);
      return;
    }
    rest += cell.substr(at, open - at);
    column.outcomes.insert(cell.substr(open + 1, close - open - 1));
    at = close + 1;
  }
  if (rest.find_first_not_of(", ") != std::string::npos || rest.size() == cell.size())
    column.faults.push_back("an outcome cell that is neither backticked outcomes nor " +
                            std::string(kNoOutcome) + ": " + line);
}

OutcomeColumn ReadOutcomeColumn(const std::vector<std::string>& section) {
  OutcomeColumn column;
  size_t columns = 0;
  bool header = true;
  for (const std::string& line : section) {
    const std::vector<std::string> cells = TableCells(line);
    if (cells.empty())
      continue;
    if (header) {
      if (cells.back() != kOutcomeColumn)
        column.faults.push_back("a table whose last column is not \"" +
                                std::string(kOutcomeColumn) + "\": " + line);
      columns = cells.size();
      header = false;
      continue;
    }
    if (IsDelimiterRow(cells))
      continue;
    ++column.rows;
    if (cells.size() != columns) {
      column.faults.push_back("a row of " + std::to_string(cells.size()) + " cells, not " +
                              std::to_string(columns) + ": " + line);
      continue;
    }
    TakeOutcomes(cells.back(), line, column);
  }
  return column;
}

std::set<std::string> SweepOutcomes() {
  std::set<std::string> outcomes;
  for (const Documented& group : kDocumentedOutcomes)
    outcomes.insert(group.outcomes.begin(), group.outcomes.end());
  return outcomes;
}

TEST(BadInputDoc, NamesTheOutcomesOfTheFaultSweep) {
  const auto path = SourceDir() / "docs" / "bad-input.md";
  const std::vector<std::string> section = Section(ReadLines(path), kSystemCallSection);
  ASSERT_FALSE(section.empty()) << path << " has no section \"" << kSystemCallSection << "\"";
  const OutcomeColumn column = ReadOutcomeColumn(section);
  for (const std::string& fault : column.faults)
    ADD_FAILURE() << path << ": " << fault;
  EXPECT_GT(column.rows, 0) << path << ": no table in \"" << kSystemCallSection << "\"";

  const std::set<std::string> sweep = SweepOutcomes();
  for (const std::string& outcome : sweep) {
    EXPECT_EQ(column.outcomes.count(outcome), 1u)
        << "the sweep's outcome \"" << outcome << "\" is in no row of " << path;
  }
  for (const std::string& outcome : column.outcomes) {
    EXPECT_EQ(sweep.count(outcome), 1u)
        << path << " names \"" << outcome << "\", which is not in kDocumentedOutcomes";
  }
}

}  // namespace
