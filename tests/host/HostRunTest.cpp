// The sample host run as the README runs it, with its default script: every
// page of the library's built-in page table is shown with what it holds, a
// top-level page opens in a window of the host's own through the provider,
// and what the user changed is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

using Lines = std::vector<std::string>;

std::string ReadFile(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The line with every run of blanks made one, so that the alignment of the
// columns does not matter.
std::string SingleSpaced(const std::string& line) {
  std::string single;
  for (char c : line)
    if (c != ' ' || single.empty() || single.back() != ' ') single += c;
  return single;
}

// The host's output with its default script, a line each, single-spaced.
Lines RunHost() {
  Lines lines;
  std::istringstream in(kvtest::RunProgram(KVHOST_FILE).output);
  for (std::string line; std::getline(in, line);) lines.push_back(SingleSpaced(line));
  return lines;
}

const Lines& HostOutput() {
  static const Lines lines = RunHost();
  return lines;
}

// The page ids of the built-in page table, one row per page.
std::vector<std::string> BuiltInPageIds() {
  const std::string table = ReadFile(BUILT_IN_PAGES_FILE);
  // A row starts {"<id>", Needs::
  const std::string opening = "{\"", closing = "\", Needs::";
  std::vector<std::string> ids;
  for (std::size_t end = table.find(closing); end != std::string::npos; end = table.find(closing, end + 1)) {
    std::size_t start = table.rfind(opening, end);
    if (start != std::string::npos) ids.push_back(table.substr(start + opening.size(), end - start - opening.size()));
  }
  return ids;
}

// What each page shows of its data after the script's changes.
const std::map<std::string, std::string> kShownData = {
    {"Empty", R"(label "No settings for this category. Please select a subcategory.")"},
    {"Metrics", "combo box [Inches] | Mils | Millimeters"},
    {"Grid", R"(check box [x] "Grid Interval Markings")"},
    {"Nets", R"(edit "0.25")"},
    {"New Object", "| [Middle center] |"},
    {"New Sheet", "combo box A | [B] | C"},
    {"Global Nets", "VDD | VCC"},
    {"Pan and Zoom", R"(radio (o) "VORK Pan and Zoom")"},
    {"Display", R"(check box [x] "Pin Numbers")"},
    {"Color Schemes", "0 | 0xffffff | 8 | 0x808080"},
    {"Font Mappings", "up-down 0 to 100, at 2"},
    {"Objects", "Arc | 0x00ff00 | | Hollow | Solid"},
    {"Run on Startup", R"(list editor "Scripts:")"},
    {"Advanced", "Box Size [in] | 0.1"},
    {"Fixed Functions", "> RESET"},
    {"Borders", "A Landscape | border_a |"},
    {"Central Library", R"(edit "borders.ini")"},
    {"Symbol Libraries", "- demo | demo.lib (0xffffbb)"},
    {"Special Components", "> stdlib:vdd.1"},
    {"Netlist Project", "combo box [Boardwright Layout] | TraceMaker PCB"},
    {"NetNameDelimiter", R"re(radio (o) "Round Brackets "()"")re"},
    {"PartoraDialog", R"(edit "databook.ptc")"},
    {"PCB", R"(check box [x] "&Automatic Schematic Update")"},
};

// The lines a "show" printed under the page's heading.
Lines PageLines(const std::string& pageId) {
  const Lines& output = HostOutput();
  const std::string heading = "(page id \"" + pageId + "\"):";
  for (auto line = output.begin(); line != output.end(); ++line) {
    if (line->size() < heading.size() || line->compare(line->size() - heading.size(), heading.size(), heading) != 0)
      continue;
    auto end = line + 1;
    while (end != output.end() && end->rfind(" ", 0) == 0) ++end;
    return Lines(line + 1, end);
  }
  return {};
}

bool Contains(const Lines& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(HostRun, ShowsEveryBuiltInPageWithItsData) {
  const std::vector<std::string> ids = BuiltInPageIds();
  ASSERT_EQ(ids.size(), kShownData.size()) << "a page of the built-in table has no expected data here";
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    auto expected = kShownData.find(id);
    ASSERT_NE(expected, kShownData.end());
    const Lines lines = PageLines(id);
    ASSERT_FALSE(lines.empty()) << "the default script does not show the page";
    EXPECT_TRUE(Contains(lines, expected->second)) << "expected: " << expected->second;
  }
}

TEST(HostRun, OpensATopLevelPageInAWindowOfItsOwnThroughTheProvider) {
  const Lines& output = HostOutput();
  auto step = std::find(output.begin(), output.end(), "> provider settings TOP");
  ASSERT_NE(step, output.end());
  const Lines window(step + 1, std::find(step + 1, output.end(), "> click ok"));
  EXPECT_TRUE(Contains(window, R"(label "The host's window for TOP")"));
  EXPECT_TRUE(Contains(window, "combo box alu | cpu | io_ring | [top_block]"));
  EXPECT_FALSE(Contains(output, "Cannot create property page dialog"));
}

TEST(HostRun, EveryStepOfTheScriptGoesThroughAndTheChangesAreSaved) {
  const Lines& output = HostOutput();
  EXPECT_FALSE(Contains(output, "(the user could not do that)"));
  for (const char* saved : {R"(<value name="BOXSIZE_HR" text="254000"/>)", R"(<value name="AUTOPAN" text="0"/>)",
                            R"(<field name="COLOR" text="0x00ff00"/>)", R"(<list name="SCREEN">)",
                            "border of ASHEETL1: border_a", "fixed functions: GND, VCC, RESET",
                            "special components of kind 9: stdlib:vcc.1, stdlib:vdd.1",
                            R"re(net name delimiters "()")re"}) {
    EXPECT_TRUE(Contains(output, saved)) << saved;
  }
}

}  // namespace
