#include <kvconfig/KvConfiguration.h>

#include "XmlConfiguration.h"

#include <libxml/parser.h>

namespace kvconfig {
namespace {

class XmlConfigurationManager final : public IKvConfigurationManager {
public:
  XmlConfigurationManager() { xmlInitParser(); }

  IKvConfiguration* GetConfiguration(const std::string& directory) override {
    return XmlConfiguration::Open(directory).release();
  }

  bool ReleaseConfiguration(IKvConfiguration* configuration) override {
    // Only this manager hands out configurations, so every one is ours.
    std::unique_ptr<XmlConfiguration> owned(static_cast<XmlConfiguration*>(configuration));
    return owned && owned->Commit();
  }
};

}  // namespace
}  // namespace kvconfig

IKvConfigurationManager& IKvConfigurationManager::Instance() {
  static kvconfig::XmlConfigurationManager manager;
  return manager;
}
