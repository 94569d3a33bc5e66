// The Symbol Libraries page through the settings dialog, on a project whose
// folders are real: the host's libraries shown, moved, deleted, imported
// from project and ini files, and stored into the host's list.
#include <gtest/gtest.h>
#include <kvpathmap/PathMap.h>
#include <kvproject/ProjectData.h>
#include <kvproject/SymbolLibs.h>
#include <kvsettings/UpdateHost.h>
#include <kvsettings/Updater.h>
#include <objectivetoolkit/editor_ui.h>
#include <objectivetoolkit/listboxeditor.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ScopedThreadLocale.h"
#include "SettingsDialogUser.h"
#include "SettingsInstallation.h"
#include "TestDirs.h"
#include "resource.h"

namespace {

using namespace kvtest;
using Step = std::function<void(HWND)>;
namespace fs = std::filesystem;
namespace lbe = objectivetoolkit::ui;

// Paths are checked as strings, so every expected path goes through this one Windows form.
std::string Win(const fs::path& path) { return WindowsPath(path); }

// A library as the host's list holds it.
struct HostLibrary {
  // stored is the path as the host keeps it, relative or through a location such as $SITELIB;
  // resolved is the path the host reports for it.
  std::string name, stored, resolved;
  int type;
  // Defaulted equality and the printer below let whole lists be compared with EXPECT_EQ and
  // printed on failure.
  bool operator==(const HostLibrary&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HostLibrary& library) {
  return out << "{" << library.name << ", " << library.stored << ", " << library.resolved << ", " << library.type
             << "}";
}

std::vector<HostLibrary> Held(const NProjectTools::CSymbolLibs& libraries) {
  std::vector<HostLibrary> held;
  // Keeps the host's order, which the move and import tests check.
  for (Kvn::ISymbolLibrary* library : libraries.GetLibList())
    held.push_back({library->GetName(), library->GetStoredPath(), library->GetResolvedPath(), library->GetType()});
  return held;
}

// A row as the user sees it: its texts and colours.
struct ShownRow {
  std::string name, path;
  // Background from the row's FillRect, text from the colour set at that call.
  COLORREF background = 0;
  COLORREF text = 0;
};

HWND List(HWND modal) { return Control(modal, IDC_SYMBOL_LIBRARY_LIST); }

// Paints the list afresh and reads what it drew.
std::vector<ShownRow> Shown(HWND modal) {
  // Invalidating and updating forces a paint now, so LastPaintOf holds this state and not an older
  // one.
  InvalidateRect(List(modal), nullptr, TRUE);
  UpdateWindow(List(modal));
  std::vector<ShownRow> rows;
  int texts = 0;
  for (const win32::GdiCall& call : win32::LastPaintOf(List(modal)).calls) {
    // Each FillRect starts a row; the first DrawText after it is the name and any later one the
    // path, so FillRect, DrawText demo, DrawText .\own gives the row {demo, .\own}; text drawn
    // before the first FillRect is ignored.
    if (call.op == "FillRect") {
      rows.push_back({"", "", call.objectInfo.color, call.textColor});
      texts = 0;
    } else if (call.op == "DrawText" && !rows.empty()) {
      (texts++ == 0 ? rows.back().name : rows.back().path) = call.text;
    }
  }
  return rows;
}

std::vector<std::string> ShownNames(HWND modal) {
  std::vector<std::string> names;
  for (const ShownRow& row : Shown(modal)) names.push_back(row.name);
  return names;
}

// Every update the host heard, with the flag its project context raised.
class LibrariesWatcher : public kvsettings::IUpdater {
 public:
  explicit LibrariesWatcher(kvsettings::CProjectConfiguration& context) : context_(context) {}
  void update(kvsettings::IUpdateHost* host) override {
    changed.push_back(host->isChanged("Symbol Libraries"));
    // flagged reads the context's flag at the moment of each update, showing whether the dialog
    // had marked the libraries as changed.
    flagged.push_back(context_.symbolLibrariesChanged);
  }
  std::vector<bool> changed;
  std::vector<bool> flagged;

