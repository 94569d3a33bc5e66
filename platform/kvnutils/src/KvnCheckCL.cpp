/*
 * Reads a central library line by line for the first "FlowVersion=" line and compares its number
 * with kCurrentFlowVersion.
 */
#include "kvnutils/KvnCheckCL.h"

#include <win32/paths.h>

#include <exception>
#include <fstream>

namespace NKvnUtils {

bool CKvnCheckCL::CheckCLFlowVersion(const std::string& centralLibraryPath) {
  static const std::string kVersionKey = "FlowVersion=";
  std::ifstream library(win32::MapPath(centralLibraryPath));
  std::string line;
  while (std::getline(library, line)) {
    if (line.rfind(kVersionKey, 0) != 0) continue;
    try {
      // The first matching line decides: "FlowVersion=3" gives true, while "FlowVersion=x" throws
      // and gives false.
      return std::stoi(line.substr(kVersionKey.size())) >= kCurrentFlowVersion;
    } catch (const std::exception&) {
      return false;
    }
  }
  return false;
}

}  // namespace NKvnUtils
