// The central-library chooser: a modal window that asks its feed what to
// offer and answers the symbol the user picks.
#include <gtest/gtest.h>
#include <kvreusedialogs/CentralLibraryDialog.h>
#include <win32/uidriver.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Answers with fixed values and records the order of the questions.
class RecordingFeed : public cldialog::IDialogFeed {
 public:
  // Fixed answers that the test later finds in the chooser's state, which shows what the dialog
  // stored from each question.
  std::int32_t Prepare() override {
    asked.push_back("Prepare");
    return 7;
  }
  std::int32_t GetSymbols(std::int32_t first, std::int32_t second) override {
    asked.push_back("GetSymbols " + std::to_string(first) + " " + std::to_string(second));
    return 42;
  }
  std::string GetCentralLibraryPath() override {
    asked.push_back("GetCentralLibraryPath");
    return "C:\\Libraries\\central.lmc";
  }
  std::vector<std::string> asked;
};

}  // namespace

TEST(CentralLibraryDialog, TheUserPicksASymbolFromWhatTheFeedOffers) {
  RecordingFeed feed;
  std::string title;
  kvreusedialogs::ChooserState seen;
  win32::ScriptedDriver user;
  // The step runs while the chooser is open. It copies the state before choosing, because the
  // window is gone once the dialog returns, and a failed ASSERT here only leaves the step.
  user.Then([&](HWND chooser) {
    title = win32::GetWindowTextString(chooser);
    ASSERT_NE(kvreusedialogs::ui::StateOf(chooser), nullptr);
    seen = *kvreusedialogs::ui::StateOf(chooser);
    EXPECT_TRUE(kvreusedialogs::ui::ChooseSymbol(chooser, "borders:ansi_a.1"));
  });
  win32::ScopedUiDriver installed(user);
  EXPECT_EQ(showCentralLibraryDialog(&feed, "Border Symbol"), "borders:ansi_a.1");
  EXPECT_EQ(title, "Border Symbol");
  // The dialog asks Prepare first, then for the library path, and then for the symbols with 0 and
  // 0.
  EXPECT_EQ(feed.asked, (std::vector<std::string>{"Prepare", "GetCentralLibraryPath", "GetSymbols 0 0"}));
  EXPECT_EQ(seen.prepared, 7);
  EXPECT_EQ(seen.symbols, 42);
  EXPECT_EQ(seen.libraryPath, "C:\\Libraries\\central.lmc");
  // Finished shows that every queued step has run.
  EXPECT_TRUE(user.Finished());
}

TEST(CentralLibraryDialog, ClosingItOrNobodyThereChoosesNothing) {
  RecordingFeed feed;
  win32::ScriptedDriver user;
  user.Then([](HWND chooser) { win32::ui::Close(chooser); });
  {
    // The driver is removed at the end of this block, so the second call runs with nobody to act
    // and must still return the empty text.
    win32::ScopedUiDriver installed(user);
    EXPECT_EQ(showCentralLibraryDialog(&feed, "Border Symbol"), "");
  }
  EXPECT_EQ(showCentralLibraryDialog(&feed, "Border Symbol"), "") << "no driver";
  EXPECT_EQ(kvreusedialogs::ui::StateOf(nullptr), nullptr);
}
