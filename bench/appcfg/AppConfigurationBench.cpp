// Loading and saving all registered properties across three configuration
// directories, beside a bare libxml2 parse of the same three files.
#include "AppConfigurationImpl.h"
#include "PropertyLocation.h"
#include "TestDirs.h"

#include <kvconfig/KvConfiguration.h>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <map>
#include <string>

namespace {

// Three directories whose files each set every registered property, so that
// every read finds something.
class FullConfiguration {
public:
  FullConfiguration()
      : dirs_{temp_.MakeDir("user"), temp_.MakeDir("shared"), temp_.MakeDir("install")},
        wdir_("WDIR", dirs_[0] + ";" + dirs_[1] + ";" + dirs_[2]),
        home_("QMB_HOME", dirs_[2]) {
    Kvn::AppConfigurationImpl registry;
    registry.RegisterDefaults();
    for (const auto& directory : dirs_) WriteEveryProperty(directory, registry.Properties());
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& directory : dirs_) files.push_back(directory + "/" + kConfigurationFileName);
    return files;
  }

private:
  static void WriteEveryProperty(const std::string& directory, const std::vector<Kvn::ConfigProperty>& properties) {
    auto& manager = IKvConfigurationManager::Instance();
    IKvConfiguration* configuration = manager.GetConfiguration(directory);
    for (const auto& property : properties) {
      auto location = Kvn::LocateProperty(property);
      if (location->tag) {
        std::map<std::string, std::string> fields;
        for (size_t i = 0; i < location->fields.size() && i < property.values.size(); ++i) {
          fields[location->fields[i]] = property.values[i];
        }
        configuration->WriteElement(location->keyPath, location->tag, property.name, fields);
      } else if (property.type == Kvn::ConfigPropertyType::List) {
        configuration->WriteList(location->keyPath, property.name, property.values);
      } else {
        configuration->WriteValue(location->keyPath, property.name, property.values.empty() ? "" : property.values[0]);
      }
    }
    manager.ReleaseConfiguration(configuration);
  }

  kvtest::TempDir temp_;
  std::string dirs_[3];
  kvtest::ScopedEnv wdir_;
  kvtest::ScopedEnv home_;
};

void BM_LoadThreeDirectories(benchmark::State& state) {
  FullConfiguration files;
  Kvn::iAppConfiguration store;
  for (auto _ : state) benchmark::DoNotOptimize(store.Load());
}
BENCHMARK(BM_LoadThreeDirectories)->Unit(benchmark::kMicrosecond);

// Each save has one change to write, so the user's file is rewritten.
void BM_SaveUserDirectory(benchmark::State& state) {
  FullConfiguration files;
  Kvn::iAppConfiguration store;
  store.Load();
  // The two texts are made once: assigning a literal here trips GCC 12's
  // false -Wrestrict report at -O3.
  const std::string on = "1";
  const std::string off = "0";
  Kvn::ConfigProperty gridOn{"GRIDON", {}, {off}, {}, {}};
  for (auto _ : state) {
    gridOn.values[0] = gridOn.values[0] == off ? on : off;
    store.SetProperty(gridOn);
    benchmark::DoNotOptimize(store.Save());
  }
}
BENCHMARK(BM_SaveUserDirectory)->Unit(benchmark::kMicrosecond);

void BM_BareLibxml2ParseOfTheSameFiles(benchmark::State& state) {
  FullConfiguration files;
  const auto paths = files.Files();
  for (auto _ : state) {
    for (const auto& path : paths) {
      xmlDoc* doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NOBLANKS | XML_PARSE_NONET);
      benchmark::DoNotOptimize(doc);
      xmlFreeDoc(doc);
    }
  }
}
BENCHMARK(BM_BareLibxml2ParseOfTheSameFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
