// The C door to library loading: same handles and name rules as LoadLibraryA.
#include <gtest/gtest.h>
#include <win32/module.h>
#include <win32/module_c.h>

#include <string>

TEST(KvLoadLibrary, LoadsLooksUpAndFrees) {
  // The library is named by its system name.
  void* module = kvLoadLibrary("libm.so.6");
  ASSERT_NE(module, nullptr);
  EXPECT_NE(kvGetProcAddress(module, "cos"), nullptr);
  EXPECT_EQ(kvGetProcAddress(module, "no_such_function"), nullptr);
  // The handle equals what GetModuleHandleA answers for the same name.
  EXPECT_EQ(module, static_cast<void*>(GetModuleHandleA("libm.so.6")));
  EXPECT_EQ(kvFreeLibrary(module), 1);
}

TEST(KvLoadLibrary, ReportsAMissingLibraryUnderItsSoName) {
  EXPECT_EQ(kvLoadLibrary("C:\\no\\such\\zlmissing.DLL"), nullptr);
  // The Windows-style path is reported in its mapped form, with slashes and a .so name.
  EXPECT_NE(std::string(kvLastLoadError()).find("/no/such/zlmissing.so"), std::string::npos)
      << kvLastLoadError();
  EXPECT_EQ(kvLoadLibrary(nullptr), nullptr);
}

TEST(KvLoadLibrary, RefusesToFreeAModuleNotLoaded) {
  int local = 0;
  // The address of a local is no loaded module, so freeing it answers 0.
  EXPECT_EQ(kvFreeLibrary(&local), 0);
}
