// The Library dialog as a user works it, on a real library tree: the path
// watcher's proposals while the user types, the type box, the folder
// browser, the starting folder, the checks on OK, and closing it while the
// watcher works.
#include <gtest/gtest.h>
#include <win32/icons.h>
#include <win32/resources.h>
#include <win32/uidriver.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "pages/project/BrowseLibDlg.h"
#include "pages/project/LibraryPathWatcher.h"

namespace {

using kvsettings::CBrowseLibDlg;

std::string Text(HWND modal, int id) { return win32::GetWindowTextString(GetDlgItem(modal, id)); }

// Types into the control found by id through the UI driver. An ASSERT in a void helper only
// returns from this helper, so a failed type is reported but the calling script step keeps going.
void Type(HWND modal, int id, const std::string& text) {
  ASSERT_TRUE(win32::ui::Type(win32::ui::Find(modal, id), text)) << id;
}

// Clicks the control found by id. As with Type, a failed ASSERT only ends this helper and not the
// caller's script step.
void Click(HWND modal, int id) { ASSERT_TRUE(win32::ui::Click(win32::ui::Find(modal, id))) << id; }

// Asks the static icon control for its HICON with STM_GETICON and maps it back to a resource id
// through win32::IconResourceId. This lets the tests compare what is shown with the IDI_LIB_
// constants.
UINT ShownIcon(HWND modal) {
  auto icon = reinterpret_cast<HICON>(SendMessageA(GetDlgItem(modal, IDC_LIBRARY_ICON), STM_GETICON, 0, 0));
  return win32::IconResourceId(icon);
}

// Reads the type box's selection as the integer the tests compare with 1, 2 and 3, where 3 is the
// megafile type.
int ShownType(HWND modal) { return kvsettings::SelectedLibraryType(GetDlgItem(modal, IDC_LIBRARY_TYPE)); }

// The user looks at the dialog until the watcher has brought what is awaited.
void AwaitWatcher(const std::function<bool()>& shown) { ASSERT_TRUE(kvtest::PumpUntil(shown)); }

// Each test gets a fresh dialog whose project directory is a real library tree, a scripted user,
// and KV_REGISTRY unset, so the start folder falls back to the tree unless a test writes a
// registry file.
class BrowseLibDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog_ = std::make_unique<CBrowseLibDlg>(nullptr);
    // Typed relative paths and the fallback start folder are both expected to resolve against this
    // directory.
    dialog_->m_projectDirectory = tree_.Root().c_str();
  }

  INT_PTR Run() {
    // The scripted user is installed only while DoModal runs. Its Then steps and message-box
    // answers play in the order they were queued.
    win32::ScopedUiDriver installed(user_);
    return dialog_->DoModal();
  }

  // Gathers the text of every message box the user saw, in order, and flags any box whose type
  // differs from the one expected. A test can then compare the whole sequence at once.
  std::vector<std::string> MessagesShown(UINT type) const {
    std::vector<std::string> texts;
    for (const win32::MessageBoxRequest& box : user_.MessageBoxes()) {
      EXPECT_EQ(box.type, type) << box.text;
      texts.push_back(box.text);
    }
    return texts;
  }

  kvtest::LibraryTree tree_;
  kvtest::ScopedEnv registry_{"KV_REGISTRY", std::nullopt};
  // Captured when the fixture is built, before any dialog runs, so tests can check that the dialog
  // puts the current directory back.
  std::filesystem::path startDirectory_ = std::filesystem::current_path();
  win32::ScriptedDriver user_;
  // Held by pointer so a test can end the dialog object mid-test with reset(). The watcher tests
  // need this to see what is left behind once the dialog is gone.
  std::unique_ptr<CBrowseLibDlg> dialog_;
};

