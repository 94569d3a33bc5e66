#pragma once
// One configuration file held as a libxml2 tree. The layout:
//
//   <configuration>
//     <key path="Korvane/SETTINGS">
//       <value name="GRID_HR" text="254000" locked="1"/>
//       <list name="MRU_PROJECTS"><item text="a.prj"/></list>
//     </key>
//     <key path="Korvane/OBJECTS/">
//       <element tag="object" name="NET"><field name="COLOR" text="0xff0000"/></element>
//     </key>
//   </configuration>
//
// Texts are attributes so that blanks inside them survive the re-indenting
// done on every write; a text XML cannot carry is escaped (XmlText.h).
#include <kvconfig/KvConfiguration.h>

#include "FileIdentity.h"
#include "XmlKeyIndex.h"

#include <libxml/tree.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvconfig {

class XmlConfiguration final : public IKvConfiguration {
public:
  // Null when the directory is missing or its file is not a configuration.
  static std::unique_ptr<XmlConfiguration> Open(const std::string& directory);
  ~XmlConfiguration() override = default;

  bool WriteElement(const std::string& keyPath, const std::string& tag, const std::string& name,
                    const std::map<std::string, std::string>& fields) override;
  bool WriteList(const std::string& keyPath, const std::string& name, const std::vector<std::string>& values) override;
  bool WriteValue(const std::string& keyPath, const std::string& name, const std::string& value) override;
  bool ReadKeyPaths(std::vector<std::string>& keyPaths) override;
  bool ReadNames(const std::string& keyPath, std::vector<std::string>& names) override;
  bool ReadElement(const std::string& keyPath, const std::string& tag, const std::string& name,
                   std::map<std::string, std::string>& fields, std::map<std::string, bool>& fieldLocks,
                   bool& elementLocked) override;
  bool ReadValues(const std::string& keyPath, const std::string& name, std::vector<std::string>& values,
                  std::vector<char>& locks) override;
  bool RemoveElement(const std::string& keyPath, const std::string& tag, const std::string& name) override;
  bool RemoveValue(const std::string& keyPath, const std::string& name) override;

  // Writes the file when something changed; true when nothing needed writing.
  bool Commit();
  // The file this tree was read from or last written to, as it was then.
  const FileIdentity& Identity() const { return identity_; }
  std::string MappedPath() const;
  static std::string MappedFilePath(const std::string& directory);

private:
  struct DocDeleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
  };
  using DocPtr = std::unique_ptr<xmlDoc, DocDeleter>;

  XmlConfiguration(DocPtr doc, std::string filePath, const FileIdentity& identity);

  xmlNode* FindKey(const std::string& keyPath);
  xmlNode* GetOrAddKey(const std::string& keyPath);
  xmlNode* FindValueOrList(const std::string& keyPath, const std::string& name);
  xmlNode* FindElement(const std::string& keyPath, const std::string& tag, const std::string& name);
  // Puts the entry where an old one was, or at the end of the key.
  void Store(const std::string& keyPath, xmlNode* old, xmlNode* entry);
  void Drop(xmlNode* entry);

  DocPtr doc_;
  std::string filePath_;
  FileIdentity identity_;
  XmlKeyIndex index_;
  bool changed_ = false;
};

}  // namespace kvconfig
