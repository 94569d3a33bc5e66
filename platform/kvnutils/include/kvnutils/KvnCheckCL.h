#pragma once
// The central-library version check of the host's utilities. A central
// library file names the flow version it was last updated to on a line
// "FlowVersion=<n>"; it is at the current release when n reaches
// kCurrentFlowVersion. A library that cannot be read, or names no version,
// is not.
#include <string>

namespace NKvnUtils {

class CKvnCheckCL {
 public:
  static constexpr int kCurrentFlowVersion = 3;

  static bool CheckCLFlowVersion(const std::string& centralLibraryPath);
};

}  // namespace NKvnUtils