// First in the file: the folder of the last accepted library, which outlives
// its dialog, would be the start otherwise (CTest runs each test alone).
TEST_F(BrowseLibDlgTest, ANewLibraryStartsInTheInstalledSymbolsFolder) {
  struct Case {
    const char* registry;
    std::string start;
  };
  // As in a .reg file, the key comes in brackets and "@" names its default value. Each case
  // appends one value line below the key.
  const std::string key = "[HKEY_LOCAL_MACHINE\\Software\\Quillon\\Ondrel\\Libraries]\n";
  // A default REG_SZ with or without a trailing backslash gives the same start with a single
  // separator. A REG_EXPAND_SZ is shown unexpanded. An empty string, a DWORD, or a value other
  // than the default all fall back to the project directory.
  const Case cases[] = {
      {"@=REG_SZ:C:\\Lib\n", "C:\\Lib\\Plotvex\\Symbols"},
      {"@=REG_SZ:C:\\Lib\\\n", "C:\\Lib\\Plotvex\\Symbols"},
      {"@=REG_EXPAND_SZ:%QMB_HOME%\\Lib\n", "%QMB_HOME%\\Lib\\Plotvex\\Symbols"},
      {"@=REG_SZ:\n", tree_.Root()},
      {"@=REG_DWORD:7\n", tree_.Root()},
      {"Other=REG_SZ:C:\\Lib\n", tree_.Root()},
  };
  // Each case builds its own registry file, dialog and user, and every case cancels. No case
  // therefore leaves an accepted library folder behind for the next one to start from.
  for (const Case& c : cases) {
    kvtest::TempDir dir;
    kvtest::WriteFile(dir.path() / "registry.txt", key + c.registry);
    registry_.Set((dir.path() / "registry.txt").string());
    CBrowseLibDlg dialog(nullptr);
    dialog.m_projectDirectory = tree_.Root().c_str();
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) { EXPECT_EQ(Text(modal, IDC_LIBRARY_PATH), c.start) << c.registry; });
    win32::ScopedUiDriver installed(user);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
  // With no registry at all, the start is the project directory.
  registry_.Set(std::nullopt);
  user_.Then([&](HWND modal) { EXPECT_EQ(Text(modal, IDC_LIBRARY_PATH), tree_.Root()) << "no registry"; });
  EXPECT_EQ(Run(), IDCANCEL);
}

// The watcher answers asynchronously. Each AwaitWatcher pumps messages until the field that should
// change shows its new value, and only then are the other fields checked.
TEST_F(BrowseLibDlgTest, ANewLibraryTakesItsTypeIconAndNameFromThePathWhileTheUserTypes) {
  user_
      .Then([&](HWND modal) {
        // The doubled inner blank and the trailing blank become "my_lib": the run of blanks turns
        // into one underscore and the trailing blank is dropped.
        Type(modal, IDC_LIBRARY_PATH, tree_.Path("my  lib "));
        AwaitWatcher([&] { return Text(modal, IDC_LIBRARY_ALIAS) == "my_lib"; });
        EXPECT_EQ(ShownIcon(modal), static_cast<UINT>(IDI_LIB_READONLY_INVALID)) << "no symbols there";
        Type(modal, IDC_LIBRARY_PATH, tree_.Path("mega"));
        AwaitWatcher([&] { return Text(modal, IDC_LIBRARY_ALIAS) == "mega"; });
        EXPECT_EQ(ShownType(modal), 3) << "a megafile";
        EXPECT_EQ(ShownIcon(modal), static_cast<UINT>(IDI_LIB_MEGAFILE));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(modal, IDC_LIBRARY_TYPE)));
        // The trailing slash still names the cfg folder, and the name "core" comes from what its
        // lib.cfg declares rather than from the folder name.
        Type(modal, IDC_LIBRARY_PATH, tree_.Path("cfg") + "/");
        AwaitWatcher([&] { return Text(modal, IDC_LIBRARY_ALIAS) == "core"; });
        EXPECT_EQ(ShownType(modal), 1) << "a folder that is no megafile is never one";
        Type(modal, IDC_LIBRARY_PATH, tree_.Path("plain"));
        // This waits on the icon rather than the name, because the name is expected to stay as it
        // was.
        AwaitWatcher([&] { return ShownIcon(modal) == IDI_LIB_WRITEABLE_INVALID; });
        EXPECT_EQ(Text(modal, IDC_LIBRARY_ALIAS), "core") << "a declared name is taken once, then kept";
      })
      .Then([](HWND modal) { Click(modal, IDOK); });
  // The fields are read back only after OK, so they hold the last path typed and the name and type
  // the watcher proposed.
  ASSERT_EQ(Run(), IDOK);
  EXPECT_EQ(dialog_->m_name, "core");
  EXPECT_EQ(dialog_->m_path, tree_.Path("plain").c_str());
  EXPECT_EQ(dialog_->m_type, 1);
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

