#pragma once
// The open project's special components (ISpecialComponentsStore): per
// component kind (0 to 10) the symbols that count as that kind. Pages index
// and assign the map in place.
#include <kvsettings/Export.h>

#include <map>
#include <string>
#include <vector>

class KVSETTINGS_API ISpecialComponentsStore {
 public:
  using Symbols = std::map<int, std::vector<std::string>>;

  virtual bool Load(const std::string& path) = 0;
  virtual bool Save(const std::string& path) = 0;
  virtual Symbols& GetSymbols() = 0;

 protected:
  ~ISpecialComponentsStore() = default;
};