 private:
  // A reference, so the context must outlive the watcher, which the fixture's member order gives.
  kvsettings::CProjectConfiguration& context_;
};

// Steps built from a row or a button, so a test's script reads as a list of user actions.
Step Choose(int row) {
  return [row](HWND modal) { ASSERT_TRUE(win32::ui::ChooseListItem(List(modal), row)); };
}
Step EditorButton(UINT button) {
  return [button](HWND modal) { ASSERT_TRUE(lbe::PressButton(List(modal), button)); };
}
Step PressDialog(int button) {
  return [button](HWND modal) { Press(modal, button); };
}
Step Import() {
  return [](HWND modal) { ASSERT_TRUE(win32::ui::Click(Control(modal, IDC_IMPORT_LIBRARIES))); };
}

class LibrariesPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation_.WritePageList(PageEntry("Symbol Libraries", "Symbol Libraries", "internal") +
                                PageEntry("PCB", "PCB", "internal"));
    // Real folders for the libraries' paths to lead to; site/stdlib is where $SITELIB\stdlib
    // leads.
    for (const char* folder : {"own", "site/stdlib", "work", "mega", "sub"}) dir_.MakeDir(folder);
    // Defines $SITELIB as the site folder; TearDown removes it again.
    kvpathmap::DefineLocation("SITELIB", Win(dir_.path() / "site"));
    // The project lies in the temporary folder, so paths under it can be stored relative to it.
    project_.projectPath = Win(dir_.path() / "demo.prj");
    kvsettings::CProjectConfiguration& context = installation_.Context();
    context.project = &project_;
    context.symbolLibraries = &host_;
    context.projectFilePath = project_.projectPath;
    // Four libraries: demo with type 0 and a relative path first, then one of each other type,
    // stdlib through the location map.
    Host({{"demo", ".\\own", Path("own"), 0},
          {"stdlib", "$SITELIB\\stdlib", Path("site\\stdlib"), 2},
          {"work", Path("work"), Path("work"), 1},
          {"mega", Path("mega"), Path("mega"), 3}});
  }
  // The location map outlives the fixture, so its definition is cleared for later tests.
  void TearDown() override { kvpathmap::ClearLocations(); }

  std::string Path(const std::string& relative) const { return Win(dir_.path()) + "\\" + relative; }

  // Replaces the host's list and takes a new snapshot in before_, which tests compare the host
  // against.
  void Host(const std::vector<HostLibrary>& libraries) {
    host_.Clear();
    for (const HostLibrary& library : libraries)
      host_.AddLibrary(library.name, library.stored, library.resolved, library.type);
    before_ = Held(host_);
  }

  std::string Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary, so it closes and flushes before the path is returned.
    std::ofstream(dir_.path() / name) << text;
    return Win(dir_.path() / name);
  }

  // Opens the page and takes the steps; the last one ends the dialog.
  int Run(const std::vector<Step>& steps) {
    user_.Then([](HWND modal) { ASSERT_TRUE(Select(modal, "Symbol Libraries")); });
    for (const Step& step : steps) user_.Then(step);
    // Returns the dialog's result; watcher_ hears every update.
    return installation_.Run(user_, &watcher_);
  }

  ScopedThreadLocale english_{kEnglish};
  TempDir dir_;
  kvproject::ProjectData project_;
  NProjectTools::CSymbolLibs host_;
  std::vector<HostLibrary> before_;
  SettingsInstallation installation_;
  // Initialised from installation_.Context(), which works because installation_ is declared, and
  // so built, above it.
  LibrariesWatcher watcher_{installation_.Context()};
  win32::ScriptedDriver user_;
};

