#pragma once
// The open project's border symbols: which border symbol each sheet size
// draws (the sheet map, keyed by sheet id such as "22x17SHEET" or
// "22x17SHEET1"), the values of the border properties and the values each
// property allows. Pages read and change the maps in place; the host owns
// the store.
#include <kvsettings/Export.h>

#include <map>
#include <string>
#include <vector>

class KVSETTINGS_API IBorderSymbolsStore {
 public:
  using Sheets = std::map<std::string, std::string>;      // sheet id -> border symbol name
  using Attributes = std::map<std::string, std::string>;  // property name -> value
  using AttributeLists = std::map<std::string, std::vector<std::string>>;

  virtual bool Load(const std::string& path) = 0;
  // Writes sheets and attributes.
  virtual bool Save(const std::string& path) = 0;
  virtual Sheets& GetSheets() = 0;
  virtual Attributes& GetAttributes() = 0;
  virtual const AttributeLists& GetAttributeLists() = 0;

 protected:
  ~IBorderSymbolsStore() = default;
};
