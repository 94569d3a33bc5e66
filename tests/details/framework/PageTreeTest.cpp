// The page tree and the dialog's own entry operations, with the library's
// objects linked into the test.
#include <gtest/gtest.h>
#include <kvn/AppConfiguration.h>
#include <kvn/ConfigValues.h>
#include <kvsettings/Factory.h>
#include <kvsettings/PageStarter.h>
#include <kvsettings/ProjectConfiguration.h>

#include <memory>
#include <string>

#include "ConfigDirs.h"
#include "framework/EmptyDialog.h"
#include "framework/PageTree.h"
#include "framework/SettingsDialog.h"

namespace {

TEST(PageTree, ComLocatorsStartWithABracketAfterBlanksAndTabs) {
  struct Case {
    const char* locator;
    bool com;
  };
  const Case cases[] = {
      {"[{c9bfafd6-37b5-4b82-8a0a-05833398eeaa}]", true},
      {" \t [{c9bfafd6-37b5-4b82-8a0a-05833398eeaa}]", true},
      {"[not even a class id", true},
      {"internal", false},
      {"plugins\\pages.dll", false},
      {"x[{c9bfafd6-37b5-4b82-8a0a-05833398eeaa}]", false},
      {"", false},
      {" \t ", false},
  };
  // Leading spaces and tabs are skipped, and the next character alone decides. A bracket makes a
  // COM locator even without a valid class id after it. Text before the bracket, an empty text or
  // blanks only do not.
  for (const Case& c : cases) EXPECT_EQ(kvsettings::CPageTree::isComLocator(c.locator), c.com) << '"' << c.locator << '"';
}

// Entries added through the dialog's own operations, as the page tree and
// the unreached "Designs" entry would add them.
TEST(SettingsDialogEntries, KeysAndPageIndexesAdvanceTogether) {
  Kvn::iAppConfiguration store;
  kvsettings::CProjectConfiguration context;
  kvsettings::CSettingsDialog dialog(&store, &context, nullptr);
  ASSERT_TRUE(dialog.Create(102));
  int group = dialog.AddPageItem(nullptr, 0, "Schematic Editor", true);
  int designs = dialog.AddDesignsItem(group);
  int orphan = dialog.AddPageItem(nullptr, 42, "Orphan", false);
  EXPECT_EQ(group, 1);
  EXPECT_EQ(designs, 2);
  // Keys are handed out in order from 1, whatever kind of entry is added. Orphan names 42 as its
  // parent, and no entry has that key, so it lands at the root.
  EXPECT_EQ(orphan, 3);

  HWND tree = GetDlgItem(dialog.m_hWnd, 1000);
  HTREEITEM designsItem = win32::ui::FindTreeItem(tree, "Schematic Editor/Designs");
  ASSERT_NE(designsItem, nullptr) << "a key without entry means the root; Designs sits under its parent";
  TVITEMA item;
  item.mask = TVIF_PARAM;
  item.hItem = designsItem;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  // The item data holds the page index, which runs one behind the key: Designs has key 2 and page
  // index 1.
  EXPECT_EQ(item.lParam, designs - 1);
  EXPECT_NE(win32::ui::FindTreeItem(tree, "Orphan"), nullptr);
  dialog.DestroyWindow();
}

// A notification naming a page index that has no entry does nothing: the
// shown page stays and so does the remembered one.
TEST(SettingsDialogEntries, AnUnknownPageIndexDoesNothing) {
  kvtest::ConfigDirs dirs;
  Kvn::iAppConfiguration store;
  ASSERT_TRUE(store.Load());
  kvsettings::CProjectConfiguration context;
  kvsettings::CFactory factory;
  factory.registerPage<kvsettings::CEmptyDialog>("Empty");
  kvsettings::CSettingsDialog dialog(&store, &context, nullptr);
  ASSERT_TRUE(dialog.Create(102));
  dialog.AddPageItem(std::make_unique<kvsettings::CPageStarter>(&factory, "Empty"), 0, "Grid", false);
  HWND tree = GetDlgItem(dialog.m_hWnd, 1000);
  // Selecting Grid makes the dialog create and show its page, which must be the frame's only
  // child.
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(win32::ui::FindTreeItem(tree, "Grid")));
  HWND frame = GetDlgItem(dialog.m_hWnd, 1010);
  ASSERT_EQ(win32::GetChildren(frame).size(), 1u);
  HWND page = win32::GetChildren(frame).front();

  NMITEMACTIVATE activation{};
  activation.hdr.hwndFrom = tree;
  activation.hdr.idFrom = 1000;
  activation.hdr.code = LVN_ITEMACTIVATE;
  // Only one page was added, so index 7 matches no entry.
  activation.iItem = 7;
  SendMessageA(dialog.m_hWnd, WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&activation));

  std::string last;
  // MRU_SETTINGS still names Grid, so the unknown index neither changed the remembered page nor
  // cleared it.
  GetConfigValue(store, "MRU_SETTINGS", last);
  EXPECT_EQ(last, "Grid");
  EXPECT_TRUE(GetWindowLongPtrA(page, GWL_STYLE) & WS_VISIBLE) << "the shown page stays";
  dialog.DestroyWindow();
}

}  // namespace
