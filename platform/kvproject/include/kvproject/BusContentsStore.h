#pragma once
// The bus-contents store kept in memory: the files it holds are bus name ->
// member nets, and the content is what the last successful load read.
#include <kvproject/StoreFiles.h>
#include <kvsettings/BusContentsStore.h>

#include <map>
#include <string>
#include <vector>

namespace kvproject {

class BusContentsStore : public IBusContentsStore {
 public:
  using Buses = std::map<std::string, std::vector<std::string>>;

  bool Load(const std::string& path) override { return files_.Load(path, buses_); }

  const Buses& GetBuses() const { return buses_; }
  std::map<std::string, Buses>& Files() { return files_.Files(); }
  void RecordLoads() { files_.RecordLoads(); }
  const std::vector<std::string>& Loads() const { return files_.Loads(); }

 private:
  Buses buses_;
  StoreFiles<Buses> files_;
};

}  // namespace kvproject
