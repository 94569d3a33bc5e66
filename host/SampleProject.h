#pragma once
// The sample host's open project: its data and stores, preloaded with a few
// values so the project pages show something, and the project context that
// points at them. It lives while the host runs.
#include <kvproject/BorderSymbolsStore.h>
#include <kvproject/BusContentsStore.h>
#include <kvproject/ProjectData.h>
#include <kvproject/PropertyDefinitions.h>
#include <kvproject/ComponentKindsStore.h>
#include <kvproject/SymbolAttributeReader.h>
#include <kvproject/SymbolLibs.h>
#include <kvproject/SymbolSource.h>
#include <kvsettings/ProjectConfiguration.h>

#include <ostream>
#include <string>

class SampleProject {
 public:
  explicit SampleProject(const std::string& projectPath);
  SampleProject(const SampleProject&) = delete;
  SampleProject& operator=(const SampleProject&) = delete;

  kvsettings::CProjectConfiguration& Context() { return context_; }
  // What the project and its stores hold now, one item a line.
  void Print(std::ostream& out);

 private:
  std::string folder_;  // the project file's folder, left out of the paths printed
  kvproject::ProjectData project_;
  kvproject::BorderSymbolsStore borderSymbols_;
  kvproject::SpecialComponentsStore specialComponents_;
  kvproject::BusContentsStore busContents_;
  kvproject::SymbolAttributeReader symbolReader_;
  kvproject::PropertyDefinitions propertyDefinitions_;
  kvproject::SymbolSource symbolSource_;
  NProjectTools::CSymbolLibs symbolLibraries_;
  kvsettings::CProjectConfiguration context_;
};
