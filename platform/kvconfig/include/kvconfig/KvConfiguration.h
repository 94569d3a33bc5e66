#pragma once
// The host's configuration library: one configuration per configuration
// directory, holding values, lists and elements under key paths such as
// "Korvane/SETTINGS" or "Korvane/OBJECTS/". Each configuration lives in one
// XML file in its directory (kConfigurationFileName); everything in a file
// that no write touches is kept as written.
//
// Lock flags are set by hand in a file ("locked" attribute on a value, a list,
// a list item, an element or a field); readers report them, writers do not
// set them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

inline constexpr const char* kConfigurationFileName = "kvconfig.xml";

class IKvConfiguration {
public:
  // Stores the element with exactly these fields, replacing one of the same
  // tag and name.
  virtual bool WriteElement(const std::string& keyPath, const std::string& tag, const std::string& name,
                            const std::map<std::string, std::string>& fields) = 0;
  // Stores a list, replacing a value or list of the same name.
  virtual bool WriteList(const std::string& keyPath, const std::string& name,
                         const std::vector<std::string>& values) = 0;
  // Stores one text, replacing a value or list of the same name.
  virtual bool WriteValue(const std::string& keyPath, const std::string& name, const std::string& value) = 0;
  // The key paths the configuration holds, in file order.
  virtual bool ReadKeyPaths(std::vector<std::string>& keyPaths) = 0;
  // The names of the values, lists and elements under a key path, in file order.
  virtual bool ReadNames(const std::string& keyPath, std::vector<std::string>& names) = 0;
  // True when the element exists. Only the fields it holds are reported;
  // fieldLocks names every field that carries a lock mark.
  virtual bool ReadElement(const std::string& keyPath, const std::string& tag, const std::string& name,
                           std::map<std::string, std::string>& fields, std::map<std::string, bool>& fieldLocks,
                           bool& elementLocked) = 0;
  // True when a value or list of that name exists: its texts, and one flag
  // per text (1 = locked).
  virtual bool ReadValues(const std::string& keyPath, const std::string& name, std::vector<std::string>& values,
                          std::vector<char>& locks) = 0;
  // Both removals report whether something was removed.
  virtual bool RemoveElement(const std::string& keyPath, const std::string& tag, const std::string& name) = 0;
  virtual bool RemoveValue(const std::string& keyPath, const std::string& name) = 0;

protected:
  // Configurations are given back through the manager, never deleted by users.
  virtual ~IKvConfiguration() = default;
};

class IKvConfigurationManager {
public:
  static IKvConfigurationManager& Instance();

  // The configuration of a directory: null when the directory does not exist
  // or its file cannot be read as a configuration; an empty configuration
  // when the directory has no file yet. The file is read afresh unless it is
  // still the one this manager last read or wrote.
  virtual IKvConfiguration* GetConfiguration(const std::string& directory) = 0;
  // Writes what was changed (to a temporary file renamed over the old one,
  // so a failed write keeps the old content) and frees the configuration.
  // False when the write failed or the pointer is null.
  virtual bool ReleaseConfiguration(IKvConfiguration* configuration) = 0;
  // Which release gave back the configuration this manager keeps for the
  // directory, while its file is still as that release left it: every
  // successful release gets a new number; 0 when none is kept (or it is
  // lent out) or the file changed since. A user who finds the number of its
  // own last release knows that nobody changed the configuration since.
  virtual std::uint64_t KeptRevision(const std::string& directory) = 0;

protected:
  virtual ~IKvConfigurationManager() = default;
};
