/*
 * Tests the settings library's page factories using probe pages that record which calls arrive and
 * in what order. Pages are registered by id and made only when createPage asks for them, each
 * parented to a PageFrame window. The factory deletes them on releasePage or when it is destroyed.
 * A version-1 CFactory only creates the window, while a version-2 CFactoryEx first passes its
 * store and project context to extended pages. Starters hand out pages made elsewhere, and page
 * starters obtain their page through their factory.
 */
#include <gtest/gtest.h>
#include <kvn/AppConfiguration.h>
#include <kvsettings/FactoryEx.h>
#include <kvsettings/PageStarterEx.h>
#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/Updater.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkSupport.h"

using framework_test::CPlainProbePage;
using framework_test::CProbePage;
using framework_test::PageFrame;
using kvsettings::CFactory;
using kvsettings::CFactoryEx;
using kvsettings::CPropDialogTemplate;
using kvsettings::CPropertyPageFactory;

namespace {

// The least a plug-in factory must implement.
class MinimalFactory : public CPropertyPageFactory {
 public:
  // Each method gives the neutral answer, so the version 0 and the missing updater checked below
  // come from the base class alone.
  CPropDialogTemplate* createPage(const std::string&, CWnd*) override { return nullptr; }
  void releasePage(const std::string&) override {}
  bool hasPage(const std::string&) override { return false; }
};

// A page the factory made, as its class; the factory keeps it.
template <class Page>
Page* As(CPropDialogTemplate* page) {
  // The check fails only when a page exists but is of another class; a null page gives a null
  // result and passes.
  auto* typed = dynamic_cast<Page*>(page);
  EXPECT_EQ(typed != nullptr, page != nullptr) << "a page of another class";
  return typed;
}

// Wraps an already existing page in a starter. In the tests, the pages passed here live on the
// test's stack.
std::unique_ptr<CFactory::CDialogStarter> StarterOf(CPropDialogTemplate* page) {
  auto starter = std::make_unique<CFactory::CDialogStarter>();
  starter->setPage(page);
  return starter;
}

class FactoryTest : public ::testing::Test {
 protected:
  // Each test gets a fresh frame to parent page windows, plus a store and a context whose
  // addresses the version-2 checks compare against.
  PageFrame frame;
  Kvn::iAppConfiguration store;
  kvsettings::CProjectConfiguration context;
};

}  // namespace

TEST_F(FactoryTest, VersionsAndDefaults) {
  MinimalFactory minimal;
  CFactory factory;
  CFactoryEx extended;
  struct Case {
    CPropertyPageFactory* factory;
    int version;
  };
  // Expected versions are 0, 1 and 2, and none of the three supplies an updater by default.
  for (Case c : {Case{&minimal, 0}, Case{&factory, 1}, Case{&extended, 2}}) {
    EXPECT_EQ(c.factory->getVersion(), c.version);
    EXPECT_EQ(c.factory->getUpdater(), nullptr) << "version " << c.version;
  }
}

TEST_F(FactoryTest, ARegisteredPageIsMadeOnlyWhenAskedForAndAnewEachTime) {
  CFactory factory;
  // constructed is a static counter shared across tests, so it is compared relative to its value
  // at this point.
  int before = CProbePage::constructed;
  factory.registerPage<CProbePage>("Grid");
  EXPECT_TRUE(factory.hasPage("Grid"));
  EXPECT_FALSE(factory.hasPage("grid")) << "page ids are exact";
  EXPECT_EQ(CProbePage::constructed, before) << "registering makes no page";

  auto first = As<CProbePage>(factory.createPage("Grid", frame.get()));
  auto second = As<CProbePage>(factory.createPage("Grid", frame.get()));
  ASSERT_TRUE(first && second);
  // Two createPage calls for one id give two separate objects; no page is reused.
  EXPECT_NE(first, second);
  EXPECT_EQ(CProbePage::constructed, before + 2);
  EXPECT_EQ(first->calls, (std::vector<std::string>{"window"})) << "a version-1 factory configures nothing";
  EXPECT_EQ(::GetParent(first->m_hWnd), frame.get()->m_hWnd);
  EXPECT_EQ(factory.createPage("Nets", frame.get()), nullptr);
}

TEST_F(FactoryTest, PageWindowsAreMadeUnderTheLibrarysModuleState) {
  CFactory factory;
  factory.registerPage<CProbePage>("Grid");
  // Makes the application's module state current for this scope. The probe records the state
  // current when its window is made, which must be the library's, and the caller's state must be
  // current again afterwards.
  AFX_MANAGE_STATE(AfxGetAppModuleState());
  auto page = As<CProbePage>(factory.createPage("Grid", frame.get()));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->stateAtWindow, AfxGetStaticModuleState());
  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState()) << "and the caller's state comes back";
}