TEST_F(LibrariesPageTest, ShowsTheHostsLibrariesInItsOrderColouredByType) {
  std::vector<ShownRow> rows;
  std::vector<ShownRow> selected;
  Run({[&](HWND modal) {
         rows = Shown(modal);
         // Selects work, row 2; the next paint shows it highlighted.
         ASSERT_TRUE(win32::ui::ChooseListItem(List(modal), 2));
       },
       [&](HWND modal) {
         selected = Shown(modal);
         Press(modal, kCancel);
       }});
  ASSERT_EQ(rows.size(), 4u);
  const std::vector<std::pair<std::string, std::string>> texts{
      {"demo", ".\\own"}, {"stdlib", "$SITELIB\\stdlib"}, {"work", Path("work")}, {"mega", Path("mega")}};
  // Backgrounds follow each row's type, here 0, 2, 1, 3 in row order: type 2 gets the system
  // window colour, the others each their own fixed one.
  const COLORREF backgrounds[] = {RGB(0xFF, 0xFF, 0xBB), GetSysColor(COLOR_WINDOW), RGB(0xDB, 0xFF, 0xD6),
                                  RGB(0xD8, 0xF0, 0xFF)};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(std::make_pair(rows[i].name, rows[i].path), texts[i]) << i;
    EXPECT_EQ(rows[i].background, backgrounds[i]) << i;
    EXPECT_EQ(rows[i].text, GetSysColor(COLOR_WINDOWTEXT)) << i;
  }
  ASSERT_EQ(selected.size(), 4u);
  EXPECT_EQ(selected[2].background, RGB(0x2F, 0x84, 0x3E));
  EXPECT_EQ(selected[2].text, GetSysColor(COLOR_HIGHLIGHTTEXT));
  // Only the selected row changes colour; stdlib keeps the window colour.
  EXPECT_EQ(selected[1].background, GetSysColor(COLOR_WINDOW));
  // Looking and selecting change nothing in the host.
  EXPECT_EQ(Held(host_), before_);
}

TEST_F(LibrariesPageTest, MovesKeepTheProjectLibraryFirstAndOkStoresWithoutTellingFromThePage) {
  std::vector<std::vector<std::string>> orders;
  auto look = [&](HWND modal) { orders.push_back(ShownNames(modal)); };
  // After the swap row 3 is mega, so the last Up puts it above stdlib.
  EXPECT_EQ(Run({Choose(0), EditorButton(LBE_ID_DOWN), look,  // the project library stays
                 Choose(1), EditorButton(LBE_ID_UP), look,    // nothing goes above it
                 Choose(1), EditorButton(LBE_ID_DOWN), look,  // neighbours swap
                 Choose(3), EditorButton(LBE_ID_UP), look, PressDialog(kOk)}),
            1);
  const std::vector<std::string> start{"demo", "stdlib", "work", "mega"};
  EXPECT_EQ(orders, (std::vector<std::vector<std::string>>{start, start,
                                                           {"demo", "work", "stdlib", "mega"},
                                                           {"demo", "work", "mega", "stdlib"}}));
  // A relative path resolves only where the process stands; the host keeps it as it is.
  EXPECT_EQ(Held(host_), (std::vector<HostLibrary>{{"demo", ".\\own", ".\\own", 0},
                                                   {"work", ".\\work", Path("work"), 1},
                                                   {"mega", ".\\mega", Path("mega"), 3},
                                                   {"stdlib", "$SITELIB\\stdlib", Path("site\\stdlib"), 2}}));
  // OK stores work and mega relative to the project folder, as .\work and .\mega, and raises the
  // context's flag.
  EXPECT_TRUE(installation_.Context().symbolLibrariesChanged);
  EXPECT_EQ(watcher_.changed, (std::vector<bool>{true})) << "only the dialog tells, with the page still changed";
}

TEST_F(LibrariesPageTest, WithoutAProjectLibraryTheFirstRowMovesToo) {
  // stdlib, of type 2, is first here, so no row is held in place.
  Host({{"stdlib", "$SITELIB\\stdlib", Path("site\\stdlib"), 2}, {"work", Path("work"), Path("work"), 1}});
  std::vector<std::string> order;
  Run({Choose(1), EditorButton(LBE_ID_UP), [&](HWND modal) { order = ShownNames(modal); }, PressDialog(kCancel)});
  EXPECT_EQ(order, (std::vector<std::string>{"work", "stdlib"}));
  EXPECT_EQ(Held(host_), before_) << "Cancel leaves the host's list alone";
  EXPECT_FALSE(installation_.Context().symbolLibrariesChanged);
}

