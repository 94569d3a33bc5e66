/*
 * Checks the C path-context calls: a context created from a project path resolves relative paths
 * against the project's folder and passes absolute or rooted paths through, and it is released
 * with BaseKernelFreePathContext. A return of 0 means success.
 */
#include <gtest/gtest.h>
#include <kvkernel/BaseKernel.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

TEST(PathContextTest, AProjectWithAFolderGivesAContextThatConvertsRelativePaths) {
  BaseKernelPathContext* context = nullptr;
  ASSERT_EQ(BaseKernelCreatePathContext("C:\\Designs\\demo.prj", &context), 0);
  ASSERT_NE(context, nullptr);
  const std::pair<const char*, const char*> cases[] = {
      {"lists\\pins.ini", "C:\\Designs\\lists\\pins.ini"},
      {"D:\\abs.ini", "D:\\abs.ini"},
      {"\\root.ini", "\\root.ini"},
      {"/tmp/x.ini", "/tmp/x.ini"},
  };
  // Only the relative path gains the folder. Drive paths, paths rooted with a backslash and paths
  // starting with a slash come back unchanged.
  for (const auto& [path, converted] : cases) {
    char buffer[260];
    EXPECT_EQ(BaseKernelConvertPath(path, buffer, sizeof buffer, context), 0) << path;
    EXPECT_STREQ(buffer, converted);
  }
  // The buffer holds 8 bytes but only 4 are offered. Failure must leave an empty string and touch
  // nothing from index 4 on.
  char small[8];
  std::memset(small, 'x', sizeof small);
  EXPECT_NE(BaseKernelConvertPath("lists\\pins.ini", small, 4, context), 0);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(small[4], 'x');
  BaseKernelFreePathContext(context);
}

TEST(PathContextTest, AProjectWithoutAFolderGivesNone) {
  for (const char* project : {"", "demo.prj"}) {
    // The pointer starts out non-null (its own address), so the check that failure sets it to
    // nullptr means something. A project with no folder part fails, and so do an empty project and
    // a null one.
    BaseKernelPathContext* context = reinterpret_cast<BaseKernelPathContext*>(&context);
    EXPECT_NE(BaseKernelCreatePathContext(project, &context), 0) << project;
    EXPECT_EQ(context, nullptr);
  }
  BaseKernelPathContext* context = nullptr;
  EXPECT_NE(BaseKernelCreatePathContext(nullptr, &context), 0);
}

}  // namespace
