// The settings dialog through its entry point, headless: how long until the
// first page is shown (beside its baseline, a bare libxml2 parse of the same
// page list, for 10, 40 and 400 entries), and how long a full OK commit
// takes once every page of a 40-entry page list has been created.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <kvn/AppConfiguration.h>
#include <kvsettings/Exports.h>
#include <kvsettings/ProjectConfiguration.h>
#include <stdlib.h>
#include <win32/windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kEntries = 40;

// A scratch installation whose page list holds built-in pages, in groups of
// eight, and a loaded store.
class BenchInstallation {
 public:
  explicit BenchInstallation(int entries = kEntries) {
    std::string pattern = (fs::temp_directory_path() / "kvbench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::create_directories(root_ / "install" / "standard");
    fs::create_directories(root_ / "user");
    setenv("QMB_HOME", (root_ / "install").c_str(), 1);
    setenv("WDIR", ((root_ / "user").string() + ";" + (root_ / "install").string()).c_str(), 1);

    std::ofstream list(PageList());
    list << "<?xml version=\"1.0\"?>\n<settings>";
    for (int made = 0, group = 0; made < entries; ++group, made += 8) {
      const int pages = std::min(8, entries - made);
      const std::string groupName = "Group " + std::to_string(group);
      list << Open(groupName);
      paths_.push_back(groupName);
      for (int page = 1; page < pages; ++page) {
        const std::string pageName = "Page " + std::to_string(made + page);
        list << Open(pageName) << "</dialog>";
        paths_.push_back(groupName + "/" + pageName);
      }
      list << "</dialog>";
    }
    list << "</settings>\n";
    store_.Load();
  }
  ~BenchInstallation() { fs::remove_all(root_); }

  int Run() { return kvsettings::showSettingsDialog(store_, context_, nullptr); }
  fs::path PageList() const { return root_ / "install" / "standard" / "settings.xml"; }
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  static std::string Open(const std::string& name) {
    return "<dialog><name>" + name + "</name><classid>Empty</classid><localization>internal</localization>";
  }

  fs::path root_;
  std::vector<std::string> paths_;
  Kvn::iAppConfiguration store_;
  kvsettings::CProjectConfiguration context_;
};

HWND Tree(HWND modal) { return GetDlgItem(modal, 1000); }

// Shows the dialog and cancels it at once.
[[gnu::noinline]] void ShowAndCancel(BenchInstallation& installation) {
  win32::ScriptedDriver user;
  user.Then([](HWND modal) { win32::ui::Click(GetDlgItem(modal, IDCANCEL)); });
  win32::ScopedUiDriver installed(user);
  installation.Run();
}

void FirstPageShown(benchmark::State& state) {
  BenchInstallation installation(static_cast<int>(state.range(0)));
  // Once outside the timing, so that the first timed call finds what every
  // later one finds (the store saved once since its load).
  ShowAndCancel(installation);
  for (auto _ : state) {
    Clock::time_point start;
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
      win32::ui::Click(GetDlgItem(modal, IDCANCEL));
    });
    win32::ScopedUiDriver installed(user);
    start = Clock::now();
    installation.Run();
  }
}
BENCHMARK(FirstPageShown)->Arg(10)->Arg(40)->Arg(400)->UseManualTime()->Unit(benchmark::kMicrosecond);

// In a function of its own, so that an instruction count can be taken of
// it alone (callgrind --toggle-collect).
[[gnu::noinline]] bool ParseAndFree(const std::string& path) {
  xmlDoc* doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
  xmlFreeDoc(doc);
  return doc != nullptr;
}

void FirstPageShown_Baseline(benchmark::State& state) {
  BenchInstallation installation(static_cast<int>(state.range(0)));
  const std::string path = installation.PageList().string();
  for (auto _ : state) benchmark::DoNotOptimize(ParseAndFree(path));
}
BENCHMARK(FirstPageShown_Baseline)->Arg(10)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

void CommitWithEveryPageCreated(benchmark::State& state) {
  BenchInstallation installation;
  for (auto _ : state) {
    Clock::time_point start;
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      for (const std::string& path : installation.Paths()) {
        win32::ui::SelectTreeItem(Tree(modal), win32::ui::FindTreeItem(Tree(modal), path));
      }
      start = Clock::now();
      win32::ui::Click(GetDlgItem(modal, IDOK));
    });
    win32::ScopedUiDriver installed(user);
    installation.Run();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(CommitWithEveryPageCreated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