// Only the first row keeps the project library's type; paths stay as typed
// unless they lie in the project's folder, with the location map's hard name
// or the folder found as resolved path.
TEST_F(LibrariesPageTest, ApplyStoresTheRowsAndTellsTheUpdatersOnce) {
  // own has type 0 but stands second; gone is deleted below; elsewhere's path begins with the
  // temporary folder's name followed by x, so it lies beside the project's folder rather than in
  // it.
  Host({{"stdlib", "$SITELIB\\stdlib", "old", 2},
        {"own", Path("own"), "old", 0},
        {"gone", "C:\\nowhere", "C:\\nowhere", 1},
        {"elsewhere", Win(dir_.path()) + "x\\lib", "old", 1}});
  Run({Choose(2), EditorButton(LBE_ID_DELETE), PressDialog(kApply), PressDialog(kCancel)});
  // own drops to type 1 and is stored as .\own; elsewhere keeps its absolute path, now also as
  // resolved path; stdlib resolves through the location map.
  EXPECT_EQ(Held(host_), (std::vector<HostLibrary>{{"stdlib", "$SITELIB\\stdlib", Path("site\\stdlib"), 2},
                                                   {"own", ".\\own", Path("own"), 1},
                                                   {"elsewhere", Win(dir_.path()) + "x\\lib",
                                                    Win(dir_.path()) + "x\\lib", 1}}));
  EXPECT_EQ(watcher_.changed, (std::vector<bool>{false, false}))
      << "the page's own notice, then the dialog's; the page is no longer changed";
  // Both updates see the context's flag raised.
  EXPECT_EQ(watcher_.flagged, (std::vector<bool>{true, true}));
}

TEST_F(LibrariesPageTest, ImportNamesEveryLibraryAfreshAndMakesProjectAndIniWriteableOnesReadOnly) {
  // Lib4 has an empty name and adds no row, so each import of this file adds three rows.
  const std::string ini = Write("libs.ini",
                                "[SymbolLibraries]\nLib1=lib|$SITELIB\\lib|1\nLib2=lib|sub|0\nLib3=stdlib|mega|3\n"
                                "Lib4=|own|1\n");
  const std::string prj = Write("other.prj", "[SymbolLibraries]\nLib1=lib|work|1\nLib2=core|own|0\n");
  // Answers are taken in order: the ini file twice, then the project file.
  user_.AnswerFileDialog({true, ini}).AnswerFileDialog({true, ini}).AnswerFileDialog({true, prj});
  std::vector<ShownRow> rows;
  Run({Import(), Import(), Import(), [&](HWND modal) { rows = Shown(modal); }, PressDialog(kOk)});
  std::vector<std::pair<std::string, std::string>> shown;
  for (const ShownRow& row : rows) shown.emplace_back(row.name, row.path);
  // Clashing names get the next free suffix: the second lib becomes lib_1 and the stdlib entry
  // stdlib_1, and the repeated import goes on with lib_2, lib_3 and stdlib_2; relative folders
  // such as sub are shown as full paths in the temporary folder.
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"demo", ".\\own"},
                                                                     {"stdlib", "$SITELIB\\stdlib"},
                                                                     {"work", Path("work")},
                                                                     {"mega", Path("mega")},
                                                                     {"lib", "$SITELIB\\lib"},
                                                                     {"lib_1", Path("sub")},
                                                                     {"stdlib_1", Path("mega")},
                                                                     {"lib_2", "$SITELIB\\lib"},
                                                                     {"lib_3", Path("sub")},
                                                                     {"stdlib_2", Path("mega")},
                                                                     {"lib_4", Path("work")},
                                                                     {"core", Path("own")}}));
  std::vector<int> types;
  for (const HostLibrary& library : Held(host_)) types.push_back(library.type);
  // From the ini file types 0 and 1 become 2 and type 3 stays; from the project file type 1 stays
  // and type 0 becomes 2.
  EXPECT_EQ(types, (std::vector<int>{0, 2, 1, 3, 2, 2, 3, 2, 2, 3, 1, 2}));
  ASSERT_EQ(user_.FileDialogs().size(), 3u);
  // The three dialogs are checked through the first.
  const win32::FileDialogRequest& asked = user_.FileDialogs().front();
  EXPECT_EQ(asked.defaultExtension, "*.prj");
  // Only these two flags are checked; others may be set too.
  EXPECT_EQ(asked.flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT), DWORD{OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT});
  EXPECT_EQ(asked.filters, (std::vector<std::pair<std::string, std::string>>{
                               {"Project files (*.prj)", "*.prj"},
                               {"Ini files (*.ini)", "*.ini"},
                               {"Project and Ini files (*.prj;*.ini)", "*.prj;*.ini"},
                               {"All files (*.*)", "*.*"}}));
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

