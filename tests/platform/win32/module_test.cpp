// Where LoadLibraryA looks for a library: a path with a folder that is not
// rooted is taken from the program's folder, a bare name from the program's
// folder and then the system's search; never from the current directory.
#include <gtest/gtest.h>
#include <win32/module.h>

#include <filesystem>
#include <string>

#include "TestDirs.h"

namespace {

namespace fs = std::filesystem;

const fs::path kModule = WIN32_RELATIVE_MODULE_FILE;

fs::path LoadedFile(HMODULE module) {
  char file[4096];
  GetModuleFileNameA(module, file, sizeof file);
  return fs::canonical(file);
}

TEST(LoadLibrary, AFolderThatIsNotRootedIsTakenFromTheProgramsFolder) {
  const fs::path folder = kModule.parent_path().filename();
  const std::string name = kModule.stem().string() + ".dll";
  // A copy where the current directory would find it first.
  kvtest::TempDir elsewhere;
  fs::create_directories(elsewhere.path() / folder);
  fs::copy_file(kModule, elsewhere.path() / folder / kModule.filename());
  kvtest::ScopedCurrentDirectory inElsewhere(elsewhere.path());

  for (const std::string& path : {folder.string() + "\\" + name, folder.string() + "/" + name,
                                  ".\\" + folder.string() + "\\..\\" + folder.string() + "\\" + name}) {
    HMODULE module = LoadLibraryA(path.c_str());
    ASSERT_NE(module, nullptr) << path << ": " << win32::LastLoadError();
    EXPECT_EQ(LoadedFile(module), fs::canonical(kModule)) << path;
    EXPECT_EQ(win32::ProcAs<int (*)()>(GetProcAddress(module, "RelativeModuleAnswer"))(), 42);
    EXPECT_TRUE(FreeLibrary(module));
  }
}

TEST(LoadLibrary, ABareNameIsNeverTakenFromTheCurrentDirectory) {
  kvtest::ScopedCurrentDirectory inModuleFolder(kModule.parent_path());
  HMODULE module = LoadLibraryA((kModule.stem().string() + ".dll").c_str());
  EXPECT_EQ(module, nullptr);
  if (module) FreeLibrary(module);

  module = LoadLibraryA("libm.so.6");
  EXPECT_NE(module, nullptr) << "the system's search finds a bare name";
  if (module) FreeLibrary(module);
}

}  // namespace
