#include "framework/FileNameValidator.h"

#include <sys/stat.h>
#include <win32/paths.h>

#include <cstdio>

namespace {

enum Mode { kReadablePlainName = 0, kPlainName = 1 };

}  // namespace

CFileNameValidator::CFileNameValidator(int mode) : mode_(mode) {}

bool CFileNameValidator::isValid(const std::string& name) const {
  switch (mode_) {
    case kReadablePlainName:
      return isPlainName(name) && isReadable(name);
    case kPlainName:
      return isPlainName(name);
    default:
      return false;
  }
}

bool CFileNameValidator::isValidChosen(const std::string& path) const {
  switch (mode_) {
    case kReadablePlainName:
      return isReadable(path);
    case kPlainName:
      return true;
    default:
      return false;
  }
}

bool CFileNameValidator::isPlainName(const std::string& name) {
  // Both separators end a directory part, wherever a path is read.
  return name.find_first_of("\\/") == std::string::npos;
}

bool CFileNameValidator::isReadable(const std::string& name) {
  // No text mode on Linux; a directory opens here but is no readable file.
  std::FILE* file = std::fopen(win32::MapPath(name).c_str(), "r");
  if (!file) return false;
  struct stat status {};
  bool regular = fstat(fileno(file), &status) == 0 && !S_ISDIR(status.st_mode);
  std::fclose(file);
  return regular;
}
