#pragma once
// The layout tools (PCB systems) a netlist can be made for, as the
// installation's "standard\pcbsystem.ini" lists them: one section
// "PCBSYSTEM <tool>" per tool.
#include <map>
#include <string>

namespace kvsettings {

struct LayoutToolEntry {
  bool display = false;  // offered to the user
  std::string displayName;
  // The tool's own constraints definition and PCB configuration files.
  std::string constraintsPath;
  std::string configurationPath;
};

// By tool name; a later section of the same name replaces an earlier one.
using LayoutToolMap = std::map<std::string, LayoutToolEntry>;

// Empty when "QMB_HOME" is not set or the file is missing or unreadable.
LayoutToolMap ReadLayoutTools();

}  // namespace kvsettings
