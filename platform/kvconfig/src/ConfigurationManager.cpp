#include <kvconfig/KvConfiguration.h>

#include "XmlConfiguration.h"

#include <win32/paths.h>

#include <libxml/parser.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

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
      if (kept != kept_.end() && kept->second.configuration->Identity() == current) {
        auto configuration = std::move(kept->second.configuration);
        kept_.erase(kept);
        return configuration.release();
      }
    }
    return XmlConfiguration::Open(directory).release();
  }

  std::uint64_t KeptRevision(const std::string& directory) override {
    if (directory.empty()) return 0;
    const std::string path = XmlConfiguration::MappedFilePath(directory);
    const FileIdentity current = FileIdentity::Of(path);
    std::lock_guard lock(mutex_);
    auto kept = kept_.find(path);
    return kept != kept_.end() && kept->second.configuration->Identity() == current ? kept->second.revision : 0;
  }

  bool ReleaseConfiguration(IKvConfiguration* configuration) override {
    // Only this manager hands out configurations, so every one is ours.
    std::unique_ptr<XmlConfiguration> owned(static_cast<XmlConfiguration*>(configuration));
    if (!owned || !owned->Commit()) return false;
    std::lock_guard lock(mutex_);
    std::string path = owned->MappedPath();
    kept_[std::move(path)] = {std::move(owned), ++lastRevision_};
    return true;
  }

private:
  struct Kept {
    std::unique_ptr<XmlConfiguration> configuration;
    std::uint64_t revision = 0;  // which release put it here
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Kept> kept_;
  std::uint64_t lastRevision_ = 0;
};

}  // namespace
}  // namespace kvconfig

IKvConfigurationManager& IKvConfigurationManager::Instance() {
  static kvconfig::XmlConfigurationManager manager;
  return manager;
}