TEST_F(BrowseLibDlgTest, OnceTheUserGoesToTheNameThePathNoLongerNamesTheLibrary) {
  user_.Then([&](HWND modal) {
    Type(modal, IDC_LIBRARY_PATH, tree_.Path("plain"));
    AwaitWatcher([&] { return Text(modal, IDC_LIBRARY_ALIAS) == "plain"; });
    // A name typed before the watcher has looked at the new path stays too.
    Type(modal, IDC_LIBRARY_PATH, tree_.Path("mega"));
    // The name is typed straight after the path, before the watcher has had a chance to look at
    // the new path.
    Type(modal, IDC_LIBRARY_ALIAS, "mine");
    // This waits on the megafile icon, which shows the watcher has handled the new path, and then
    // checks that the typed name survived.
    AwaitWatcher([&] { return ShownIcon(modal) == IDI_LIB_MEGAFILE; });
    EXPECT_EQ(Text(modal, IDC_LIBRARY_ALIAS), "mine");
    Type(modal, IDC_LIBRARY_PATH, tree_.Path("cfg"));
    AwaitWatcher([&] { return ShownIcon(modal) == IDI_LIB_WRITEABLE; });
    EXPECT_EQ(Text(modal, IDC_LIBRARY_ALIAS), "mine") << "lib.cfg declares core";
  });
  user_.Then([](HWND modal) { Click(modal, IDOK); });
  ASSERT_EQ(Run(), IDOK);
  EXPECT_EQ(dialog_->m_name, "mine");
}

// SetLibrary before DoModal fills the path, name and type. The dialog then starts at the library's
// own path instead of the project directory.
TEST_F(BrowseLibDlgTest, AnEditedLibraryKeepsItsNameAndStartsAtItsPath) {
  dialog_->SetLibrary("kept", tree_.Path("writeable").c_str(), 2);
  user_.Then([&](HWND modal) {
    EXPECT_EQ(Text(modal, IDC_LIBRARY_PATH), tree_.Path("writeable"));
    EXPECT_EQ(Text(modal, IDC_LIBRARY_ALIAS), "kept");
    // The icon follows the given type 2, so a writeable folder shows the read-only icon.
    AwaitWatcher([&] { return ShownIcon(modal) == IDI_LIB_READONLY; });
    Type(modal, IDC_LIBRARY_PATH, tree_.Path("plain"));
    AwaitWatcher([&] { return ShownIcon(modal) == IDI_LIB_READONLY_INVALID; });
    EXPECT_EQ(Text(modal, IDC_LIBRARY_ALIAS), "kept");
  });
  user_.Then([](HWND modal) { Click(modal, IDOK); });
  ASSERT_EQ(Run(), IDOK);
  EXPECT_EQ(dialog_->m_name, "kept");
  EXPECT_EQ(dialog_->m_path, tree_.Path("plain").c_str());
  // The edited library keeps both its name and its type 2 after the path changes.
  EXPECT_EQ(dialog_->m_type, 2);
}

// Only the plain folder is marked as lying on a read-only file system.
TEST_F(BrowseLibDlgTest, ChoosingMegafileForAFolderWithoutOneSwitchesBack) {
  pimlib::SetReadOnlyFileSystem(tree_.Path("plain"));
  dialog_->SetLibrary("lib", tree_.Path("writeable").c_str(), 1);
  user_.Then([&](HWND modal) {
    HWND typeBox = GetDlgItem(modal, IDC_LIBRARY_TYPE);
    // Choosing Megafile for a folder without one puts the previous type back inside the selection
    // itself. That is why the type is checked at once, without waiting for the watcher.
    ASSERT_TRUE(win32::ui::ChooseComboItem(typeBox, "Megafile"));
    EXPECT_EQ(ShownType(modal), 1) << "Writeable again, at once";
    Type(modal, IDC_LIBRARY_PATH, tree_.Path("plain"));
    // This waits until the watcher has set type 2 for the read-only folder before trying Megafile
    // again.
    AwaitWatcher([&] { return ShownType(modal) == 2; });
    ASSERT_TRUE(win32::ui::ChooseComboItem(typeBox, "Megafile"));
    EXPECT_EQ(ShownType(modal), 2) << "Readonly on a read-only file system";
  });
  EXPECT_EQ(Run(), IDCANCEL);
}

