// The README and the documents under docs/ link to files of the repository and to each other's
// headings; a file or a section that moves must take its links along. Every relative link must
// reach a file, and a link to a heading (#name) a heading of that name, as GitHub names them.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "markdown_file.h"

namespace {

namespace fs = std::filesystem;

// The documents' text outside fenced code blocks.
std::vector<std::string> Prose(const fs::path& document) {
  std::vector<std::string> prose;
  bool inCode = false;
  for (const std::string& line : ReadLines(document)) {
    if (line.rfind("```", 0) == 0)
      inCode = !inCode;
    else if (!inCode)
      prose.push_back(line);
  }
  return prose;
}

// GitHub's anchor of a heading: lower case, punctuation left out, spaces as '-'; letters of other
// scripts stay as they are.
std::string AnchorOf(const std::string& title) {
  std::string anchor;
  for (const char c : title) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || std::isalnum(byte) || c == '-' || c == '_')
      anchor += static_cast<char>(byte < 0x80 ? std::tolower(byte) : byte);
    else if (c == ' ')
      anchor += '-';
  }
  return anchor;
}

std::set<std::string> AnchorsOf(const fs::path& document) {
  std::set<std::string> anchors;
  for (const std::string& line : Prose(document)) {
    const size_t hashes = line.find_first_not_of('#');
    if (hashes > 0 && hashes != std::string::npos && line[hashes] == ' ')
      anchors.insert(AnchorOf(line.substr(hashes + 1)));
  }
  return anchors;
}

std::vector<fs::path> Documents() {
  std::vector<fs::path> documents = {SourceDir() / "README.md"};
  for (const fs::directory_entry& entry : fs::directory_iterator(SourceDir() / "docs")) {
    if (entry.path().extension() == ".md")
      documents.push_back(entry.path());
  }
  return documents;
}

TEST(DocumentLinks, EveryRelativeLinkReachesItsFileAndHeading) {
  const std::regex link(R"(\]\(([^)\s]+)\))");
  int links = 0;
  for (const fs::path& document : Documents()) {
    for (const std::string& line : Prose(document)) {
      for (auto match = std::sregex_iterator(line.begin(), line.end(), link);
           match != std::sregex_iterator(); ++match) {
        const std::string target = (*match)[1];
        if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0)
          continue;
        ++links;
        const size_t hash = target.find('#');
        const std::string file = target.substr(0, hash);
        const fs::path linked = file.empty() ? document : document.parent_path() / file;
        if (!fs::exists(linked)) {
          ADD_FAILURE() << document << " links to " << target << ", which does not exist";
          continue;
        }
        if (hash != std::string::npos && linked.extension() == ".md") {
          EXPECT_EQ(AnchorsOf(linked).count(target.substr(hash + 1)), 1u)
              << document << " links to " << target << ", a heading " << linked << " lacks";
        }
      }
    }
  }
  EXPECT_GT(links, 0) << "no relative link found in the documents: the link pattern misses them";
}

}  // namespace
