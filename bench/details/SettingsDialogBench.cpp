// The settings dialog through its entry point, headless: how long until the
// first page is shown (beside its baseline, a bare libxml2 parse of the same
// page list), on generated lists of 10, 40 and 400 entries and on the sample
// installation's list with its plug-in and "projects" entries; the whole
// dialog with every page of the sample list selected, then OK; every page of
// generated lists of 280 and 2,800 entries selected, to show how a call grows
// with the list; and how long a full OK commit takes once every page of a
// 40-entry page list has been created.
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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SampleProject.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kEntries = 40;
constexpr int kTree = 1000;

fs::path MakeScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "kvbench-XXXXXX").string();
  return mkdtemp(pattern.data());
}

void UseFolders(const fs::path& user, const fs::path& installation) {
  setenv("QMB_HOME", installation.c_str(), 1);
  setenv("WDIR", (user.string() + ";" + installation.string()).c_str(), 1);
}

// A scratch installation whose page list holds built-in pages, in groups of
// eight, and a loaded store.
class BenchInstallation {
 public:
  explicit BenchInstallation(int entries = kEntries) : root_(MakeScratchFolder()) {
    fs::create_directories(root_ / "install" / "standard");
    fs::create_directories(root_ / "user");
    UseFolders(root_ / "user", root_ / "install");

    std::ofstream list(PageList());
    list << "<?xml version=\"1.0\"?>\n<settings>";
    for (int made = 0, group = 0; made < entries; ++group, made += 8) {
      const int pages = std::min(8, entries - made);
      list << Open("Group " + std::to_string(group));
      for (int page = 1; page < pages; ++page) list << Open("Page " + std::to_string(made + page)) << "</dialog>";
      list << "</dialog>";
    }
    list << "</settings>\n";
    store_.Load();
  }
  ~BenchInstallation() { fs::remove_all(root_); }

  int Run() { return kvsettings::showSettingsDialog(store_, context_, nullptr); }
  fs::path PageList() const { return root_ / "install" / "standard" / "settings.xml"; }

 private:
  static std::string Open(const std::string& name) {
    return "<dialog><name>" + name + "</name><classid>Empty</classid><localization>internal</localization>";
  }

  fs::path root_;
  Kvn::iAppConfiguration store_;
  kvsettings::CProjectConfiguration context_;
};

// A scratch copy of the sample host's folder (installation, user and
// project), the sample project as the host makes it, and the store loaded
// from the copy: the sample page list with its plug-in and top-level pages.
class SampleInstallation {
 public:
  SampleInstallation() : root_(MakeScratchFolder()) {
    fs::copy(KV_SAMPLE_DIR, root_, fs::copy_options::recursive);
    UseFolders(root_ / "user", root_ / "installation");
    project_ = std::make_unique<SampleProject>((root_ / "project" / "demo.prj").string());
    store_.Load();
  }
  ~SampleInstallation() { fs::remove_all(root_); }

  int Run() { return kvsettings::showSettingsDialog(store_, project_->Context(), nullptr); }
  fs::path PageList() const { return root_ / "installation" / "standard" / "settings.xml"; }

 private:
  fs::path root_;
  std::unique_ptr<SampleProject> project_;
  Kvn::iAppConfiguration store_;
};

HWND Tree(HWND modal) { return GetDlgItem(modal, kTree); }

