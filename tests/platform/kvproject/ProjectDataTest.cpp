/*
 * Checks kvproject::ProjectData, an IProjectData that keeps everything in memory: plain texts,
 * texts, lists and flags for each top level, project values under a section and key, and fixed
 * functions. It is built from a project path and, optionally, the names of its top levels. The
 * tests also read and set its public fields (topLevels, fixedFunctions, refuseFixedFunctions,
 * fixedFunctionWrites) to check state the interface does not show.
 */
#include <gtest/gtest.h>
#include <kvproject/ProjectData.h>

#include <functional>
#include <string>

namespace {

using Names = IProjectData::Names;

// Each text value through its setter and back through its getter, the
// per-top-level ones kept apart per top level.
TEST(ProjectDataTest, ReadsBackEveryStoredText) {
  // A case pairs a setter with its getter, so one loop can check each text starting empty, being
  // stored and being cleared.
  struct Case {
    const char* what;
    std::function<void(IProjectData&, const std::string&)> set;
    std::function<std::string(IProjectData&)> get;
  };
  const Case cases[] = {
      {"server", [](IProjectData& p, const std::string& v) { p.SetServerName(v); },
       [](IProjectData& p) { return p.GetServerName(); }},
      {"central library", [](IProjectData& p, const std::string& v) { p.SetCentralLibraryPath(v); },
       [](IProjectData& p) { return p.GetCentralLibraryPath(true); }},
      {"delimiters", [](IProjectData& p, const std::string& v) { p.SetNetNameDelimiters(v); },
       [](IProjectData& p) { return p.GetNetNameDelimiters(); }},
      {"layout tool", [](IProjectData& p, const std::string& v) { p.SetLayoutTool(v); },
       [](IProjectData& p) { return p.GetLayoutTool(); }},
      {"block", [](IProjectData& p, const std::string& v) { p.SetTopLevelBlock(v, "TOP"); },
       [](IProjectData& p) { return p.GetTopLevelBlock("TOP"); }},
      {"scheme", [](IProjectData& p, const std::string& v) { p.SetSearchPathScheme(v, "TOP"); },
       [](IProjectData& p) { return p.GetSearchPathScheme("TOP"); }},
      {"conflict resolution", [](IProjectData& p, const std::string& v) { p.SetConflictResolution(v, "TOP"); },
       [](IProjectData& p) { return p.GetConflictResolution("TOP"); }},
      {"project value", [](IProjectData& p, const std::string& v) { p.SetProjectValue("DesignInfo", "CnsFileName", v); },
       [](IProjectData& p) { return p.GetProjectValue("DesignInfo", "CnsFileName"); }},
  };
  for (const Case& c : cases) {
    // A fresh project for each case keeps one case's stored text from leaking into the next.
    kvproject::ProjectData project("C:\\Designs\\demo.prj", {"TOP", "SUB"});
    EXPECT_EQ(c.get(project), "") << c.what;
    c.set(project, "stored text");
    EXPECT_EQ(c.get(project), "stored text") << c.what;
    // Clearing a value is just setting it to the empty text.
    c.set(project, "");
    EXPECT_EQ(c.get(project), "") << c.what;
  }
}

// Lists keep the order given, so {"z", "a", "m"} comes back unsorted. Each top level keeps its own
// lists and flags, and one left unset reads as empty or false.
TEST(ProjectDataTest, KeepsListsAndFlagsPerTopLevelInTheirOrder) {
  kvproject::ProjectData project("C:\\Designs\\demo.prj", {"TOP", "SUB"});
  project.SetSymbolPartitions({"z", "a", "m"}, "TOP");
  project.SetPdbSearchPath({"p2", "p1"}, "SUB");
  project.SetThirdPartitionList({"t"}, "TOP");
  project.SetNoBackAnnotation(true, "SUB");
  project.SetNoForwardAnnotation(true, "TOP");

  // The "stale" entry must be gone afterwards, so list getters replace the vector.
  Names list{"stale"};
  project.GetSymbolPartitions(list, "TOP");
  EXPECT_EQ(list, (Names{"z", "a", "m"}));
  project.GetSymbolPartitions(list, "SUB");
  EXPECT_TRUE(list.empty());
  project.GetPdbSearchPath(list, "SUB");
  EXPECT_EQ(list, (Names{"p2", "p1"}));
  project.GetThirdPartitionList(list, "TOP");
  EXPECT_EQ(list, (Names{"t"}));
  EXPECT_TRUE(project.GetNoBackAnnotation("SUB"));
  EXPECT_FALSE(project.GetNoBackAnnotation("TOP"));
  EXPECT_TRUE(project.GetNoForwardAnnotation("TOP"));
  EXPECT_FALSE(project.GetNoForwardAnnotation("SUB"));
  // Reading a top level never stored adds nothing.
  project.GetTopLevelBlock("OTHER");
  EXPECT_EQ(project.topLevels.count("OTHER"), 0u);
  project.GetTopLevelNames(list);
  EXPECT_EQ(list, (Names{"TOP", "SUB"}));
}

// The file getters read the DesignInfo values BorderSymbols, PinComponents and Bus_Contents.
// SetPcbConfigurationFile and SetConstraintsFile write PcbCfgFileName and CnsFileName, and an
// empty text clears them.
TEST(ProjectDataTest, StoreFilesAreTheProjectValuesTheyAreNamedBy) {
  kvproject::ProjectData project("C:\\Designs\\demo.prj");
  project.SetProjectValue("DesignInfo", "BorderSymbols", "borders.ini");
  project.SetProjectValue("DesignInfo", "PinComponents", "pins.ini");
  project.SetProjectValue("DesignInfo", "Bus_Contents", "bus.ini");
  EXPECT_EQ(project.GetBorderSymbolsFile(true), "borders.ini");
  EXPECT_EQ(project.GetSpecialComponentsFile(true), "pins.ini");
  EXPECT_EQ(project.GetBusContentsFile(true), "bus.ini");

  project.SetPcbConfigurationFile("board.cfg");
  project.SetConstraintsFile("rules.cns");
  EXPECT_EQ(project.GetProjectValue("DesignInfo", "PcbCfgFileName"), "board.cfg");
  project.SetPcbConfigurationFile("");
  project.SetConstraintsFile("");
  EXPECT_EQ(project.GetProjectValue("DesignInfo", "PcbCfgFileName"), "");
  EXPECT_EQ(project.GetProjectValue("DesignInfo", "CnsFileName"), "");
}

// Once refusing, SetFixedFunctions answers false and keeps the stored list. The count of 2 shows
// that the refused attempt is counted as a write too.
TEST(ProjectDataTest, ARefusingProjectKeepsItsFixedFunctions) {
  kvproject::ProjectData project("C:\\Designs\\demo.prj");
  project.fixedFunctions = {"GND"};
  EXPECT_TRUE(project.SetFixedFunctions({"GND", "VCC"}));
  project.refuseFixedFunctions = true;
  EXPECT_FALSE(project.SetFixedFunctions({}));
  Names names;
  EXPECT_TRUE(project.GetFixedFunctions(names));
  EXPECT_EQ(names, (Names{"GND", "VCC"}));
  EXPECT_EQ(project.fixedFunctionWrites, 2);
}

}  // namespace
