// The layout tools' "pcbsystem.ini" in the installation's standard folder:
// every tool section read as the PCB page reads it.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "FuzzInput.h"
#include "pages/project/LayoutTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path home = fuzz::scratch() / "home";
  static const bool configured =
      (std::filesystem::create_directories(home / "standard"), setenv("QMB_HOME", home.c_str(), 1) == 0);
  (void)configured;
  fuzz::writeAt(home / "standard" / "pcbsystem.ini", data, size);
  size_t texts = 0;
  for (const auto& [name, tool] : kvsettings::ReadLayoutTools())
    texts += name.size() + tool.displayName.size() + tool.constraintsPath.size() + tool.configurationPath.size();
  return texts == static_cast<size_t>(-1);
}
