#pragma once
// What an in-memory store "holds on disk": its content saved under each
// path. Load takes the content saved under a path (false, leaving the store
// as it was, for a path never saved); Save keeps the content under the path.
// While a test asks (RecordLoads), every load is recorded, so it sees which
// file a page made the store reload; otherwise nothing is kept, so a host
// that keeps its stores over many dialog calls does not grow.
#include <map>
#include <string>
#include <vector>

namespace kvproject {

template <typename Content>
class StoreFiles {
 public:
  bool Load(const std::string& path, Content& content) {
    if (recordLoads_) loads_.push_back(path);
    auto file = files_.find(path);
    if (file == files_.end()) return false;
    content = file->second;
    return true;
  }
  bool Save(const std::string& path, const Content& content) {
    files_[path] = content;
    return true;
  }

  std::map<std::string, Content>& Files() { return files_; }
  void RecordLoads() { recordLoads_ = true; }
  const std::vector<std::string>& Loads() const { return loads_; }

 private:
  std::map<std::string, Content> files_;
  std::vector<std::string> loads_;
  bool recordLoads_ = false;
};

}  // namespace kvproject
