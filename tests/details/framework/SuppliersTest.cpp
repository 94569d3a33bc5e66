/*
 * Tests the property-page suppliers. The internal supplier offers the built-in pages, the COM
 * supplier turns a bracketed locator into a registered class and asks the created provider for its
 * factory, the library supplier loads a file, and the projects supplier reads top-level names.
 * FakeCom's RegisteredClass entries and its fakeObjectsAlive counter let the COM tests control
 * what each class yields and check that every created provider is released. PageFrame supplies a
 * parent window for created pages.
 */
#include <gtest/gtest.h>
#include <kvn/AppConfiguration.h>
#include <kvsettings/ProjectConfiguration.h>
#include <kvproject/ProjectData.h>
#include <kvsettings/ProjectData.h>

#include <string>
#include <vector>

#include "FakeCom.h"
#include "framework/EmptyDialog.h"
#include "framework/PropertyPageSupplierCom.h"
#include "framework/PropertyPageSupplierDLL.h"
#include "framework/PropertyPageSupplierInternal.h"
#include "framework/PropertyPageSupplierProjects.h"
#include "FrameworkSupport.h"

using framework_test::fakeObjectsAlive;
using framework_test::FakeProvider;
using framework_test::FakeUnknown;
using framework_test::PageFrame;
using framework_test::RegisteredClass;
using kvsettings::CFactory;
using kvsettings::CPropDialogTemplate;
using kvsettings::CPropertyPageFactory;

namespace {

using kvproject::ProjectData;

// Sets only the project pointer. Null is allowed, and the tests use it for a context without a
// project interface.
kvsettings::CProjectConfiguration ContextOf(IProjectData* project) {
  kvsettings::CProjectConfiguration context;
  context.project = project;
  return context;
}

}  // namespace

TEST(InternalSupplier, OffersTheBuiltInPagesThroughAVersionTwoFactory) {
  Kvn::iAppConfiguration store;
  ProjectData open("C:\\Designs\\demo.prj", {});
  ProjectData closed("", {});
  kvsettings::CProjectConfiguration withProject = ContextOf(&open);
  kvsettings::CProjectConfiguration withoutProject = ContextOf(&closed);
  kvsettings::CProjectConfiguration withoutInterface = ContextOf(nullptr);
  // The cases are a project with a path, a project with an empty path, a null project and no
  // context at all. The factory and its page list are expected to be the same in every case.
  for (kvsettings::CProjectConfiguration* context : {&withProject, &withoutProject, &withoutInterface,
                                                      static_cast<kvsettings::CProjectConfiguration*>(nullptr)}) {
    kvsettings::CPropertyPageSupplierInternal supplier(&store, context);
    CPropertyPageFactory* factory = supplier.getFactory();
    ASSERT_NE(factory, nullptr);
    // getFactory keeps handing out the same object, so callers may cache the pointer.
    EXPECT_EQ(factory, supplier.getFactory()) << "one factory for the supplier's life";
    EXPECT_EQ(factory->getVersion(), 2);
    EXPECT_TRUE(factory->hasPage("Empty"));
    EXPECT_FALSE(factory->hasPage("No such page"));
  }
}

TEST(InternalSupplier, EveryEmptyEntryGetsAnEmptyPageOfItsOwn) {
  PageFrame frame;
  kvsettings::CPropertyPageSupplierInternal supplier(nullptr, nullptr);
  // Each call creates a new CEmptyDialog whose window is a child of the frame. Two entries with
  // the same name therefore never share one page.
  CPropDialogTemplate* first = supplier.getFactory()->createPage("Empty", frame.get());
  CPropDialogTemplate* second = supplier.getFactory()->createPage("Empty", frame.get());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->IsKindOf(RUNTIME_CLASS(kvsettings::CEmptyDialog)));
  EXPECT_STREQ(first->GetPageName(), "Empty");
  EXPECT_EQ(::GetParent(first->m_hWnd), frame.get()->m_hWnd);
}

namespace {

// {5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f21}
constexpr CLSID kProvider{0x5b0c2f3e, 0x9d41, 0x4f6a, {0x8e, 0x2b, 0x1c, 0x7d, 0x9a, 0x0e, 0x4f, 0x21}};
// {5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f22}
constexpr CLSID kNoProviderInterface{0x5b0c2f3e, 0x9d41, 0x4f6a, {0x8e, 0x2b, 0x1c, 0x7d, 0x9a, 0x0e, 0x4f, 0x22}};
// {5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f23}
constexpr CLSID kFailingProvider{0x5b0c2f3e, 0x9d41, 0x4f6a, {0x8e, 0x2b, 0x1c, 0x7d, 0x9a, 0x0e, 0x4f, 0x23}};
// {5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f24}
constexpr CLSID kProviderWithoutFactory{0x5b0c2f3e, 0x9d41, 0x4f6a, {0x8e, 0x2b, 0x1c, 0x7d, 0x9a, 0x0e, 0x4f, 0x24}};

// The live-object count rests at four while the four registrations below exist. TearDown checks
// that it has returned to four, so a provider left unreleased by any test fails the test.
class ComSupplierTest : public ::testing::Test {
 protected:
  static constexpr int kClassFactories = 4;
  void TearDown() override { EXPECT_EQ(fakeObjectsAlive, kClassFactories) << "every provider was released"; }

