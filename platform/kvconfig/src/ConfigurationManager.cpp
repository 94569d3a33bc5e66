#include <kvconfig/KvConfiguration.h>

#include "XmlConfiguration.h"

#include <win32/paths.h>

#include <libxml/parser.h>

#include <filesystem>
#include <mutex>
#include <unordered_map>

namespace kvconfig {
namespace {

// Keeps each configuration given back, so that asking again for a file that
// has not changed since it was read or written (a save right after a load)
// needs no new read. A configuration is lent to one user at a time; a second
// user of the same directory meanwhile reads the file afresh.
class XmlConfigurationManager final : public IKvConfigurationManager {
public:
  XmlConfigurationManager() { xmlInitParser(); }

  IKvConfiguration* GetConfiguration(const std::string& directory) override {
    std::error_code error;
    if (!directory.empty() && std::filesystem::is_directory(win32::MapPath(directory), error)) {
      const std::string path = XmlConfiguration::MappedFilePath(directory);
      const FileIdentity current = FileIdentity::Of(path);
      std::lock_guard lock(mutex_);
      auto kept = kept_.find(path);
      if (kept != kept_.end() && kept->second->Identity() == current) {
        auto configuration = std::move(kept->second);
        kept_.erase(kept);
        return configuration.release();
      }
    }
    return XmlConfiguration::Open(directory).release();
  }

  bool ReleaseConfiguration(IKvConfiguration* configuration) override {
    // Only this manager hands out configurations, so every one is ours.
    std::unique_ptr<XmlConfiguration> owned(static_cast<XmlConfiguration*>(configuration));
    if (!owned || !owned->Commit()) return false;
    std::lock_guard lock(mutex_);
    kept_[owned->MappedPath()] = std::move(owned);
    return true;
  }

private:
  std::mutex mutex_;
  std::unordered_map<std::string, std::unique_ptr<XmlConfiguration>> kept_;
};

}  // namespace
}  // namespace kvconfig

IKvConfigurationManager& IKvConfigurationManager::Instance() {
  static kvconfig::XmlConfigurationManager manager;
  return manager;
}
