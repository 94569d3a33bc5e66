// The readers a user can feed a big file, each over files growing fourfold,
// with its fitted complexity (linear is the goal) and, beside it, the plain
// tool a user would otherwise reach for reading the same file:
// - library import from a project file ("LibN=name|path|type" entries);
// - the page list (nested "dialog" entries);
// - a scheme file (whole schemes of 32 colour lines);
// - an ini file read once and every key looked up.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <stdlib.h>
#include <win32/profile.h>
#include <win32/uidriver.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "framework/DialogList.h"
#include "framework/DialogListReader.h"
#include "pages/colour/ColorSchemeReader.h"
#include "pages/project/LibraryImport.h"

namespace {

namespace fs = std::filesystem;

// Makes a folder of its own under the system temporary directory, writes `text` into the file
// `name` inside it, and removes the folder and the file together when it goes out of scope. Each
// benchmark therefore reads a file no other run shares.
class ScratchFile {
 public:
  ScratchFile(const std::string& name, const std::string& text) {
    // mkdtemp replaces the trailing X's of the pattern in place, so it needs the writable buffer
    // of a non-const string rather than a literal.
    std::string pattern = (fs::temp_directory_path() / "kvbench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk
    // before any reader opens the path.
    std::ofstream(folder_ / name) << text;
    path_ = (folder_ / name).string();
  }
  ~ScratchFile() { fs::remove_all(folder_); }
  const std::string& Path() const { return path_; }

 private:
  fs::path folder_;
  std::string path_;
};

// The lines of a file, the tool's way of reading any text file.
size_t GetlineLines(const std::string& path, std::map<std::string, std::string>* values = nullptr) {
  // Counts every line, including section headers and blank lines. When `values` is given, it also
  // splits each line at its first '=': "Lib3=library3|C:\libs\l3|1" gives the key "Lib3" and the
  // value "library3|C:\libs\l3|1". Lines without '=' are only counted, and because emplace keeps
  // the first value, a repeated key keeps its first one.
  std::ifstream in(path);
  size_t lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    if (!values) continue;
    const size_t equals = line.find('=');
    if (equals != std::string::npos) values->emplace(line.substr(0, equals), line.substr(equals + 1));
  }
  return lines;
}

// Writes three header lines and then one entry per library, numbered from 1, so 1000 libraries
// make 1003 lines.
std::string ProjectFile(int libraries) {
  std::string text = "[DesignInfo]\nName=bench\n[SymbolLibraries]\n";
  for (int n = 1; n <= libraries; ++n)
    text += "Lib" + std::to_string(n) + "=library" + std::to_string(n) + "|C:\\libs\\l" + std::to_string(n) + "|1\n";
  return text;
}

void BM_LibraryImport(benchmark::State& state) {
  const ScratchFile file("big.prj", ProjectFile(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(kvsettings::ReadImportedLibraries(file.Path()));
  // N is the entry count, so Complexity() fits the time per iteration against the number of
  // entries rather than against the file's size in bytes.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LibraryImport)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_LibraryImport_Baseline_Getline(benchmark::State& state) {
  const ScratchFile file("big.prj", ProjectFile(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::map<std::string, std::string> values;
    benchmark::DoNotOptimize(GetlineLines(file.Path(), &values));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LibraryImport_Baseline_Getline)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

// Each entry is a group dialog with one page dialog nested inside it, so n entries give 2n dialog
// elements, all on a single line after the declaration.
std::string PageList(int entries) {
  std::string text = "<?xml version=\"1.0\"?>\n<settings>";
  for (int n = 0; n < entries; ++n) {
    text += "<dialog><name>Group " + std::to_string(n) + "</name><classid>Grid</classid>"
            "<localization>internal</localization><dialog><name>Page</name><classid>Nets</classid>"
            "<localization>internal</localization></dialog></dialog>";
  }
  return text + "</settings>\n";
}

void BM_PageList(benchmark::State& state) {
  const ScratchFile file("settings.xml", PageList(static_cast<int>(state.range(0))));
  win32::ScriptedDriver user;
  // The driver is installed once, before the loop, so setting it up is not part of the timed work.
  win32::ScopedUiDriver installed(user);
  for (auto _ : state) {
    // A fresh list for every iteration, so each load starts from an empty list.
    DialogList list;
    benchmark::DoNotOptimize(DialogListReader(file.Path(), list).load());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PageList)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_PageList_Baseline_Libxml2(benchmark::State& state) {
  const ScratchFile file("settings.xml", PageList(static_cast<int>(state.range(0))));
  // Parses the file into a whole tree and frees it again. XML_PARSE_NONET stops any fetch over the
  // network.
  for (auto _ : state) xmlFreeDoc(xmlReadFile(file.Path().c_str(), nullptr, XML_PARSE_NONET));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PageList_Baseline_Libxml2)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

// One scheme takes 36 lines: a header, 32 colour lines, a layer line, the end line and a blank
// line. 250 schemes therefore make 9000 lines, which is why these sizes are smaller than the other
// readers'.
std::string SchemeFile(int schemes) {
  std::string text;
  for (int n = 0; n < schemes; ++n) {
    text += "SCHEME Scheme " + std::to_string(n) + "\n";
    for (int entry = 0; entry < 16; ++entry) text += "SCREEN_COLOR " + std::to_string(entry) + " 16711680\n";
    for (int entry = 0; entry < 16; ++entry) text += "PRINT_COLOR " + std::to_string(entry) + " 255\n";
    text += "ANNO_LAYER 3 0 0\nEND SCHEME\n\n";
  }
  return text;
}

void BM_SchemeFile(benchmark::State& state) {
  const ScratchFile file("colors.def", SchemeFile(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::vector<ColorScheme> schemes;
    benchmark::DoNotOptimize(LoadColorSchemes(file.Path(), schemes));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SchemeFile)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SchemeFile_Baseline_Getline(benchmark::State& state) {
  const ScratchFile file("colors.def", SchemeFile(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(GetlineLines(file.Path()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SchemeFile_Baseline_Getline)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

// Writes a section header every 20 keys, and key n becomes Key(n % 20) in Section(n / 20). For n =
// 45 that is "Key5=value 45" under [Section2], and 1000 keys make 1050 lines.
std::string IniFile(int keys) {
  std::string text;
  for (int n = 0; n < keys; ++n) {
    if (n % 20 == 0) text += "[Section" + std::to_string(n / 20) + "]\n";
    text += "Key" + std::to_string(n % 20) + "=value " + std::to_string(n) + "\n";
  }
  return text;
}

void BM_IniFile(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const ScratchFile file("big.ini", IniFile(keys));
  for (auto _ : state) {
    // The file is read inside the timed loop, so each iteration pays for the read as well as the
    // lookups. Each lookup names the section and key written for n, spelt in a different case from
    // the file's.
    const win32::ProfileSnapshot profile(file.Path());
    for (int n = 0; n < keys; ++n)
      benchmark::DoNotOptimize(profile.Value("section" + std::to_string(n / 20), "KEY" + std::to_string(n % 20)));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IniFile)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_IniFile_Baseline_Getline(benchmark::State& state) {
  const ScratchFile file("big.ini", IniFile(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    // The map is fresh for each iteration. Because it has no section level, the repeated names
    // Key0 to Key19 collide, so 1000 keys leave only 20 entries, each holding the value from
    // [Section0].
    std::map<std::string, std::string> values;
    benchmark::DoNotOptimize(GetlineLines(file.Path(), &values));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IniFile_Baseline_Getline)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