TEST_F(FactoryTest, ReleasingAnIdDeletesThePagesMadeForItAfterTheirWindows) {
  CFactory factory;
  factory.registerPage<CProbePage>("Grid");
  factory.registerPage<CProbePage>("Nets");
  // Two Grid pages and one Nets page are made. Releasing Grid unregisters the id and deletes
  // exactly the two Grid pages. Releasing Grid again, or an id never registered, deletes nothing
  // more.
  const int destroyed = CProbePage::destroyed;
  ASSERT_NE(factory.createPage("Grid", frame.get()), nullptr);
  ASSERT_NE(factory.createPage("Grid", frame.get()), nullptr);
  ASSERT_NE(factory.createPage("Nets", frame.get()), nullptr);

  factory.releasePage("Grid");
  EXPECT_FALSE(factory.hasPage("Grid"));
  EXPECT_EQ(factory.createPage("Grid", frame.get()), nullptr);
  EXPECT_EQ(CProbePage::destroyed, destroyed + 2) << "both pages made for the id";
  factory.releasePage("Grid");
  factory.releasePage("Never registered");
  EXPECT_EQ(CProbePage::destroyed, destroyed + 2);
  // destroyedWithWindow counts probes deleted while their window still existed. It must stay 0, so
  // each window is gone before its page is deleted.
  EXPECT_EQ(CProbePage::destroyedWithWindow, 0);
}

TEST_F(FactoryTest, TheFactoryDeletesThePagesItStillHasWhenItEnds) {
  const int destroyed = CProbePage::destroyed;
  {
    CFactoryEx factory;
    factory.registerPage<CProbePage>("Grid");
    ASSERT_NE(factory.createPage("Grid", frame.get()), nullptr);
  }
  EXPECT_EQ(CProbePage::destroyed, destroyed + 1);
}

TEST_F(FactoryTest, AStarterHandsOutThePageMadeElsewhereAndALaterOneReplacesIt) {
  CPlainProbePage first(nullptr);
  CPlainProbePage second(nullptr);
  CFactoryEx factory;
  // A starter without a page still makes hasPage true, but createPage returns null. The second
  // "TOP" starter replaces the first, so only second is handed out and given a window, while first
  // receives no calls.
  factory.addStarter("Top Levels", std::make_unique<CFactory::CDialogStarter>());
  factory.addStarter("TOP", StarterOf(&first));
  factory.addStarter("TOP", StarterOf(&second));

  EXPECT_TRUE(factory.hasPage("Top Levels"));
  EXPECT_EQ(factory.createPage("Top Levels", frame.get()), nullptr) << "a starter without a page";
  EXPECT_EQ(factory.createPage("TOP", frame.get()), &second);
  EXPECT_EQ(first.calls, std::vector<std::string>{});
  EXPECT_EQ(second.calls, (std::vector<std::string>{"window"}));
}

TEST_F(FactoryTest, AVersionTwoFactoryConfiguresExtendedPagesBeforeTheirWindow) {
  CFactoryEx factory;
  // The context set here is what a version-2 factory passes to extended pages made by createPage.
  factory.setContext(&store, &context);
  factory.registerPage<CProbePage>("Grid");
  factory.registerPage<CPlainProbePage>("PCB");

  auto extended = As<CProbePage>(factory.createPage("Grid", frame.get()));
  ASSERT_TRUE(extended);
  // An extended page gets the store first, then the context, and only then its window.
  EXPECT_EQ(extended->calls, (std::vector<std::string>{"store", "context", "window"}));
  EXPECT_EQ(extended->store, &store);
  EXPECT_EQ(extended->context, &context);
  EXPECT_NE(extended->m_hWnd, nullptr);

  auto plain = As<CPlainProbePage>(factory.createPage("PCB", frame.get()));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->calls, (std::vector<std::string>{"window"})) << "a plain page is not configured";
  EXPECT_NE(plain->m_hWnd, nullptr);
}

TEST_F(FactoryTest, CreatePageExConfiguresWithWhatItIsGiven) {
  CFactoryEx factory;
  factory.setContext(&store, &context);
  factory.registerPage<CProbePage>("Grid");
  // createPageEx passes its own null arguments instead of the context set earlier, and still calls
  // both setters before the window.
  auto page = As<CProbePage>(factory.createPageEx("Grid", frame.get(), nullptr, nullptr));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"store", "context", "window"}));
  EXPECT_EQ(page->store, nullptr);
  EXPECT_EQ(page->context, nullptr);
  // An unknown id gives null even when a store and context are supplied.
  EXPECT_EQ(factory.createPageEx("Nets", frame.get(), &store, &context), nullptr);
}

TEST_F(FactoryTest, PageStartersAskTheirFactoryForTheirPage) {
  CFactoryEx factory;
  factory.setContext(&store, &context);
  factory.registerPage<CProbePage>("Grid");
  // Each starter holds a factory and an id, and start asks that factory for the id, so the
  // unregistered "Nets" starts nothing.
  kvsettings::CPageStarter plain(&factory, "Grid");
  kvsettings::CPageStarterEx extended(&factory, "Grid", &store, &context);
  kvsettings::CPageStarter unknown(&factory, "Nets");

  auto fromPlain = As<CProbePage>(plain.start(frame.get()));
  auto fromExtended = As<CProbePage>(extended.start(frame.get()));
  ASSERT_TRUE(fromPlain && fromExtended);
  EXPECT_EQ(::GetParent(fromExtended->m_hWnd), frame.get()->m_hWnd);
  EXPECT_EQ(fromExtended->store, &store) << "through the factory's context";
  // The extended starter also keeps the store and context it was constructed with and returns
  // them.
  EXPECT_EQ(extended.store(), &store);
  EXPECT_EQ(extended.context(), &context);
  EXPECT_EQ(unknown.start(frame.get()), nullptr);
}
