/*
 * Fills the sample project's data and per-top-level settings. It seeds the global component
 * database and library manager under the project's own paths. It writes or loads three small ini
 * files by bare name. It then points the project context at the member stores. Print summarises
 * the result. The context holds pointers into this object, which is why copying is deleted and why
 * context_ is filled only after every store is set up.
 */
#include "SampleProject.h"

#include <kvpathmap/PathMap.h>
#include <libstore/LibraryStore.h>
#include <qadex/Database.h>

#include <vector>

using kvproject::ProjectData;

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "(none)" : text;
}

}  // namespace

SampleProject::SampleProject(const std::string& projectPath)
    : folder_(projectPath.substr(0, projectPath.find_last_of('/') + 1)), project_(projectPath, {"TOP", "CPU_CORE"}) {
  project_.fixedFunctions = {"GND", "VCC"};
  project_.designDatabasePath = folder_ + "design";
  project_.centralLibraryPath = folder_ + "central.lmc";
  project_.netNameDelimiters = "[]";
  project_.layoutTool = "Boardwright";
  // The file names here match those the stores below save and load, so the project values point at
  // the files this constructor produces.
  project_.projectValues = {{{"DesignInfo", "PinComponents"}, "special.ini"},
                            {{"DesignInfo", "BorderSymbols"}, "borders.ini"},
                            {{"DesignInfo", "Bus_Contents"}, "buses.ini"},
                            {{"DesignInfo", "PropertyDefinitions"}, "%QMB_HOME%\\standard\\netlist.prp"},
                            {{"DesignInfo", "PTCFile"}, "databook.ptc"}};
  // operator[] creates each top-level entry; both names match those given to project_ above.
  ProjectData::TopLevel& top = project_.topLevels["TOP"];
  top.block = "top_block";
  top.searchPathScheme = "(Default)";
  top.symbolPartitions = {"analog", "digital"};
  top.conflictResolution = "FE";
  ProjectData::TopLevel& core = project_.topLevels["CPU_CORE"];
  core.block = "cpu";
  core.searchPathScheme = "{Local to Project}";
  core.noBackAnnotation = true;
  core.symbolPartitions = {"cpu_parts"};
  // The design's blocks in the component database, and the central library's
  // schemes and partitions in the library manager.
  qadex::TheDatabase().designs[project_.designDatabasePath].snapshots["Kvn"].blocks = {"top_block", "cpu", "alu",
                                                                                       "io_ring"};
  // The library is keyed by the same central library path the project holds, so pages that look it
  // up through the project find these schemes and partitions.
  libstore::Library& library = libstore::TheManager().libraries[project_.centralLibraryPath];
  library.schemes = {{"(Default)", 1}, {"Release", 0}};
  // Partition lists are kept under the keys 13 and 7, and the Release scheme picks one partition
  // from each of the same two keys.
  library.partitions[13] = {{"analog", ""}, {"digital", ""}, {"cpu_parts", ""}};
  library.partitions[7] = {{"pdb_std", project_.centralLibraryPath + "/pdb/std"}};
  library.schemePartitions[{"Release", 13}] = {"digital"};
  library.schemePartitions[{"Release", 7}] = {"pdb_std"};

  // One custom sheet size, with its own symbol for the first sheet.
  borderSymbols_.GetSheets() = {{"22x17SHEET", "border_22x17"}, {"22x17SHEET1", "border_22x17_first"}};
  borderSymbols_.GetAttributes() = {{"Company", "Korvane Sample Works"}, {"Revision", "A"}};
  borderSymbols_.SetAttributeLists({{"Revision", {"A", "B", "C"}}});
  // Saved by bare file name, so the file lands relative to the working directory, as do
  // special.ini and buses.ini.
  borderSymbols_.Save("borders.ini");
  specialComponents_.GetSymbols() = {{9, {"stdlib:vcc.1"}}, {10, {"stdlib:gnd.1"}}};
  specialComponents_.Save("special.ini");
  // The bus content is placed under the name "buses.ini" first, so the Load call just after has
  // that entry to read.
  busContents_.Files()["buses.ini"] = {{"DATA", {"D0", "D1", "D2", "D3"}}};
  busContents_.Load("buses.ini");
  // The symbol's name matches the border sheet's symbol, and its attribute names match those of
  // the border store and the property definitions.
  symbolReader_.symbols[{"stdlib", "border_22x17"}] = {{"Company", ""}, {"Revision", "A"}};
  propertyDefinitions_.names = {"Company", "Revision"};
  symbolLibraries_.AddLibrary("demo", "demo.lib", folder_ + "demo.lib", Kvn::ISymbolLibrary::ProjectLibrary);
  // The site's libraries, behind a location of the location map.
  kvpathmap::DefineLocation("SITELIB", folder_ + "lib");
  // The stored path names the SITELIB location defined just above; the third argument gives the
  // folder it resolves to here.
  symbolLibraries_.AddLibrary("stdlib", "$SITELIB\\stdlib", folder_ + "lib/stdlib", Kvn::ISymbolLibrary::ReadOnly);

  // Every pointer refers to a member of this object, so the context stays usable only while this
  // SampleProject lives.
  context_.project = &project_;
  context_.borderSymbols = &borderSymbols_;
  context_.specialComponents = &specialComponents_;
  context_.busContents = &busContents_;
  context_.symbolReader = &symbolReader_;
  context_.symbolLibraries = &symbolLibraries_;
  context_.symbolSource = &symbolSource_;
  context_.propertyDefinitions = &propertyDefinitions_;
  context_.projectFilePath = projectPath;
}

void SampleProject::Print(std::ostream& out) {
  const std::string& library = project_.centralLibraryPath;
  // A path under the project folder is printed relative to it. If folder_ is empty, the prefix
  // test always passes and the full path is printed.
  const bool inFolder = library.compare(0, folder_.size(), folder_) == 0;
  // serverName is not set in the constructor, so it prints whatever ProjectData starts with.
  out << "  central library \"" << (inFolder ? library.substr(folder_.size()) : library) << "\", server \"" << project_.serverName
      << "\", net name delimiters \"" << project_.netNameDelimiters << "\", layout tool \"" << project_.layoutTool
      << "\"\n";
  out << "  fixed functions: " << Joined(project_.fixedFunctions) << '\n';
  for (const auto& [name, top] : project_.topLevels) {
    out << "  top level " << name << ": block \"" << top.block << "\", scheme \"" << top.searchPathScheme
        << "\", conflicts " << top.conflictResolution << ", symbol partitions " << Joined(top.symbolPartitions)
        << ", PDB search path " << Joined(top.pdbSearchPath) << '\n';
  }
  for (const auto& [key, value] : project_.projectValues) {
    out << "  " << key.first << "/" << key.second << " = \"" << value << "\"\n";
  }
  for (const auto& [kind, symbols] : specialComponents_.GetSymbols()) {
    // Kinds with an empty symbol list are left out of the printout.
    if (!symbols.empty()) out << "  special components of kind " << kind << ": " << Joined(symbols) << '\n';
  }
  for (const auto& [sheet, symbol] : borderSymbols_.GetSheets()) out << "  border of " << sheet << ": " << symbol << '\n';
  for (Kvn::ISymbolLibrary* library : symbolLibraries_.GetLibList()) {
    out << "  symbol library " << library->GetName() << ": \"" << library->GetStoredPath() << "\"\n";
  }
}