HTREEITEM NextTreeItem(HWND tree, UINT relation, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

// Every entry of the page tree, each before the entries below it.
void AddTreeItems(HWND tree, HTREEITEM first, std::vector<HTREEITEM>& items) {
  for (HTREEITEM item = first; item; item = NextTreeItem(tree, TVGN_NEXT, item)) {
    items.push_back(item);
    AddTreeItems(tree, NextTreeItem(tree, TVGN_CHILD, item), items);
  }
}

// A user who selects every entry of the page tree, one step each (the
// dialog paints between the steps, as between a user's clicks), then clicks
// `last` (OK or Cancel) after `beforeLast` has run.
void SelectEveryPageThen(win32::ScriptedDriver& user, int last, std::function<void()> beforeLast = {}) {
  user.Then([&user, last, beforeLast](HWND modal) {
    std::vector<HTREEITEM> items;
    AddTreeItems(Tree(modal), NextTreeItem(Tree(modal), TVGN_ROOT, nullptr), items);
    for (HTREEITEM item : items) {
      user.Then([item](HWND dialog) { win32::ui::SelectTreeItem(Tree(dialog), item); });
    }
    user.Then([last, beforeLast](HWND dialog) {
      if (beforeLast) beforeLast();
      win32::ui::Click(GetDlgItem(dialog, last));
    });
  });
}

// Shows the dialog and cancels it at once.
template <class Installation>
[[gnu::noinline]] void ShowAndCancel(Installation& installation) {
  win32::ScriptedDriver user;
  user.Then([](HWND modal) { win32::ui::Click(GetDlgItem(modal, IDCANCEL)); });
  win32::ScopedUiDriver installed(user);
  installation.Run();
}

// The time until the first page is shown; the call goes on to cancel. In a
// function of its own, for instruction counts (callgrind --toggle-collect).
template <class Installation>
[[gnu::noinline]] void TimeFirstPage(benchmark::State& state, Installation& installation) {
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

void FirstPageShown(benchmark::State& state) {
  BenchInstallation installation(static_cast<int>(state.range(0)));
  TimeFirstPage(state, installation);
}
BENCHMARK(FirstPageShown)->Arg(10)->Arg(40)->Arg(400)->UseManualTime()->Unit(benchmark::kMicrosecond);

void FirstPageShown_Sample(benchmark::State& state) {
  SampleInstallation installation;
  TimeFirstPage(state, installation);
}
BENCHMARK(FirstPageShown_Sample)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

void FirstPageShown_Sample_Baseline(benchmark::State& state) {
  SampleInstallation installation;
  const std::string path = installation.PageList().string();
  for (auto _ : state) benchmark::DoNotOptimize(ParseAndFree(path));
}
BENCHMARK(FirstPageShown_Sample_Baseline)->Unit(benchmark::kMicrosecond);

// One whole call: the dialog opened, every page selected, then OK (a
// generated list's pages are empty pages, so OK there has nothing to save
// but the page name, as Cancel would have).
template <class Installation>
[[gnu::noinline]] int SelectEveryPage(Installation& installation) {
  win32::ScriptedDriver user;
  SelectEveryPageThen(user, IDOK);
  win32::ScopedUiDriver installed(user);
  return installation.Run();
}

void EveryPageSelected_Sample(benchmark::State& state) {
  SampleInstallation installation;
  SelectEveryPage(installation);
  for (auto _ : state) benchmark::DoNotOptimize(SelectEveryPage(installation));
}
BENCHMARK(EveryPageSelected_Sample)->Unit(benchmark::kMillisecond);

// CPU per entry should stay flat as the list grows (items per second).
void EveryPageSelected(benchmark::State& state) {
  BenchInstallation installation(static_cast<int>(state.range(0)));
  SelectEveryPage(installation);
  for (auto _ : state) benchmark::DoNotOptimize(SelectEveryPage(installation));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EveryPageSelected)->Arg(280)->Arg(2800)->Unit(benchmark::kMillisecond);

// The commit alone: every selection saves the page name (a synced write),
// which is set-up here, so a few iterations give the figure.
void CommitWithEveryPageCreated(benchmark::State& state) {
  BenchInstallation installation;
  for (auto _ : state) {
    Clock::time_point start;
    win32::ScriptedDriver user;
    SelectEveryPageThen(user, IDOK, [&] { start = Clock::now(); });
    win32::ScopedUiDriver installed(user);
    installation.Run();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(CommitWithEveryPageCreated)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
