/*
 * Tests loading a module by path. Its application object starts after the module's statics and
 * ends when the module is freed, and its exports run under the module's own state only for the
 * duration of each call. Also covers bare-name lookup, failures reported as null, and environment
 * variables. Export fetches a named export and casts it, reporting a missing one as a test
 * failure.
 */
#include <gtest/gtest.h>
#include <mfc/afxwin.h>
#include <unistd.h>

#include <string>

namespace {

const std::string kModuleDir = MFC_TEST_MODULE_DIR;
bool exitInstanceRan = false;

template <class Function>
Function Export(HMODULE module, const char* name) {
  FARPROC proc = GetProcAddress(module, name);
  EXPECT_NE(proc, nullptr) << name;
  return win32::ProcAs<Function>(proc);
}

}  // namespace

TEST(Module, ApplicationObjectStartsAfterTheModuleLoadedAndEndsWhenItUnloads) {
  AFX_MODULE_STATE* before = AfxGetModuleState();
  // A ".dll" name loads the ".so" of that name.
  HMODULE module = LoadLibraryA((kModuleDir + "/mfc_test_module.dll").c_str());
  ASSERT_NE(module, nullptr) << win32::LastLoadError();
  EXPECT_EQ(AfxGetModuleState(), before) << "loading leaves the caller's module state current";

  // Inside each export the module's own state and app name are current. On return the caller's
  // state is back.
  EXPECT_TRUE(Export<bool (*)()>(module, "ModuleInitSawStatics")()) << "InitInstance ran after the static objects";
  EXPECT_TRUE(Export<bool (*)()>(module, "ModuleInitSawOwnState")());
  EXPECT_STREQ(Export<const char* (*)()>(module, "ModuleAppName")(), "mfc_test_module");
  EXPECT_EQ(AfxGetModuleState(), before) << "the switch lasts for the call only";
  EXPECT_STRNE(AfxGetAppName(), "mfc_test_module");

  // The observer is set before FreeLibrary, so the ExitInstance run during unloading can be seen.
  Export<void (*)(void (*)())>(module, "ModuleSetExitObserver")([] { exitInstanceRan = true; });
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_TRUE(exitInstanceRan);
  // The one load has already been released, so a second free fails.
  EXPECT_FALSE(FreeLibrary(module)) << "a module is freed once per load";
}

// With the working directory set to the module's folder, a bare name still must not load. The
// directory is restored afterwards, and any module that did load is freed.
TEST(Module, ABareNameIsNotLookedUpInTheCurrentDirectory) {
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(kModuleDir.c_str()), 0);
  HMODULE module = LoadLibraryA("mfc_test_module.dll");
  EXPECT_EQ(module, nullptr);
  if (module) FreeLibrary(module);
  ASSERT_EQ(chdir(previous), 0);
}

TEST(Module, FailuresAreReportedNotFatal) {
  EXPECT_EQ(LoadLibraryA("/nowhere/missing.dll"), nullptr);
  EXPECT_STRNE(win32::LastLoadError(), "");
  EXPECT_EQ(LoadLibraryA(""), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "anything"), nullptr);
}

TEST(Module, EnvironmentVariablesReadAndWrite) {
  ASSERT_TRUE(SetEnvironmentVariableA("KV_TEST_VARIABLE", "C:\\Korvane"));
  char value[64];
  // The 10-character value gives a return of 10, which excludes the NUL.
  EXPECT_EQ(GetEnvironmentVariableA("KV_TEST_VARIABLE", value, sizeof value), 10u);
  EXPECT_STREQ(value, "C:\\Korvane");
  // A 4-byte buffer is too small, so the call returns 11, the size including the NUL.
  EXPECT_EQ(GetEnvironmentVariableA("KV_TEST_VARIABLE", value, 4), 11u) << "too small: the size needed";
  // Setting the variable to null removes it, so reading it then returns 0.
  ASSERT_TRUE(SetEnvironmentVariableA("KV_TEST_VARIABLE", nullptr));
  EXPECT_EQ(GetEnvironmentVariableA("KV_TEST_VARIABLE", value, sizeof value), 0u);
}
