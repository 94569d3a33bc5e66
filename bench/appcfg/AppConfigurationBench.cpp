// The store's load and save of every registered property over several
// configuration directories, each beside its baseline: a bare libxml2 parse
// of the same files and a plain atomic save (temporary file, flush, rename,
// folder flush) of the user's one. Before each timed iteration the files are
// put back as they were, outside the timing, so every iteration reads and
// writes the same files.
#include "AppConfigurationImpl.h"
#include "PropertyLocation.h"
#include "TestDirs.h"

#include <kvconfig/KvConfiguration.h>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <libxml/parser.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Directories whose files each set the first `values` registered properties,
// the user's first and the installation's last.
class StoreFiles {
public:
  StoreFiles(int directories, int values) {
    std::string wdir;
    for (int i = 0; i < directories; ++i) {
      dirs_.push_back(temp_.MakeDir("dir" + std::to_string(i)));
      wdir += (i ? ";" : "") + dirs_.back();
    }
    wdir_ = std::make_unique<kvtest::ScopedEnv>("WDIR", wdir);
    home_ = std::make_unique<kvtest::ScopedEnv>("QMB_HOME", dirs_.back());
    Kvn::AppConfigurationImpl registry;
    registry.RegisterDefaults();
    const auto& all = registry.Properties();
    const std::vector<Kvn::ConfigProperty> some(all.begin(), all.begin() + std::min<size_t>(values, all.size()));
    for (const auto& directory : dirs_) WriteProperties(directory, some);
    for (const auto& file : Files()) texts_.push_back(kvtest::ReadFile(file));
  }

  std::string UserFile() const { return dirs_.front() + "/" + kConfigurationFileName; }
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& directory : dirs_) files.push_back(directory + "/" + kConfigurationFileName);
    return files;
  }
  // New files with the old contents, as another program's save leaves them,
  // so that no iteration finds a file it has seen before.
  void RestoreFiles() const {
    const auto files = Files();
    for (size_t i = 0; i < files.size(); ++i) {
      const std::string temporary = files[i] + ".restore";
      kvtest::WriteFile(temporary, texts_[i]);
      std::rename(temporary.c_str(), files[i].c_str());
    }
  }

private:
  static void WriteProperties(const std::string& directory, const std::vector<Kvn::ConfigProperty>& properties) {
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
  std::vector<std::string> dirs_;
  std::unique_ptr<kvtest::ScopedEnv> wdir_;
  std::unique_ptr<kvtest::ScopedEnv> home_;
  std::vector<std::string> texts_;
};

void ToggleGrid(Kvn::iAppConfiguration& store) {
  Kvn::ConfigProperty grid{"GRIDON", {}, {}, {}, {}};
  store.GetProperty(grid);
  // One character assigned, not a literal: GCC 12 at -O3 sees a false
  // overlap in the literal's copy (-Werror=restrict).
  grid.values[0].assign(1, grid.values[0] == "0" ? '1' : '0');
  store.SetProperty(grid);
}

// What a program without the store would do: write the tree to a fresh
// temporary file, flush it, rename it over the old one, flush the folder.
bool PlainAtomicSave(xmlDoc* doc, const std::string& path) {
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  FILE* out = ::fdopen(fd, "w");
  bool saved = xmlDocFormatDump(out, doc, 1) >= 0 && std::fflush(out) == 0 && ::fsync(fd) == 0;
  saved = std::fclose(out) == 0 && saved && std::rename(temporary.c_str(), path.c_str()) == 0;
  const int folder = ::open(path.substr(0, path.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY);
  saved = ::fsync(folder) == 0 && saved;
  ::close(folder);
  return saved;
}

xmlDoc* Parse(const std::string& path) { return xmlReadFile(path.c_str(), nullptr, XML_PARSE_NOBLANKS | XML_PARSE_NONET); }

// Directories and values per file: the 3 x 255, then scaling in each.
void Shapes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"dirs", "values"});
  for (int dirs : {2, 3, 6, 12}) bench->Args({dirs, 255});
  for (int values : {64, 128}) bench->Args({3, values});
}

// The timed work of each side in a function of its own, so that an
// instruction count can be taken of it alone (callgrind --toggle-collect).
[[gnu::noinline]] bool StoreLoadAndSave(Kvn::iAppConfiguration& store) {
  store.Load();
  ToggleGrid(store);
  return store.Save();
}

[[gnu::noinline]] bool PlainLoadAndSave(const std::vector<std::string>& paths) {
  std::vector<xmlDoc*> docs;
  for (const auto& path : paths) docs.push_back(Parse(path));
  xmlNode* root = xmlDocGetRootElement(docs.front());
  xmlSetProp(root, reinterpret_cast<const xmlChar*>("saved"), reinterpret_cast<const xmlChar*>("1"));
  const bool saved = PlainAtomicSave(docs.front(), paths.front());
  for (xmlDoc* doc : docs) xmlFreeDoc(doc);
  return saved;
}

void BM_StoreLoadAndSave(benchmark::State& state) {
  StoreFiles files(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Kvn::iAppConfiguration store;
  // Once outside the timing, so that the first timed round finds what every
  // later one finds (the trees of the last round kept, not the set-up's).
  files.RestoreFiles();
  store.Load();
  store.Save();
  for (auto _ : state) {
    state.PauseTiming();
    files.RestoreFiles();
    state.ResumeTiming();
    benchmark::DoNotOptimize(StoreLoadAndSave(store));
  }
}
BENCHMARK(BM_StoreLoadAndSave)->Apply(Shapes)->Unit(benchmark::kMicrosecond);

void BM_StoreLoadAndSave_Baseline(benchmark::State& state) {
  StoreFiles files(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const auto paths = files.Files();
  for (auto _ : state) {
    state.PauseTiming();
    files.RestoreFiles();
    state.ResumeTiming();
    benchmark::DoNotOptimize(PlainLoadAndSave(paths));
  }
}
BENCHMARK(BM_StoreLoadAndSave_Baseline)->Apply(Shapes)->Unit(benchmark::kMicrosecond);

// The save alone, after a load: one change to write.
void BM_StoreSave(benchmark::State& state) {
  StoreFiles files(3, 255);
  Kvn::iAppConfiguration store;
  for (auto _ : state) {
    state.PauseTiming();
    files.RestoreFiles();
    store.Load();
    ToggleGrid(store);
    state.ResumeTiming();
    benchmark::DoNotOptimize(store.Save());
  }
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

void BM_StoreSave_Baseline(benchmark::State& state) {
  StoreFiles files(3, 255);
  for (auto _ : state) {
    state.PauseTiming();
    files.RestoreFiles();
    xmlDoc* doc = Parse(files.UserFile());
    state.ResumeTiming();
    benchmark::DoNotOptimize(PlainAtomicSave(doc, files.UserFile()));
    state.PauseTiming();
    xmlFreeDoc(doc);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StoreSave_Baseline)->Unit(benchmark::kMicrosecond);

// A save with nothing changed writes nothing; beside the changed save above.
void BM_StoreSaveUnchanged(benchmark::State& state) {
  StoreFiles files(3, 255);
  Kvn::iAppConfiguration store;
  store.Load();
  for (auto _ : state) benchmark::DoNotOptimize(store.Save());
}
BENCHMARK(BM_StoreSaveUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