// A profile value ends at its first NUL: an entry starting with one is
// empty and ends the list, one with a NUL inside keeps the text before it.
TEST_F(LibrariesPageTest, AnEntryEndsAtItsFirstNul) {
  using namespace std::string_literals;
  struct Case {
    std::string entries;
    std::vector<std::string> names;
  } cases[] = {
      {"Lib1=\0hidden|sub|1\nLib2=core|own|0\n"s, {"demo", "stdlib", "work", "mega"}},
      {"Lib1=core|own|0\nLib2=\0hidden|sub|1\nLib3=more|own|0\n"s, {"demo", "stdlib", "work", "mega", "core"}},
      {"Lib1=co\0re|own|0\nLib2=more|own|0\n"s, {"demo", "stdlib", "work", "mega", "co", "more"}},
  };
  // Case one: Lib1 is empty and ends the list, so core is never read; case two: core is read, then
  // the empty Lib2 ends it before Lib3; case three: co\0re gives co, and the list goes on to more.
  for (const Case& c : cases) {
    // Each case rewrites the same file and queues its own answer on the driver.
    user_.AnswerFileDialog({true, Write("nul.ini", "[SymbolLibraries]\n" + c.entries)});
    std::vector<std::string> names;
    Run({Import(), [&](HWND modal) { names = ShownNames(modal); }, PressDialog(kCancel)});
    EXPECT_EQ(names, c.names) << c.entries;
  }
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

// A project naming thousands of libraries imports whole, each under its own
// name (bench/ holds the figure for the time the reading takes; the reader's
// own test takes 16,000).
TEST_F(LibrariesPageTest, AProjectOfThousandsOfLibrariesImportsWhole) {
  constexpr int kLibraries = 2000;
  std::string text = "[DesignInfo]\nName=big\n[SymbolLibraries]\n";
  // Names repeat every 1000 entries: n = 1000 gives lib0, n = 1001 gives lib1 again, which becomes
  // lib1_1, and n = 2000 gives lib0_1.
  for (int n = 1; n <= kLibraries; ++n) text += "Lib" + std::to_string(n) + "=lib" + std::to_string(n % 1000) + "|sub|1\n";
  user_.AnswerFileDialog({true, Write("big.prj", text)});
  Run({Import(), PressDialog(kOk)});
  const std::vector<HostLibrary> held = Held(host_);
  ASSERT_EQ(held.size(), before_.size() + kLibraries);
  // Index 4 is the first imported row, after the four host libraries.
  EXPECT_EQ(held[4].name, "lib1");
  EXPECT_EQ(held[4 + 999].name, "lib0");
  EXPECT_EQ(held[4 + 1000].name, "lib1_1");
  EXPECT_EQ(held.back().name, "lib0_1");
  // Type 1 from a project file stays 1.
  EXPECT_EQ(held.back().type, 1);
}

// An ini file that cannot be read is reported like a project file that
// cannot (it used to add nothing and say nothing).
TEST_F(LibrariesPageTest, AFileOfAnotherKindOrUnreadableIsReportedAndChangesNothing) {
  // A .txt file counts as another kind even with valid content; gone.ini and gone.prj do not
  // exist.
  const std::vector<std::string> paths{Write("libs.txt", "[SymbolLibraries]\nLib1=lib|sub|1\n"), Path("gone.ini"),
                                       Path("gone.prj")};
  for (const std::string& path : paths) user_.AnswerFileDialog({true, path});
  // The fourth dialog is cancelled, which reports nothing.
  user_.AnswerFileDialog({false, ""});
  std::vector<std::string> names;
  Run({Import(), Import(), Import(), Import(), [&](HWND modal) { names = ShownNames(modal); }, PressDialog(kOk)});
  EXPECT_EQ(names, (std::vector<std::string>{"demo", "stdlib", "work", "mega"}));
  std::vector<std::string> expected;
  for (const std::string& path : paths) expected.push_back("Cannot import libraries from \"" + path + "\"");
  EXPECT_EQ(MessageTexts(user_), expected);
  for (const win32::MessageBoxRequest& request : user_.MessageBoxes())
    EXPECT_EQ(request.type & MB_ICONMASK, MB_ICONHAND);
  EXPECT_FALSE(installation_.Context().symbolLibrariesChanged) << "an unchanged page stores nothing";
}

TEST_F(LibrariesPageTest, LeavingWithEditsAsksAndShowsTheHostsListAgain) {
  struct Case {
    int answer;
    std::vector<std::string> held;
    std::size_t updates;  // the page's own, before the dialog's on OK
  };
  // No: the page shows the host's list again, and only the dialog's update at OK is heard; Yes:
  // the page stores the list without work when it is left, giving its own update before the
  // dialog's.
  for (const Case& c : {Case{IDNO, {"demo", "stdlib", "work", "mega"}, 1},
                        Case{IDYES, {"demo", "stdlib", "mega"}, 2}}) {
    // Restores the host's starting list, which the Yes case changed.
    Host(before_);
    watcher_.changed.clear();
    user_ = win32::ScriptedDriver();
    user_.AnswerMessageBox(c.answer);
    std::vector<std::string> shown;
    Run({Choose(2), EditorButton(LBE_ID_DELETE), [](HWND modal) { ASSERT_TRUE(Select(modal, "PCB")); },
         [](HWND modal) { ASSERT_TRUE(Select(modal, "Symbol Libraries")); },
         [&](HWND modal) { shown = ShownNames(modal); }, PressDialog(kOk)});
    EXPECT_EQ(shown, c.held);
    std::vector<std::string> held;
    for (const HostLibrary& library : Held(host_)) held.push_back(library.name);
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(watcher_.changed.size(), c.updates);
    ASSERT_EQ(user_.MessageBoxes().size(), 1u);
    EXPECT_EQ(user_.MessageBoxes().front().text, "Do you want to save the changes you've made in this page?");
    EXPECT_EQ(user_.MessageBoxes().front().caption, "Project Settings");
  }
}

// A list the host took only in part is not reported as stored: the host
// gets its old list back, nobody is told, and the dialog stays open.
TEST_F(LibrariesPageTest, ALibraryTheHostRefusesFailsTheSaveAndKeepsTheHostsList) {
  const std::string ini = Write("extra.ini", "[SymbolLibraries]\nLib1=extra|sub|1\n");
  // The host will not take a library named extra.
  host_.RefuseLibrary("extra");
  for (int button : {kApply, kOk}) {
    user_ = win32::ScriptedDriver();
    user_.AnswerFileDialog({true, ini});
    std::vector<std::string> shown;
    // Deletes stdlib and imports extra, then presses Apply or OK, which fails; Cancel then ends
    // the dialog with 0.
    EXPECT_EQ(Run({Choose(1), EditorButton(LBE_ID_DELETE), Import(),
                   [&](HWND modal) {
                     Press(modal, button);
                     shown = ShownNames(modal);
                     Press(modal, kCancel);
                   }}),
              0)
        << button;
    EXPECT_EQ(shown, (std::vector<std::string>{"demo", "work", "mega", "extra"})) << "the edits stay";
    EXPECT_EQ(Held(host_), before_);
    EXPECT_FALSE(installation_.Context().symbolLibrariesChanged);
    // watcher_ is never cleared in this loop, so this covers both buttons.
    EXPECT_TRUE(watcher_.changed.empty());
  }
}

// The Library dialog as the page opens it: each step after the one that
// opened it works the dialog.
Step LibraryDialog(const std::string& path, const std::string& name) {
  return [path, name](HWND modal) {
    // Fills in path and name and picks Readonly, which the host holds as type 2.
    ASSERT_TRUE(win32::ui::Type(Control(modal, IDC_LIBRARY_PATH), path));
    ASSERT_TRUE(win32::ui::Type(Control(modal, IDC_LIBRARY_ALIAS), name));
    ASSERT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_LIBRARY_TYPE), "Readonly"));
    ASSERT_TRUE(win32::ui::Click(Control(modal, IDOK)));
  };
}

