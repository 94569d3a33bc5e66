#pragma once
// The special-components store kept in memory, preloaded through its map and
// the files it holds (StoreFiles).
#include <kvproject/StoreFiles.h>
#include <kvsettings/ComponentKindsStore.h>

#include <map>
#include <string>
#include <vector>

namespace kvproject {

class SpecialComponentsStore : public ISpecialComponentsStore {
 public:
  bool Load(const std::string& path) override { return files_.Load(path, symbols_); }
  bool Save(const std::string& path) override { return files_.Save(path, symbols_); }
  Symbols& GetSymbols() override { return symbols_; }

  std::map<std::string, Symbols>& Files() { return files_.Files(); }
  void RecordLoads() { files_.RecordLoads(); }
  const std::vector<std::string>& Loads() const { return files_.Loads(); }

 private:
  Symbols symbols_;
  StoreFiles<Symbols> files_;
};

}  // namespace kvproject
