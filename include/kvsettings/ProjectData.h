#pragma once
// The host's interface onto the open project. The host owns the object; the
// library reaches it through CProjectConfiguration::project. Operations keep
// the host's order. A top-level argument is one of GetTopLevelNames' names.
// The file and path getters take a flag the pages always pass as true.
#include <kvsettings/Export.h>

#include <string>
#include <vector>

class KVSETTINGS_API IProjectData {
 public:
  using Names = std::vector<std::string>;

  // Non-empty while a project is open.
  virtual std::string GetProjectPath() = 0;
  // Fills `names` with the project's top levels, in project order.
  virtual void GetTopLevelNames(Names& names) = 0;
  virtual std::string GetDesignDatabasePath(bool resolved) = 0;
  // The remote configuration server; empty means none.
  virtual std::string GetServerName() = 0;
  virtual void SetServerName(const std::string& name) = 0;
  virtual std::string GetCentralLibraryPath(bool resolved) = 0;
  virtual void SetCentralLibraryPath(const std::string& path) = 0;
  // The list files the stores load from and save to, as the project names
  // them at the moment of the call; may be empty.
  virtual std::string GetBorderSymbolsFile(bool resolved) = 0;
  virtual std::string GetSpecialComponentsFile(bool resolved) = 0;
  virtual std::string GetBusContentsFile(bool resolved) = 0;
  virtual std::string GetNetNameDelimiters() = 0;
  virtual void SetNetNameDelimiters(const std::string& delimiters) = 0;
  // Empty means the top level has no block.
  virtual std::string GetTopLevelBlock(const std::string& topLevel) = 0;
  virtual void SetTopLevelBlock(const std::string& block, const std::string& topLevel) = 0;
  virtual std::string GetSearchPathScheme(const std::string& topLevel) = 0;
  virtual void SetSearchPathScheme(const std::string& scheme, const std::string& topLevel) = 0;
  // The list getters fill `list` in stored order; the setters keep the order.
  virtual void GetSymbolPartitions(Names& list, const std::string& topLevel) = 0;
  virtual void SetSymbolPartitions(const Names& list, const std::string& topLevel) = 0;
  virtual void GetPdbSearchPath(Names& list, const std::string& topLevel) = 0;
  virtual void SetPdbSearchPath(const Names& list, const std::string& topLevel) = 0;
  // Empty means no layout tool.
  virtual std::string GetLayoutTool() = 0;
  virtual void SetLayoutTool(const std::string& name) = 0;
  // The empty text drops the custom file.
  virtual void SetPcbConfigurationFile(const std::string& path) = 0;
  virtual void SetConstraintsFile(const std::string& path) = 0;
  // True: annotation in that direction is not allowed.
  virtual bool GetNoBackAnnotation(const std::string& topLevel) = 0;
  virtual void SetNoBackAnnotation(bool refused, const std::string& topLevel) = 0;
  virtual bool GetNoForwardAnnotation(const std::string& topLevel) = 0;
  virtual void SetNoForwardAnnotation(bool refused, const std::string& topLevel) = 0;
  // "FE" or "BE"; empty counts as "FE".
  virtual std::string GetConflictResolution(const std::string& topLevel) = 0;
  virtual void SetConflictResolution(const std::string& side, const std::string& topLevel) = 0;
  // A value of the project file; empty when absent.
  virtual std::string GetProjectValue(const std::string& section, const std::string& key) = 0;
  virtual void SetProjectValue(const std::string& section, const std::string& key, const std::string& value) = 0;
  virtual void GetThirdPartitionList(Names& list, const std::string& topLevel) = 0;
  virtual void SetThirdPartitionList(const Names& list, const std::string& topLevel) = 0;
  // Fills `names` with the project's fixed-function names, in project order.
  virtual bool GetFixedFunctions(Names& names) = 0;
  // Replaces the project's fixed-function names; later readers see the new
  // list at once. False when the project did not take it.
  virtual bool SetFixedFunctions(const Names& names) = 0;

 protected:
  ~IProjectData() = default;
};