// The second dialog is given no project directory. The root it shows can therefore only come from
// the folder holding the last accepted library, which is the parent of writeable.
TEST_F(BrowseLibDlgTest, TheNextNewLibraryStartsWhereTheLastAcceptedOneLay) {
  dialog_->SetLibrary("first", tree_.Path("writeable").c_str(), 1);
  user_.Then([](HWND modal) { Click(modal, IDOK); });
  ASSERT_EQ(Run(), IDOK);
  // The first dialog object ends here, and the current directory must be back to what it was
  // before that dialog ran.
  dialog_.reset();
  EXPECT_EQ(std::filesystem::current_path(), startDirectory_) << "the directory current before the dialog";

  CBrowseLibDlg next(nullptr);
  win32::ScriptedDriver user;
  user.Then([&](HWND modal) { EXPECT_EQ(Text(modal, IDC_LIBRARY_PATH), tree_.Root()); });
  win32::ScopedUiDriver installed(user);
  EXPECT_EQ(next.DoModal(), IDCANCEL);
}

// After a refused name the message box shows and the dialog stays open, so the second step cancels
// it. For an accepted name the dialog has already closed and the second step never runs.
TEST_F(BrowseLibDlgTest, NamesAreCheckedWithTheirMessagesAndTheDialogStaysOpen) {
  struct Case {
    std::string name;
    const char* message;  // null: accepted
  };
  const Case cases[] = {
      {"", "The library name cannot be empty"},
      {"my lib",
       "Library names must start with a letter (a-z) and may contain only alpha-numeric characters and underscores"},
      {"1st", "Library names must start with a letter (a-z) and may contain only alpha-numeric characters and "
              "underscores"},
      {std::string(65, 'a'), "The library name must be 64 or fewer characters."},
      {std::string(64, 'a'), nullptr},
      {"lib_2", nullptr},
  };
  for (const Case& c : cases) {
    CBrowseLibDlg dialog(nullptr);
    dialog.m_projectDirectory = tree_.Root().c_str();
    dialog.SetLibrary("old", tree_.Path("writeable").c_str(), 1);
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      Type(modal, IDC_LIBRARY_ALIAS, c.name);
      Click(modal, IDOK);
    });
    user.Then([](HWND modal) { Click(modal, IDCANCEL); });
    win32::ScopedUiDriver installed(user);
    INT_PTR result = dialog.DoModal();
    // For accepted cases, m_name must hold the typed text and no message may have been shown.
    if (!c.message) {
      EXPECT_EQ(result, IDOK) << c.name;
      EXPECT_EQ(dialog.m_name, c.name.c_str());
      EXPECT_TRUE(user.MessageBoxes().empty()) << c.name;
      continue;
    }
    EXPECT_EQ(result, IDCANCEL) << c.name;
    // Exactly one message box is shown per refused name, with the text from the case and an
    // exclamation icon.
    ASSERT_EQ(user.MessageBoxes().size(), 1u) << c.name;
    EXPECT_EQ(user.MessageBoxes()[0].text, c.message);
    EXPECT_EQ(user.MessageBoxes()[0].type, MB_ICONEXCLAMATION);
  }
}

// Trailing blanks are kept, a relative path is not made absolute, and the URL passes OK with no
// create question or other message.
TEST_F(BrowseLibDlgTest, TheTypedPathIsReturnedAsTypedAndMeantFromTheProjectDirectory) {
  // Relative to the project directory, with trailing blanks, and a URL that
  // is never looked for.
  for (const std::string& typed : {std::string("writeable  "), std::string("http://libs.invalid/std")}) {
    CBrowseLibDlg dialog(nullptr);
    dialog.m_projectDirectory = tree_.Root().c_str();
    dialog.SetLibrary("lib", "", 1);
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      Type(modal, IDC_LIBRARY_PATH, typed);
      Click(modal, IDOK);
    });
    win32::ScopedUiDriver installed(user);
    ASSERT_EQ(dialog.DoModal(), IDOK) << typed;
    EXPECT_EQ(dialog.m_path, typed.c_str());
    EXPECT_TRUE(user.MessageBoxes().empty()) << typed;
  }
}

