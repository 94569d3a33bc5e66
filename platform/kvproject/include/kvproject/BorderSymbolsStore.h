#pragma once
// The open project's border symbols: which border symbol each sheet size
// draws (the sheet map, keyed by sheet id such as "22x17SHEET" or
// "22x17SHEET1"), the values of the border properties and the values each
// property allows. Pages read and change the maps in place; the host owns
// the store.
#include <map>
#include <string>
#include <vector>

class IBorderSymbolsStore {
 public:
  using Sheets = std::map<std::string, std::string>;          // sheet id -> border symbol name
  using Attributes = std::map<std::string, std::string>;      // property name -> value
  using AttributeLists = std::map<std::string, std::vector<std::string>>;

  virtual bool Load(const std::string& path) = 0;
  virtual bool Save(const std::string& path) = 0;
  virtual Sheets& GetSheets() = 0;
  virtual Attributes& GetAttributes() = 0;
  virtual const AttributeLists& GetAttributeLists() = 0;

 protected:
  ~IBorderSymbolsStore() = default;
};

namespace kvproject {

// The store kept in memory. A test or the host preloads it through the maps
// and the files it "holds"; Load takes the content saved under a path
// (false, leaving the store as it was, for a path never saved), and Save
// keeps the content under the path.
class BorderSymbolsStore : public IBorderSymbolsStore {
 public:
  struct Content {
    Sheets sheets;
    Attributes attributes;
  };

  bool Load(const std::string& path) override;
  bool Save(const std::string& path) override;
  Sheets& GetSheets() override { return content_.sheets; }
  Attributes& GetAttributes() override { return content_.attributes; }
  const AttributeLists& GetAttributeLists() override { return attributeLists_; }

  // What the host defines as the allowed values of each property.
  void SetAttributeLists(AttributeLists lists) { attributeLists_ = std::move(lists); }
  // The files the store holds, by path.
  std::map<std::string, Content>& Files() { return files_; }

 private:
  Content content_;
  AttributeLists attributeLists_;
  std::map<std::string, Content> files_;
};

}  // namespace kvproject