  CFactory pluginFactory;
  // The only class that yields pluginFactory. It is also registered under a readable name, so a
  // bracketed name resolves to it just like its class id.
  RegisteredClass provider{kProvider, "Korvane.TestPages.1", [this] { return new FakeProvider(&pluginFactory, S_OK); }};
  // The three classes below each give no factory: one lacks the provider interface, one fails with
  // E_FAIL, and one returns S_OK with a null factory.
  RegisteredClass noInterface{kNoProviderInterface, nullptr, [] { return new FakeUnknown; }};
  RegisteredClass failing{kFailingProvider, nullptr, [this] { return new FakeProvider(&pluginFactory, E_FAIL); }};
  RegisteredClass withoutFactory{kProviderWithoutFactory, nullptr,
                                 [] { return new FakeProvider(nullptr, S_OK); }};
};

}  // namespace

TEST_F(ComSupplierTest, TheLocatorNamesTheProvidersClassIdInSquareBrackets) {
  struct Case {
    const char* locator;
    bool hasFactory;
  };
  // The text between the first '[' and the last ']' is parsed after outer whitespace is trimmed.
  // Hex digits match in either case, and a missing closing bracket or text after it is tolerated.
  // For "...21}]]" the text keeps one ']' and fails. Inner spaces, missing braces, a digit too few
  // or too many, and a non-hex character all fail. A well-formed id that is unregistered, or that
  // belongs to one of the three classes without a factory, also gives none.
  const Case cases[] = {
      {"[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f21}]", true},
      {"[{5B0C2F3E-9D41-4F6A-8E2B-1C7D9A0E4F21}]", true},
      {" \t[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f21}] ", true},
      {"[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f21}", true},
      {"[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f21}]]", false},
      {"[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f21}]extra", true},
      {"[Korvane.TestPages.1]", true},
      {"[ {5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f21} ]", false},
      {"[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f21} ]", false},
      {"[]", false},
      {"[", false},
      {"[not a class]", false},
      {"[5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f21]", false},
      {"[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f2}]", false},
      {"[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f211}]", false},
      {"[{5b0c2f3e_9d41-4f6a-8e2b-1c7d9a0e4f21}]", false},
      {"[{5b0c2f3g-9d41-4f6a-8e2b-1c7d9a0e4f21}]", false},
      {"[{00000000-0000-0000-0000-000000000001}]", false},
      {"[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f22}]", false},
      {"[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f23}]", false},
      {"[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f24}]", false},
  };
  for (const Case& c : cases) {
    kvsettings::CPropertyPageSupplierCom supplier(c.locator);
    EXPECT_EQ(supplier.getFactory(), c.hasFactory ? &pluginFactory : nullptr) << c.locator;
  }
}

TEST_F(ComSupplierTest, TheProviderLivesAsLongAsItsSupplier) {
  {
    // Creating the supplier creates one provider object (count five). Leaving the scope releases
    // it (count back to four).
    kvsettings::CPropertyPageSupplierCom supplier("[{5b0c2f3e-9d41-4f6a-8e2b-1c7d9a0e4f21}]");
    EXPECT_EQ(supplier.getFactory(), &pluginFactory);
    EXPECT_EQ(fakeObjectsAlive, kClassFactories + 1);
  }
  EXPECT_EQ(fakeObjectsAlive, kClassFactories);
}

TEST(ComLocator, ClassIdTextLiesBetweenTheFirstOpeningAndTheLastClosingBracket) {
  struct Case {
    const char* locator;
    const char* text;
  };
  // Worked cases: "[[{a}]]" keeps the inner brackets, giving "[{a}]". In "][{a}" the only ']' lies
  // before the first '[', so the text runs to the end. Without any '[' the whole trimmed locator
  // is returned.
  for (Case c : {Case{"[{a}]", "{a}"}, Case{"  [{a}]  ", "{a}"}, Case{"[{a}", "{a}"}, Case{"[[{a}]]", "[{a}]"},
                 Case{"[{a}]x]", "{a}]x"}, Case{"][{a}", "{a}"}, Case{"[]", ""}, Case{"{a}", "{a}"}}) {
    EXPECT_EQ(kvsettings::CPropertyPageSupplierCom::ClassIdText(c.locator), c.text) << c.locator;
  }
}

TEST(LibrarySupplier, ALibraryThatDoesNotLoadOrHasNoFactoryGivesNone) {
  // The paths are a file that does not exist, an empty path, and an existing library that is
  // expected to offer no factory. A second call must give the same empty result.
  for (const char* path : {"/nowhere/plugin.dll", "", KVPLATFORM_FILE}) {
    kvsettings::CPropertyPageSupplierDLL supplier(path);
    EXPECT_EQ(supplier.getFactory(), nullptr) << path;
    EXPECT_EQ(supplier.getFactory(), nullptr) << "asked again: " << path;
  }
}

TEST(ProjectsSupplier, ReadsTheTopLevelNamesButOffersNoPagesYet) {
  ProjectData project("C:\\Designs\\demo.prj", {"TOP", "Sub", "TOP2"});
  kvsettings::CProjectConfiguration context = ContextOf(&project);
  kvsettings::CPropertyPageSupplierProjects supplier;
  std::vector<std::string> names{"stale"};
  // The call replaces the vector's contents: "stale" is gone, and the names keep the project's
  // order.
  supplier.getTopLevelNames(names, &context);
  EXPECT_EQ(names, (std::vector<std::string>{"TOP", "Sub", "TOP2"}));
  // Without a context the result is an empty list, not the previous names.
  supplier.getTopLevelNames(names, nullptr);
  EXPECT_EQ(names, std::vector<std::string>{});
  EXPECT_EQ(supplier.getFactory(), nullptr);
  EXPECT_EQ(supplier.getFactoryFor(nullptr), nullptr);
}
