// The sample host: loads the settings library at run time, builds the
// settings store from the bundled sample installation and a scratch copy of
// the sample user's directory, and shows the "Settings" dialog headless to a
// user who follows a script. It prints what the dialog showed, what the user
// did and what the store saved.
//
//   kvhost [script [sample folder]]
#include <dlfcn.h>
#include <kvconfig/KvConfiguration.h>
#include <kvn/AppConfiguration.h>
#include <kvsettings/Exports.h>
#include <kvsettings/ProjectConfiguration.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "HostUpdater.h"
#include "PageList.h"
#include "ProviderPages.h"
#include "SampleProject.h"
#include "ScriptedUser.h"

namespace fs = std::filesystem;

namespace {

using ShowSettingsDialog = int (*)(Kvn::iAppConfiguration&, kvsettings::CProjectConfiguration&, const std::string&,
                                   kvsettings::IUpdater*);

// Resolves the running program through the /proc/self/exe link, so the library found below sits
// beside the program's own folder whatever the working directory.
fs::path ProgramFolder() { return fs::canonical("/proc/self/exe").parent_path(); }

// The user's directory is copied, so that running the sample never changes it.
fs::path ScratchUserDirectory(const fs::path& sample) {
  // mkdtemp replaces the trailing XXXXXX in place and creates the directory, which is why the
  // pattern is a writable string passed by data().
  std::string pattern = (fs::temp_directory_path() / "kvhost-XXXXXX").string();
  fs::path scratch = mkdtemp(pattern.data());
  // Only the copy under the scratch folder is handed to the store, so the sample's own user
  // directory is never written.
  fs::copy(sample / "user", scratch / "user", fs::copy_options::recursive);
  return scratch;
}

// A file that cannot be opened, such as one the store never saved, prints "(nothing saved)";
// otherwise each line is indented two spaces.
void PrintFile(const fs::path& file) {
  std::ifstream in(file);
  if (!in) {
    std::cout << "  (nothing saved)\n";
    return;
  }
  for (std::string line; std::getline(in, line);) std::cout << "  " << line << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // Both arguments are optional and positional; with none, the script is default.script inside the
  // sample folder named by KVHOST_SAMPLE_DIR.
  const fs::path sample = argc > 2 ? fs::path(argv[2]) : fs::path(KVHOST_SAMPLE_DIR);
  const fs::path scriptFile = argc > 1 ? fs::path(argv[1]) : sample / "default.script";

  // Made absolute because it is passed on through environment variables below, where a relative
  // path would depend on the working directory of whoever reads them.
  const fs::path installation = fs::absolute(sample / "installation");
  const PageList pages((installation / "standard" / "settings.xml").string());
  ProviderPages providerPages;
  ScriptedUser user(std::cout, pages, providerPages);
  std::ifstream script(scriptFile);
  // The script is checked before any scratch directory or library exists, so a bad script exits
  // with 2 and leaves nothing behind.
  if (!script || !user.Read(script)) {
    std::cerr << "kvhost: cannot use the script " << scriptFile << '\n';
    return 2;
  }

  const fs::path scratch = ScratchUserDirectory(sample);
  // Overwrite flag 1 replaces any value inherited from the caller. Both variables are set before
  // the library is opened and the store is loaded.
  setenv("QMB_HOME", installation.c_str(), 1);
  setenv("WDIR", ((scratch / "user").string() + ";" + installation.string()).c_str(), 1);

  // A program in /x/bin looks for /x/lib/libkvsettings.so.
  const fs::path libraryFile = ProgramFolder().parent_path() / "lib" / "libkvsettings.so";
  void* library = dlopen(libraryFile.c_str(), RTLD_NOW);
  // RTLD_NOW resolves every symbol while loading. A null from dlopen or from dlsym leaves show
  // null, and the process exits with 2.
  auto show = library ? reinterpret_cast<ShowSettingsDialog>(dlsym(library, kvsettings::symbols::kShowSettingsDialogWithFile))
                      : nullptr;
  if (!show) {
    std::cerr << "kvhost: cannot load the settings library: " << dlerror() << '\n';
    return 2;
  }

  Kvn::iAppConfiguration store;
  // A partial load is only reported; the dialog still opens.
  if (!store.Load()) std::cout << "The store could not read every configuration directory.\n";
  SampleProject project((sample / "project" / "demo.prj").string());
  kvsettings::CProjectConfiguration& context = project.Context();
  // Runs after the project exists, because the provider pages receive its context.
  providerPages.Load(library, &context);
  HostUpdater updater(std::cout, {"Empty", "Sample", "Metrics", "Grid", "Nets", "New Object", "New Sheet", "Global Nets",
                                 "Pan and Zoom", "Display", "Color Schemes", "Font Mappings", "Objects",
                                 "Run on Startup", "Advanced", "Fixed Functions", "Borders", "Design",
                                 "Symbol Libraries", "Special Components", "Netlist Project", "NetNameDelimiter",
                                 "Partora", "PCB", "TOP", "CPU_CORE"});

  std::cout << "The host opens the settings dialog.\n";
  // The scripted user's driver stays installed for the rest of main, which covers the modal call
  // below.
  win32::ScopedUiDriver installed(user.Driver());
  int result = show(store, context, "settings.xml", &updater);
  std::cout << "The dialog returned " << result << ".\n";
  std::cout << "The user's configuration now holds:\n";
  // Read after show returns, so it shows what the dialog saved into the scratch copy.
  PrintFile(scratch / "user" / kConfigurationFileName);
  std::cout << "The project now holds:\n";
  project.Print(std::cout);

  // Unloaded only after all output. The scratch copy is removed last.
  dlclose(library);
  fs::remove_all(scratch);
  return 0;
}
