#pragma once
// The symbol-attribute reader kept in memory: the attributes of each
// library symbol, preloaded by a test or the host.
#include <kvsettings/SymbolAttributeReader.h>

#include <map>
#include <string>
#include <utility>

namespace kvproject {

class SymbolAttributeReader : public ISymbolAttributeReader {
 public:
  using Key = std::pair<std::string, std::string>;  // library, symbol

  bool ReadSymbolAttributes(const std::string& library, const std::string& symbol,
                            Attributes& attributes) override {
    auto found = symbols.find({library, symbol});
    if (found == symbols.end()) return false;
    attributes.insert(found->second.begin(), found->second.end());
    return true;
  }

  std::map<Key, Attributes> symbols;
};

}  // namespace kvproject
