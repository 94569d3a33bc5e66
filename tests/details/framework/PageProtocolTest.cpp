/*
 * Exercises the page base classes' contract with the settings dialog. It covers the default answer
 * of every page callback and where help requests go. It checks that a page window is created
 * hidden under its frame in the thread's language. A missing template must be reported on the
 * error line while creation still reports success. A template the caller's module lacks is found
 * in the library's resources, and the caller's module state is current again afterwards.
 */
#include <gtest/gtest.h>
#include <helplink/olh.h>
#include <kvsettings/PropDialogTemplateEx.h>
#include <win32/windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/EmptyDialog.h"
#include "FrameworkSupport.h"
#include "resource.h"
#include "ScopedThreadLocale.h"

using framework_test::CapturedErrors;
using framework_test::PageFrame;
using kvsettings::CEmptyDialog;
using kvsettings::CPropDialogTemplate;
using kvsettings::CPropDialogTemplateEx;

namespace {

// The module state's application name shows in the page error line.
CWinApp theTestApp("framework_test");

// Sets the help fields directly, so that ShowPageHelp can be checked with given book and topic
// texts.
class CHelpPage : public CPropDialogTemplate {
 public:
  CHelpPage(const char* book, const char* topic) : CPropDialogTemplate(IDD_EMPTY_PAGE, nullptr) {
    m_helpBook = book;
    m_helpTopic = topic;
  }
};

std::string StaticTextOf(HWND page) {
  std::vector<HWND> children = win32::GetChildren(page);
  // Returns the text only when the page has exactly one child; any other count gives an empty
  // string, which fails the text checks.
  return children.size() == 1 ? win32::GetWindowTextString(children.front()) : "";
}

}  // namespace

TEST(PageProtocol, BasePagesAcceptEverythingAndReportNoChange) {
  CPropDialogTemplateEx page(IDD_EMPTY_PAGE, nullptr);
  EXPECT_STREQ(page.GetPageName(), "") << "a page that names itself not";
  EXPECT_EQ(page.GetPageIDD(), static_cast<UINT>(IDD_EMPTY_PAGE));
  EXPECT_TRUE(page.OnPageOK());
  EXPECT_TRUE(page.OnPageApply());
  EXPECT_TRUE(page.OnPageCancel());
  EXPECT_TRUE(page.OnPageShow());
  EXPECT_TRUE(page.QueryLeavePage());
  EXPECT_TRUE(page.ValidatePage());
  EXPECT_FALSE(page.IsPageModified());
  MSG message{};
  EXPECT_EQ(page.PreTranslateMessage(&message), FALSE);
  EXPECT_TRUE(page.IsKindOf(RUNTIME_CLASS(CDialog)));
  EXPECT_STREQ(page.GetRuntimeClass()->m_lpszClassName, "CPropDialogTemplateEx");
}

TEST(PageProtocol, HelpGoesToTheHelpLibraryWithBookTopicAndZero) {
  // Draining earlier recorded calls first keeps them out of the comparison below.
  helplink::TakeHelpCalls();
  CHelpPage withHelp("korvane_ref", "KV_SETUP_SETTINGS_DISPLAY_TOP");
  CHelpPage withoutHelp("", "");
  // Both calls reach the help library with 0 as the third value; empty book and topic texts are
  // passed on, not skipped.
  EXPECT_EQ(withHelp.ShowPageHelp(), 0);
  withoutHelp.ShowPageHelp();
  using Calls = std::vector<helplink::HelpCall>;
  EXPECT_EQ(helplink::TakeHelpCalls(),
            (Calls{{"korvane_ref", "KV_SETUP_SETTINGS_DISPLAY_TOP", 0}, {"", "", 0}}));
}

TEST(PageProtocol, ThePageWindowIsAHiddenChildOfItsFrameInTheThreadsLanguage) {
  struct Case {
    LANGID language;
    const char* text;
  };
  for (Case c : {Case{kEnglish, "No settings for this category. Please select a subcategory."},
                 Case{kJapanese, "このカテゴリの設定はありません。サブカテゴリを選択してください"}}) {
    // The thread locale decides which language's template text the created page shows.
    ScopedThreadLocale language(c.language);
    PageFrame frame;
    CEmptyDialog page(nullptr);
    EXPECT_TRUE(page.CreatePageWindow(frame.get()));
    ASSERT_NE(page.m_hWnd, nullptr);
    EXPECT_EQ(::GetParent(page.m_hWnd), frame.get()->m_hWnd);
    EXPECT_FALSE(page.IsWindowVisible()) << "the settings dialog shows the page";
    EXPECT_EQ(StaticTextOf(page.m_hWnd), c.text);
  }
}

TEST(PageProtocol, AWindowThatCannotBeMadeIsReportedAndTheCallStillSucceeds) {
  PageFrame frame;
  for (const char* caller : {"", "elsewhere"}) {
    // The caller's resources and the library's lack the template.
    AFX_MODULE_STATE elsewhere;
    elsewhere.m_lpszCurrentAppName = caller;
    std::optional<AFX_MAINTAIN_STATE2> callerState;
    // The optional switches module state only for a non-empty name; the switch is undone when
    // callerState goes out of scope at the end of each iteration.
    if (*caller) callerState.emplace(&elsewhere);
    CapturedErrors errors;
    // Neither resource set has template 777, so m_hWnd stays null, yet CreatePageWindow still
    // returns true.
    CPropDialogTemplate page(777, nullptr);
    EXPECT_TRUE(page.CreatePageWindow(frame.get()));
    EXPECT_EQ(page.m_hWnd, nullptr);
    EXPECT_EQ(errors.Text(), "KvSettings: Cannot create property page dialog 'CPropDialogTemplate' with IDD=777 "
                             "and state in'" + std::string(caller) + "'\n")
        << "the caller's state is named (the program's own has no application)";
  }
}

TEST(PageProtocol, ATemplateTheCallersResourcesLackComesFromThePagesLibrary) {
  // A host's module state, whose resources do not have the empty page.
  AFX_MODULE_STATE host;
  host.m_lpszCurrentAppName = "host";
  // host stays current until the test ends, so the last check shows that CreatePageWindow put host
  // back after finding the template in the library.
  AFX_MANAGE_STATE(&host);
  PageFrame frame;
  CapturedErrors errors;
  CEmptyDialog page(nullptr);
  EXPECT_TRUE(page.CreatePageWindow(frame.get()));
  ASSERT_NE(page.m_hWnd, nullptr);
  EXPECT_EQ(::GetParent(page.m_hWnd), frame.get()->m_hWnd);
  EXPECT_EQ(StaticTextOf(page.m_hWnd), "No settings for this category. Please select a subcategory.");
  // No error line is written when the library supplies the template.
  EXPECT_EQ(errors.Text(), "");
  EXPECT_EQ(AfxGetModuleState(), &host) << "the caller's state is current again";
}

TEST(PageProtocol, TheEmptyPageNamesItselfAndHasNoHelp) {
  helplink::TakeHelpCalls();
  CEmptyDialog page(nullptr);
  EXPECT_STREQ(page.GetPageName(), "Empty");
  EXPECT_FALSE(page.IsPageModified());
  EXPECT_TRUE(page.IsKindOf(RUNTIME_CLASS(CPropDialogTemplateEx)));
  // The empty page has no book or topic, but a help call with empty texts is still made.
  page.ShowPageHelp();
  EXPECT_EQ(helplink::TakeHelpCalls(), (std::vector<helplink::HelpCall>{{"", "", 0}}));
}