TEST_F(LibrariesPageTest, AddTakesALibraryFromTheLibraryDialogUnderANameNoRowHas) {
  // KV_REGISTRY is removed from the environment while this test runs.
  kvtest::ScopedEnv registry("KV_REGISTRY", std::nullopt);
  std::vector<std::string> names;
  Run({EditorButton(LBE_ID_NEW), LibraryDialog(Path("sub"), "extra"), EditorButton(LBE_ID_NEW),
       LibraryDialog(Path("sub"), "WORK"), [&](HWND modal) { names = ShownNames(modal); }, PressDialog(kOk)});
  EXPECT_EQ(names, (std::vector<std::string>{"demo", "stdlib", "work", "mega", "extra"}));
  // sub lies in the project folder, so it is stored as .\sub.
  EXPECT_EQ(Held(host_).back(), (HostLibrary{"extra", ".\\sub", Path("sub"), 2}));
  ASSERT_EQ(user_.MessageBoxes().size(), 1u);
  EXPECT_EQ(user_.MessageBoxes().front().text, "Library with specified name already added to the list");
  EXPECT_EQ(user_.MessageBoxes().front().type & MB_ICONMASK, MB_ICONHAND);
}

// A double-click on the selected row opens it in the Library dialog; its
// own name, in another case too, is no clash.
TEST_F(LibrariesPageTest, DoubleClickEditsTheRowAndRefusesAnotherRowsName) {
  std::string shownName;
  std::vector<std::string> names;
  auto edit = [](HWND modal) { ASSERT_TRUE(win32::ui::DoubleClickListItem(List(modal), 2)); };
  Run({edit,
       [&](HWND modal) {
         // The dialog opens with the row's name, work.
         shownName = win32::GetWindowTextString(Control(modal, IDC_LIBRARY_ALIAS));
         // STDLIB clashes with stdlib, another row, despite the different case.
         ASSERT_TRUE(win32::ui::Type(Control(modal, IDC_LIBRARY_ALIAS), "STDLIB"));
         ASSERT_TRUE(win32::ui::Click(Control(modal, IDOK)));
       },
       edit, LibraryDialog(Path("mega"), "Work"), [&](HWND modal) { names = ShownNames(modal); }, PressDialog(kOk)});
  EXPECT_EQ(shownName, "work");
  EXPECT_EQ(names, (std::vector<std::string>{"demo", "stdlib", "Work", "mega"}));
  EXPECT_EQ(Held(host_)[2], (HostLibrary{"Work", ".\\mega", Path("mega"), 2}));
  EXPECT_EQ(MessageTexts(user_), (std::vector<std::string>{"Library with specified name already added to the list"}));
}

TEST_F(LibrariesPageTest, ThePageIsThereOnlyWithAProjectOpen) {
  std::vector<std::string> withProject;
  Run({[&](HWND modal) {
    withProject = TreeLines(Tree(modal));
    Press(modal, kCancel);
  }});
  EXPECT_EQ(withProject, (std::vector<std::string>{"Symbol Libraries", "PCB"}));

  // An empty project path counts as no project open.
  project_.projectPath.clear();
  // A fresh driver, since the first run used up the script.
  user_ = win32::ScriptedDriver();
  std::vector<std::string> without;
  user_.Then([&](HWND modal) {
    without = TreeLines(Tree(modal));
    Press(modal, kCancel);
  });
  installation_.Run(user_);
  EXPECT_EQ(without, (std::vector<std::string>{"PCB"}));
}

}  // namespace
