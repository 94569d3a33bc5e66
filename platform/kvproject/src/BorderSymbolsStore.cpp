/*
 * Loads the content saved under a path, false when none was saved, and saves the content under a
 * path.
 */
#include <kvproject/BorderSymbolsStore.h>

namespace kvproject {

bool BorderSymbolsStore::Load(const std::string& path) {
  auto file = files_.find(path);
  if (file == files_.end()) return false;
  content_ = file->second;
  return true;
}

bool BorderSymbolsStore::Save(const std::string& path) {
  files_[path] = content_;
  return true;
}

}  // namespace kvproject
