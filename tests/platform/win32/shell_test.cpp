// The registry file, the shell's path helpers and its folder browser.
#include <gtest/gtest.h>
#include <win32/text.h>
#include <win32/windows.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TestDirs.h"

namespace {

// Each test gets a temporary folder holding a registry text file, with KV_REGISTRY unset; the
// tests point KV_REGISTRY at that file through registry_.Set.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = (dir_.path() / "registry.txt").string();
    // A bracketed key path is followed by name=TYPE:value lines; "@" is the value read with a null
    // name.
    std::ofstream(file_) << "[HKEY_LOCAL_MACHINE\\Software\\Maker\\Libraries]\n"
                            "@=REG_SZ:C:\\Lib\n"
                            "Root=REG_EXPAND_SZ:%HOME%\\x\n"
                            "Count=REG_DWORD:7\n";
  }
  kvtest::TempDir dir_;
  std::string file_;
  kvtest::ScopedEnv registry_{"KV_REGISTRY", std::nullopt};
};

TEST_F(Registry, AKeyOpenedForReadingGivesItsValuesAsStored) {
  registry_.Set(file_);
  HKEY key = nullptr;
  // The sub key matches whatever its case.
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\maker\\LIBRARIES", 0, KEY_READ, &key), ERROR_SUCCESS);
  char text[260];
  DWORD size = sizeof text;
  DWORD type = 0;
  ASSERT_EQ(RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_STREQ(text, "C:\\Lib");
  // 7 is the six characters of "C:\Lib" plus the NUL.
  EXPECT_EQ(size, 7u) << "the NUL counts";
  size = sizeof text;
  ASSERT_EQ(RegQueryValueExA(key, "root", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_EXPAND_SZ);
  EXPECT_STREQ(text, "%HOME%\\x") << "an expandable value comes unexpanded";
  DWORD count = 0;
  size = sizeof count;
  ASSERT_EQ(RegQueryValueExA(key, "Count", nullptr, &type, reinterpret_cast<BYTE*>(&count), &size), ERROR_SUCCESS);
  EXPECT_EQ(count, 7u);
  // A three-byte buffer is too small, so the call fails with ERROR_MORE_DATA and sets size to the
  // 7 bytes needed.
  size = 3;
  EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 7u);
  // An unknown value name gives ERROR_FILE_NOT_FOUND even though the key is open.
  EXPECT_EQ(RegQueryValueExA(key, "missing", nullptr, &type, reinterpret_cast<BYTE*>(text), &size),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // A handle that is already closed is no longer valid.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, WritingToTheMachineKeysIsRefusedAndMissingKeysAreMissing) {
  registry_.Set(file_);
  HKEY key = nullptr;
  // An access mask other than KEY_READ is refused here, and the out key stays null.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Maker\\Libraries", 0, 0x2001F, &key), ERROR_ACCESS_DENIED);
  EXPECT_EQ(key, nullptr);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Other", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  // With KV_REGISTRY unset there is no registry file, so even the key the file holds is not found.
  registry_.Set(std::nullopt);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Maker\\Libraries", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST(ShellPaths, ExistenceDirectoriesAndTheLastComponent) {
  kvtest::TempDir dir;
  std::string folder = dir.MakeDir("a");
  std::ofstream(dir.path() / "a" / "file.txt") << "x";
  EXPECT_TRUE(PathFileExistsA(folder.c_str()));
  EXPECT_TRUE(PathIsDirectoryA(folder.c_str()));
  EXPECT_FALSE(PathIsDirectoryA((folder + "\\file.txt").c_str()));
  EXPECT_FALSE(PathFileExistsA((folder + "\\none").c_str()));

  struct Case {
    const char* path;
    const char* after;
  };
  // Removes the last component in place. A root keeps its backslash: "C:\a" gives "C:\", and "C:\"
  // stays as it is. "a/b/" loses only its trailing slash, and a bare name leaves "".
  for (const Case& c : {Case{"C:\\a\\b", "C:\\a"}, Case{"C:\\a", "C:\\"}, Case{"C:\\", "C:\\"}, Case{"a/b/", "a/b"},
                        Case{"name", ""}}) {
    char path[64];
    // The text is copied into a writable buffer because the call edits it in place.
    std::snprintf(path, sizeof path, "%s", c.path);
    PathRemoveFileSpecA(path);
    EXPECT_STREQ(path, c.after) << c.path;
  }
}

TEST(ShellPaths, SplitAndMakePathsAsTheRuntimeDoes) {
  char drive[_MAX_DRIVE], dir[_MAX_DIR], name[_MAX_FNAME], ext[_MAX_EXT], made[MAX_PATH];
  // The directory part keeps its leading and trailing backslashes, and the extension keeps its
  // dot.
  _splitpath("C:\\libs\\core\\sym.lib", drive, dir, name, ext);
  EXPECT_STREQ(drive, "C:");
  EXPECT_STREQ(dir, "\\libs\\core\\");
  EXPECT_STREQ(name, "sym");
  EXPECT_STREQ(ext, ".lib");
  // With null name and extension, only the drive and directory are joined.
  _makepath(made, drive, dir, nullptr, nullptr);
  EXPECT_STREQ(made, "C:\\libs\\core\\");
}

TEST(StaticControl, ShowsTheIconItIsGiven) {
  HWND icon = CreateWindowExA(0, "Static", "", SS_ICON, 0, 0, 32, 32, nullptr, nullptr, nullptr, nullptr);
  // A handle value used only as a token: the test checks just that the control hands it back.
  auto first = reinterpret_cast<HICON>(static_cast<UINT_PTR>(0x2004));
  // Each STM_SETICON answers with the previous icon, which is 0 at first.
  EXPECT_EQ(SendMessageA(icon, STM_SETICON, reinterpret_cast<WPARAM>(first), 0), 0);
  EXPECT_EQ(SendMessageA(icon, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(first));
  EXPECT_EQ(SendMessageA(icon, STM_SETICON, 0, 0), reinterpret_cast<LRESULT>(first)) << "the previous icon";
  EXPECT_EQ(SendMessageA(icon, STM_GETICON, 0, 0), 0);
  DestroyWindow(icon);
}

// The browser calls this. On BFFM_INITIALIZED it sets the selection by path (wParam TRUE), the
// expanded folder as wide text, and the caption. On each BFFM_SELCHANGED it adds the selected path
// to the vector passed as data and shows the path in the status line.
int BrowseCallback(HWND browser, UINT message, LPARAM parameter, LPARAM data) {
  auto* seen = reinterpret_cast<std::vector<std::string>*>(data);
  if (message == BFFM_INITIALIZED) {
    SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>("C:\\start"));
    SendMessageA(browser, BFFM_SETEXPANDED, TRUE, reinterpret_cast<LPARAM>(L"C:\\start"));
    SetWindowTextA(browser, "Pick");
  }
  if (message == BFFM_SELCHANGED) {
    char path[MAX_PATH];
    SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(parameter), path);
    seen->push_back(path);
    SetWindowTextA(GetDlgItem(browser, IDC_BROWSE_STATUS), (std::string("at ") + path).c_str());
  }
  return 0;
}

TEST(FolderBrowser, TheUserSelectsFoldersReadsTheStatusAndChooses) {
  std::vector<std::string> seen;
  std::vector<std::string> statuses;
  // The scripted user checks what the callback set up, selects two folders, reads the status after
  // each, and returns true to choose.
  win32::ScriptedDriver user;
  user.AnswerFolderDialog([&](win32::FolderBrowser& browser) {
    EXPECT_EQ(browser.Caption(), "Pick");
    EXPECT_EQ(browser.Selection(), "C:\\start");
    EXPECT_EQ(browser.Expanded(), "C:\\start");
    browser.Select("C:\\one");
    statuses.push_back(browser.StatusText());
    browser.Select("C:\\two");
    statuses.push_back(browser.StatusText());
    return true;
  });
  // Puts the scripted user in charge of the dialogs shown while this object lives.
  win32::ScopedUiDriver installed(user);
  BROWSEINFOA info;
  info.lpszTitle = "Title";
  info.ulFlags = 0x345;
  info.lpfn = BrowseCallback;
  info.lParam = reinterpret_cast<LPARAM>(&seen);
  // The window count before and after shows the browser's window is gone once the call returns.
  std::size_t windows = win32::LiveWindowCount();
  LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
  EXPECT_EQ(win32::LiveWindowCount(), windows) << "the browser's window is gone";
  ASSERT_NE(chosen, nullptr);
  char path[MAX_PATH];
  ASSERT_TRUE(SHGetPathFromIDListA(chosen, path));
  EXPECT_STREQ(path, "C:\\two");
  EXPECT_EQ(seen, (std::vector<std::string>{"C:\\one", "C:\\two"}));
  EXPECT_EQ(statuses, (std::vector<std::string>{"at C:\\one", "at C:\\two"}));
  // The driver also records the title and flags it was given, and they arrive unchanged.
  ASSERT_EQ(user.FolderDialogs().size(), 1u);
  EXPECT_EQ(user.FolderDialogs()[0].title, "Title");
  EXPECT_EQ(user.FolderDialogs()[0].flags, 0x345u);
  // The chosen ID list is freed through the shell's allocator.
  IMalloc* allocator = nullptr;
  ASSERT_EQ(SHGetMalloc(&allocator), S_OK);
  allocator->Free(chosen);
  allocator->Release();
}

TEST(FolderBrowser, WithNobodyToChooseItIsCancelled) {
  BROWSEINFOA info;
  // With no driver installed nobody answers the dialog, so it returns null as for a cancel.
  EXPECT_EQ(SHBrowseForFolderA(&info), nullptr);
}

// The folder browser takes its expanded folder as wide text, made from the
// narrow (UTF-8) path.
TEST(AnsiText, BecomesWideCharactersWhenTheyFit) {
  wchar_t wide[8] = {};
  // "C:\" plus one three-byte UTF-8 character gives four wide characters, and length -1 adds the
  // NUL, making 5.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "C:\\\xe6\x97\xa5", -1, wide, 8), 5) << "with the NUL";
  EXPECT_EQ(std::wstring(wide), L"C:\\\u65e5");
  // An explicit length of 2 converts only "ab" and counts no NUL.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 2, wide, 8), 2) << "a length without the NUL";
  // A null buffer asks for the size: 10 characters plus the NUL make 11.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abcdefghij", -1, nullptr, 0), 11) << "the size needed";
  // 11 characters do not fit in 8, so the call fails with 0 rather than cutting.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abcdefghij", -1, wide, 8), 0) << "too long";
  // An incomplete UTF-8 sequence fails with 0, as does a byte that is not UTF-8.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "a\xe6\x97", -1, wide, 8), 0) << "a cut character";
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xff", -1, wide, 8), 0) << "no UTF-8";
}

}  // namespace
