// The settings dialog through its entry point, headless: how long until the
// first page is shown, and how long a full OK commit takes once every page of
// a 40-entry page list has been created.
#include <benchmark/benchmark.h>
#include <kvn/AppConfiguration.h>
#include <kvsettings/Exports.h>
#include <kvsettings/ProjectConfiguration.h>
#include <stdlib.h>
#include <win32/windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kEntries = 40;

// A scratch installation whose page list holds 40 built-in pages, in groups
// of eight, and a loaded store.
class BenchInstallation {
 public:
  BenchInstallation() {
    std::string pattern = (fs::temp_directory_path() / "kvbench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::create_directories(root_ / "install" / "standard");
    fs::create_directories(root_ / "user");
    setenv("QMB_HOME", (root_ / "install").c_str(), 1);
    setenv("WDIR", ((root_ / "user").string() + ";" + (root_ / "install").string()).c_str(), 1);

    std::ofstream list(root_ / "install" / "standard" / "settings.xml");
    list << "<?xml version=\"1.0\"?>\n<settings>";
    for (int group = 0; group < kEntries / 8; ++group) {
      list << Open("Group " + std::to_string(group));
      for (int page = 1; page < 8; ++page) list << Open("Page " + std::to_string(group * 8 + page)) << "</dialog>";
      list << "</dialog>";
      paths_.push_back("Group " + std::to_string(group));
      for (int page = 1; page < 8; ++page) {
        paths_.push_back("Group " + std::to_string(group) + "/Page " + std::to_string(group * 8 + page));
      }
    }
    list << "</settings>\n";
    store_.Load();
  }
  ~BenchInstallation() { fs::remove_all(root_); }

  int Run() { return kvsettings::showSettingsDialog(store_, context_, nullptr); }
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

void FirstPageShown(benchmark::State& state) {
  BenchInstallation installation;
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
BENCHMARK(FirstPageShown)->UseManualTime()->Unit(benchmark::kMillisecond);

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
