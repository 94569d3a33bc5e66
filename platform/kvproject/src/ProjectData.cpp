/*
 * Looks up project values without adding them, counts fixed-function writes and may refuse them,
 * and reads top levels without inserting.
 */
#include <kvproject/ProjectData.h>

namespace kvproject {

std::string ProjectData::GetProjectValue(const std::string& section, const std::string& key) {
  auto value = projectValues.find({section, key});
  return value == projectValues.end() ? std::string() : value->second;
}

bool ProjectData::SetFixedFunctions(const Names& names) {
  ++fixedFunctionWrites;
  if (refuseFixedFunctions) return false;
  fixedFunctions = names;
  return true;
}

const ProjectData::TopLevel& ProjectData::Read(const std::string& topLevel) const {
  // One static empty TopLevel, so the returned reference stays valid after the call.
  static const TopLevel empty;
  auto found = topLevels.find(topLevel);
  return found == topLevels.end() ? empty : found->second;
}

}  // namespace kvproject
