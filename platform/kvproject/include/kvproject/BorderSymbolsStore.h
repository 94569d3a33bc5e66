#pragma once
// The border-symbols store kept in memory. A test or the host preloads it
// through the maps and the files it holds (StoreFiles).
#include <kvproject/StoreFiles.h>
#include <kvsettings/BorderSymbolsStore.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kvproject {

class BorderSymbolsStore : public IBorderSymbolsStore {
 public:
  struct Content {
    Sheets sheets;
    Attributes attributes;
  };

  bool Load(const std::string& path) override { return files_.Load(path, content_); }
  bool Save(const std::string& path) override { return files_.Save(path, content_); }
  Sheets& GetSheets() override { return content_.sheets; }
  Attributes& GetAttributes() override { return content_.attributes; }
  const AttributeLists& GetAttributeLists() override { return attributeLists_; }

  // What the host defines as the allowed values of each property.
  void SetAttributeLists(AttributeLists lists) { attributeLists_ = std::move(lists); }
  std::map<std::string, Content>& Files() { return files_.Files(); }
  void RecordLoads() { files_.RecordLoads(); }
  const std::vector<std::string>& Loads() const { return files_.Loads(); }

 private:
  Content content_;
  AttributeLists attributeLists_;
  StoreFiles<Content> files_;
};

}  // namespace kvproject
