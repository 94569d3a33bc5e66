/*
 * Stores everything in plain public members. Per-top-level settings sit in a map keyed by
 * top-level name, and free-form values sit in a map keyed by section and key. Setters for a top
 * level create its entry on first use, while getters go through Read, which answers an empty
 * TopLevel for an unknown name and adds nothing. The list-file getters and the PCB configuration
 * and constraints setters all use the "DesignInfo" section of the project values, so they share
 * the map that GetProjectValue and SetProjectValue use.
 */
#pragma once
// An open project kept in memory: every getter reads back what the matching
// setter (or a test, or the sample host, through the public members) stored.
// The list files the stores use are the project values "DesignInfo" /
// "BorderSymbols", "PinComponents" and "Bus_Contents", so a page that stores
// a new file name makes the next getter name it. A project can refuse its
// fixed functions, as a host's failed write does.
#include <kvsettings/ProjectData.h>

#include <map>
#include <string>
#include <utility>

namespace kvproject {

class ProjectData : public IProjectData {
 public:
  // What the project keeps per top level.
  struct TopLevel {
    // Each field starts empty or false, which is also what Read answers for a top level never
    // stored.
    std::string block;
    std::string searchPathScheme;
    Names symbolPartitions;
    Names pdbSearchPath;
    Names thirdPartitionList;
    bool noBackAnnotation = false;
    bool noForwardAnnotation = false;
    std::string conflictResolution;
  };

  // Both arguments are optional; a default-made project has no path and no top levels.
  explicit ProjectData(std::string projectPath = {}, Names topLevelNames = {})
      : projectPath(std::move(projectPath)), topLevelNames(std::move(topLevelNames)) {}

  std::string GetProjectPath() override { return projectPath; }
  // Copies the whole list into the caller's vector, replacing what it held.
  void GetTopLevelNames(Names& names) override { names = topLevelNames; }
  // The flag argument is ignored, and the stored path is answered as is; GetCentralLibraryPath
  // does the same.
  std::string GetDesignDatabasePath(bool) override { return designDatabasePath; }
  std::string GetServerName() override { return serverName; }
  void SetServerName(const std::string& name) override { serverName = name; }
  std::string GetCentralLibraryPath(bool) override { return centralLibraryPath; }
  void SetCentralLibraryPath(const std::string& path) override { centralLibraryPath = path; }
  // Empty until a "BorderSymbols" value is stored in "DesignInfo", through SetProjectValue or the
  // public map.
  std::string GetBorderSymbolsFile(bool) override { return DesignInfo("BorderSymbols"); }
  std::string GetSpecialComponentsFile(bool) override { return DesignInfo("PinComponents"); }
  std::string GetBusContentsFile(bool) override { return DesignInfo("Bus_Contents"); }
  std::string GetNetNameDelimiters() override { return netNameDelimiters; }
  void SetNetNameDelimiters(const std::string& delimiters) override { netNameDelimiters = delimiters; }
  std::string GetTopLevelBlock(const std::string& topLevel) override { return Read(topLevel).block; }
  void SetTopLevelBlock(const std::string& block, const std::string& topLevel) override {
    // operator[] adds the top level if it is new, so a later Read finds it.
    topLevels[topLevel].block = block;
  }
  std::string GetSearchPathScheme(const std::string& topLevel) override { return Read(topLevel).searchPathScheme; }
  void SetSearchPathScheme(const std::string& scheme, const std::string& topLevel) override {
    topLevels[topLevel].searchPathScheme = scheme;
  }
  void GetSymbolPartitions(Names& list, const std::string& topLevel) override {
    list = Read(topLevel).symbolPartitions;
  }
  void SetSymbolPartitions(const Names& list, const std::string& topLevel) override {
    topLevels[topLevel].symbolPartitions = list;
  }
  void GetPdbSearchPath(Names& list, const std::string& topLevel) override { list = Read(topLevel).pdbSearchPath; }
  void SetPdbSearchPath(const Names& list, const std::string& topLevel) override {
    topLevels[topLevel].pdbSearchPath = list;
  }
  std::string GetLayoutTool() override { return layoutTool; }
  void SetLayoutTool(const std::string& name) override { layoutTool = name; }
  // Stored under "DesignInfo", so GetProjectValue("DesignInfo", "PcbCfgFileName") reads it back.
  void SetPcbConfigurationFile(const std::string& path) override { SetProjectValue("DesignInfo", "PcbCfgFileName", path); }
  void SetConstraintsFile(const std::string& path) override { SetProjectValue("DesignInfo", "CnsFileName", path); }
  bool GetNoBackAnnotation(const std::string& topLevel) override { return Read(topLevel).noBackAnnotation; }
  void SetNoBackAnnotation(bool refused, const std::string& topLevel) override {
    topLevels[topLevel].noBackAnnotation = refused;
  }
  bool GetNoForwardAnnotation(const std::string& topLevel) override { return Read(topLevel).noForwardAnnotation; }
  void SetNoForwardAnnotation(bool refused, const std::string& topLevel) override {
    topLevels[topLevel].noForwardAnnotation = refused;
  }
  std::string GetConflictResolution(const std::string& topLevel) override { return Read(topLevel).conflictResolution; }
  void SetConflictResolution(const std::string& side, const std::string& topLevel) override {
    topLevels[topLevel].conflictResolution = side;
  }
  std::string GetProjectValue(const std::string& section, const std::string& key) override;
  void SetProjectValue(const std::string& section, const std::string& key, const std::string& value) override {
    // A second write with the same section and key replaces the value.
    projectValues[{section, key}] = value;
  }
  void GetThirdPartitionList(Names& list, const std::string& topLevel) override {
    list = Read(topLevel).thirdPartitionList;
  }
  void SetThirdPartitionList(const Names& list, const std::string& topLevel) override {
    topLevels[topLevel].thirdPartitionList = list;
  }
  bool GetFixedFunctions(Names& names) override {
    names = fixedFunctions;
    // Reading never fails, even while refuseFixedFunctions is set.
    return true;
  }
  bool SetFixedFunctions(const Names& names) override;

  std::string projectPath;
  // GetTopLevelNames answers this list, and no setter changes it, so topLevels may hold names that
  // are not listed here.
  Names topLevelNames;
  std::string designDatabasePath;
  std::string serverName;
  std::string centralLibraryPath;
  std::string netNameDelimiters;
  std::string layoutTool;
  // Keyed by exact top-level name, so "Top" and "top" are separate entries.
  std::map<std::string, TopLevel> topLevels;
  std::map<std::pair<std::string, std::string>, std::string> projectValues;  // (section, key) -> value
  Names fixedFunctions;
  bool refuseFixedFunctions = false;  // SetFixedFunctions answers false and keeps the list
  // Counts every SetFixedFunctions call, including refused ones.
  int fixedFunctionWrites = 0;

 private:
  // A top level never stored reads as empty, without being added.
  const TopLevel& Read(const std::string& topLevel) const;
  // Shared by the three list-file getters.
  std::string DesignInfo(const std::string& key) { return GetProjectValue("DesignInfo", key); }
};

}  // namespace kvproject
