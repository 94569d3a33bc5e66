// Configuration files: the input as the user's "kvconfig.xml", loaded
// through the settings store; when it loads, a printer name taken from the
// input's tail is set as a page sets it and saved, and a second store must
// load the values the first one holds.
#include <kvconfig/KvConfiguration.h>
#include <kvn/AppConfiguration.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzInput.h"

namespace {

// A property of every kind the store registers.
const char* const kNames[] = {"NET",   "SELECTION_LAYER", "ICTBLOCK",         "ICT_HIDDEN_PRPS", "ABSOLUTE_OATS",
                              "UNIT",  "MRU_PROJECTS",    "PRINTDEVICENAME", "PROPERTIES_TOOLTIP", "SCALEFACTOR"};
constexpr size_t kLongestName = 16;

std::filesystem::path Folder(const char* name) {
  std::filesystem::path folder = fuzz::scratch() / name;
  std::filesystem::create_directories(folder);
  return folder;
}

// The configuration library keeps a file it read while the file keeps its
// identity; a new modification time for every input keeps it from taking
// one input for another.
void Stamp(const std::filesystem::path& file) {
  static time_t next = 1;
  timespec times[2] = {{next, 0}, {next, 0}};
  ++next;
  utimensat(AT_FDCWD, file.c_str(), times, 0);
}

std::vector<Kvn::ConfigProperty> Snapshot(Kvn::iAppConfiguration& store) {
  std::vector<Kvn::ConfigProperty> properties;
  for (const char* name : kNames) {
    Kvn::ConfigProperty property;
    property.name = name;
    store.GetProperty(property);
    properties.push_back(property);
  }
  return properties;
}

// Values only: a lock mark in the user's own file is the reader's to
// report, not the writer's to keep.
bool Same(const std::vector<Kvn::ConfigProperty>& a, const std::vector<Kvn::ConfigProperty>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].values != b[i].values) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path user = Folder("user");
  static const std::filesystem::path install = Folder("install");
  // The user's folder first, the installation's last.
  static const bool configured = setenv("WDIR", (user.string() + ";" + install.string()).c_str(), 1) == 0 &&
                                 setenv("QMB_HOME", install.c_str(), 1) == 0;
  (void)configured;

  std::filesystem::path file = user / kConfigurationFileName;
  fuzz::writeAt(file, data, size);
  Stamp(file);

  Kvn::iAppConfiguration first;
  if (!first.Load()) return 0;
  std::string whole(reinterpret_cast<const char*>(data), size);
  Kvn::ConfigProperty printer;
  printer.name = "PRINTDEVICENAME";
  printer.values = {whole.substr(whole.size() - std::min(whole.size(), kLongestName))};
  first.SetProperty(printer);
  if (!first.Save()) return 0;

  Kvn::iAppConfiguration second;
  if (!second.Load() || !Same(Snapshot(first), Snapshot(second))) std::abort();
  return 0;
}
