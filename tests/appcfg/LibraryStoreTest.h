#pragma once
// A fixture for what works on the library's own store. That store resolves
// its configuration directories once per process, so they are made once and
// kept; each test writes the installation's configuration again and reloads
// the store: "SNAPTOPIN" and the height of "B_SIZE_HR" locked, the rest the
// defaults.
#include "ConfigDirs.h"

#include <gtest/gtest.h>

namespace kvtest {

class LibraryStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    static ConfigDirs dirs;
    dirs.Write(Dir::Install,
               Key("Korvane/SETTINGS", Value("SNAPTOPIN", "0", true)) +
                   Key("Korvane/SIZES/", Element("size", "B_SIZE_HR", {{"HEIGHT", "27940000"}}, {"HEIGHT"})));
    ASSERT_TRUE(Store().Load());
  }

  static Kvn::iAppConfiguration& Store() { return Kvn::iAppConfiguration::Instance(); }
};

}  // namespace kvtest
