/*
 * Reads the layout tools from "standard\pcbsystem.ini" under the folder that QMB_HOME names. The
 * section names are listed first, and each one holding "PCBSYSTEM " yields a tool name. That
 * tool's display flag, display name and two file names are then read from its section into a map
 * keyed by the name. File paths are built on the unexpanded "%QMB_HOME%" prefix, so they stay
 * relative to the installation.
 */
#include "pages/project/LayoutTools.h"

#include <kvkernel/BaseKernel.h>
#include <win32/profile.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace kvsettings {

namespace {

// Each read fills a buffer of this size, so the section-name list and each value are cut to fit
// it.
constexpr DWORD kTextBuffer = 2048;
constexpr const char* kSectionPrefix = "PCBSYSTEM ";
// The tools' files, relative to the installation and kept unexpanded.
constexpr const char* kStandardFolder = "%QMB_HOME%\\standard\\";

std::string ProfileText(const std::string& section, const char* key, const char* defaultValue,
                        const std::string& file) {
  char value[kTextBuffer];
  // Returns the default when the section or key is absent.
  GetPrivateProfileStringA(section.c_str(), key, defaultValue, value, kTextBuffer, file.c_str());
  return value;
}

// The text after the first blank of every section naming a tool, in file order.
std::vector<std::string> ToolNames(const std::string& file) {
  char sections[kTextBuffer];
  GetPrivateProfileSectionNamesA(sections, kTextBuffer, file.c_str());
  std::vector<std::string> names;
  // The list is a run of zero-terminated names that ends at an empty name, so each step skips one
  // name and its terminator.
  for (const char* section = sections; *section; section += std::strlen(section) + 1) {
    if (!std::strstr(section, kSectionPrefix)) continue;
    // For example, "PCBSYSTEM Foo Bar" gives the tool name "Foo Bar".
    names.emplace_back(std::strchr(section, ' ') + 1);
  }
  return names;
}

}  // namespace

LayoutToolMap ReadLayoutTools() {
  const char* home = std::getenv("QMB_HOME");
  if (!home) return {};
  const std::string file = std::string(home) + "\\standard\\pcbsystem.ini";
  LayoutToolMap tools;
  for (const std::string& name : ToolNames(file)) {
    const std::string section = kSectionPrefix + name;
    LayoutToolEntry& entry = tools[name];
    // The display flag defaults to "true"; any value the kernel's comparison does not find equal
    // to "true" hides the tool.
    entry.display = BaseKernelStrCompare(ProfileText(section, "display", "true", file).c_str(), "true") == 0;
    entry.displayName = ProfileText(section, "display_name", "xxx", file);
    // Constraints files lie under "standard\kesp\", while configuration files lie directly under
    // "standard\". An empty "cns" leaves just the folder path.
    entry.constraintsPath = std::string(kStandardFolder).append("kesp\\").append(ProfileText(section, "cns", "", file));
    entry.configurationPath = kStandardFolder + ProfileText(section, "cfg", "", file);
  }
  return tools;
}

}  // namespace kvsettings