// The first OK asks whether to create the directory, and No leaves the dialog open with nothing
// created. The second OK asks again, and Yes creates both levels and closes the dialog with IDOK.
TEST_F(BrowseLibDlgTest, AMissingDirectoryIsCreatedOnlyWhenTheUserSaysYes) {
  const std::string missing = tree_.Path("new/sub");
  dialog_->SetLibrary("lib", missing.c_str(), 1);
  user_.Then([](HWND modal) { Click(modal, IDOK); })
      .AnswerMessageBox(IDNO)
      .Then([&](HWND modal) {
        EXPECT_FALSE(std::filesystem::exists(missing));
        Click(modal, IDOK);
      })
      .AnswerMessageBox(IDYES);
  ASSERT_EQ(Run(), IDOK);
  EXPECT_TRUE(std::filesystem::is_directory(missing));
  const std::string question = "The directory does not exist. Do you want to create '" + missing + "' ?";
  // Both questions carry the same text and the same yes/no question type.
  EXPECT_EQ(MessagesShown(MB_YESNO | MB_ICONQUESTION), (std::vector<std::string>{question, question}));
}

// Answering Yes for a path that cannot be made brings a second box with a hand icon. The dialog
// stays open, so the script cancels.
TEST_F(BrowseLibDlgTest, ADirectoryThatCannotBeMadeIsReported) {
  dialog_->SetLibrary("lib", tree_.Path("mega/sym.lib/sub").c_str(), 1);
  user_.Then([](HWND modal) { Click(modal, IDOK); }).AnswerMessageBox(IDYES).Then([](HWND modal) {
    Click(modal, IDCANCEL);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  ASSERT_EQ(user_.MessageBoxes().size(), 2u);
  EXPECT_EQ(user_.MessageBoxes()[1].text, "Cannot create !");
  EXPECT_EQ(user_.MessageBoxes()[1].type, MB_ICONHAND);
}

// The browser opens with the path both selected and expanded. The status line reports what each
// selected folder holds. Returning true accepts the last selection, cfg, into the path field.
TEST_F(BrowseLibDlgTest, TheFolderBrowserStartsAtThePathAndTellsWhatAFolderHolds) {
  dialog_->SetLibrary("", tree_.Path("writeable").c_str(), 1);
  std::vector<std::string> statuses;
  user_.AnswerFolderDialog([&](win32::FolderBrowser& browser) {
    EXPECT_EQ(browser.Caption(), "Browse for Library Folder");
    EXPECT_EQ(browser.Selection(), tree_.Path("writeable"));
    EXPECT_EQ(browser.Expanded(), tree_.Path("writeable"));
    for (const char* folder : {"plain", "mega", "numbered", "cfg"}) {
      browser.Select(tree_.Path(folder));
      statuses.push_back(browser.StatusText());
    }
    return true;
  });
  user_.Then([](HWND modal) { Click(modal, IDC_LIBRARY_BROWSE); }).Then([&](HWND modal) {
    EXPECT_EQ(Text(modal, IDC_LIBRARY_PATH), tree_.Path("cfg"));
    // After browsing, the current directory is the project directory.
    EXPECT_EQ(std::filesystem::current_path(), tree_.Root()) << "the project directory again";
  });
  EXPECT_EQ(Run(), IDCANCEL);
  ASSERT_EQ(user_.FolderDialogs().size(), 1u);
  // The browser flags are compared as one whole value.
  EXPECT_EQ(user_.FolderDialogs()[0].flags, 0x345u);
  EXPECT_EQ(statuses, (std::vector<std::string>{"NOTE: No symbols or schematics found in selected directory.",
                                                "Found: Symbols[M]", "Found: Symbols[M] Symbols",
                                                "Found: Symbols"}));
}

// When the path starts with a soft name, the browser opens at that name's folder. The chosen
// folder is written back under the soft name with a forward slash.
TEST_F(BrowseLibDlgTest, ASoftNameInThePathBrowsesToASoftName) {
  kvpathmap::DefineLocation("LIBS", tree_.Root());
  dialog_->SetLibrary("lib", "$LIBS", 1);
  user_.AnswerFolderDialog([&](win32::FolderBrowser& browser) {
    EXPECT_EQ(browser.Selection(), tree_.Root()) << "the soft name's folder";
    browser.Select(tree_.Path("mega"));
    return true;
  });
  user_.Then([](HWND modal) { Click(modal, IDC_LIBRARY_BROWSE); }).Then([](HWND modal) {
    EXPECT_EQ(Text(modal, IDC_LIBRARY_PATH), "$LIBS/mega");
  });
  EXPECT_EQ(Run(), IDCANCEL);
}

// The dialog is cancelled straight after a path is typed, while the watcher is still working on
// it.
TEST_F(BrowseLibDlgTest, ClosingTheDialogWhileTheWatcherWorksLeavesNothingBehind) {
  user_.Then([&](HWND modal) {
    Type(modal, IDC_LIBRARY_PATH, tree_.Path("mega"));
    Click(modal, IDCANCEL);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  // The watcher goes on without effect until the dialog object ends.
  win32::ui::Wait(300);
  dialog_.reset();
  MSG left;
  EXPECT_FALSE(PeekMessageA(&left, nullptr, kvsettings::WM_LIBRARY_WATCHER, kvsettings::WM_LIBRARY_WATCHER,
                            PM_NOREMOVE));
  EXPECT_EQ(std::filesystem::current_path(), startDirectory_);
}

TEST_F(BrowseLibDlgTest, EndingTheDialogObjectWhileItsWindowExistsNeverWaitsForEver) {
  // The watcher asks the window for its fields while the destructor waits
  // for the watcher: the wait answers it.
  ASSERT_TRUE(dialog_->Create(IDD_LIBRARY));
  dialog_->ShowWindow(SW_SHOW);
  // Typing a path starts the watcher, which is then still at work when the destructor runs.
  ASSERT_TRUE(win32::ui::Type(GetDlgItem(dialog_->m_hWnd, IDC_LIBRARY_PATH), tree_.Path("numbered")));
  dialog_.reset();
  MSG left;
  EXPECT_FALSE(PeekMessageA(&left, nullptr, kvsettings::WM_LIBRARY_WATCHER, kvsettings::WM_LIBRARY_WATCHER,
                            PM_NOREMOVE));
}

// pimlib::OverlappingCalls counts calls into the path library that ran at the same time. Zero
// means the watcher and the dialog's own detection took turns.
TEST_F(BrowseLibDlgTest, TheWatcherAndTheDialogNeverCallThePathLibraryAtOnce) {
  user_.Then([&](HWND modal) {
    for (const char* folder : {"plain", "mega", "numbered", "writeable"}) {
      Type(modal, IDC_LIBRARY_PATH, tree_.Path(folder));
      // The dialog's own detection runs beside the watcher's.
      ASSERT_TRUE(win32::ui::ChooseComboItem(GetDlgItem(modal, IDC_LIBRARY_TYPE), "Megafile"));
      // Waiting for the name to equal the folder name means each pass's watcher work is done
      // before the next path is typed.
      AwaitWatcher([&] { return Text(modal, IDC_LIBRARY_ALIAS) == folder; });
    }
  });
  EXPECT_EQ(Run(), IDCANCEL);
  dialog_.reset();
  EXPECT_EQ(pimlib::OverlappingCalls(), 0);
}

// Both language templates must have the same number of controls with the same ids in the same
// order. Each listed string id must exist in both languages with differing text, so none is left
// untranslated.
TEST(LibraryDialogTemplates, TheJapaneseDialogHasTheEnglishOnesControlsAndEveryString) {
  constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  constexpr LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
  HINSTANCE module = AfxGetResourceHandle();
  const win32::DialogTemplate* english = win32::FindDialogTemplate(module, IDD_LIBRARY, kEnglish);
  const win32::DialogTemplate* japanese = win32::FindDialogTemplate(module, IDD_LIBRARY, kJapanese);
  ASSERT_NE(english, nullptr);
  ASSERT_NE(japanese, nullptr);
  ASSERT_EQ(english->items.size(), japanese->items.size());
  for (std::size_t i = 0; i < english->items.size(); ++i) EXPECT_EQ(english->items[i].id, japanese->items[i].id);
  EXPECT_EQ(english->caption, "Library");
  EXPECT_EQ(japanese->caption, "ライブラリ");
  for (UINT id : {16, 17, 18, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34}) {
    std::string englishText;
    std::string japaneseText;
    EXPECT_TRUE(win32::FindStringResource(module, id, kEnglish, englishText)) << id;
    EXPECT_TRUE(win32::FindStringResource(module, id, kJapanese, japaneseText)) << id;
    EXPECT_NE(englishText, japaneseText) << id;
  }
}

}  // namespace
