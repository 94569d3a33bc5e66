/*
 * Records a file's device, inode, size and modification time, taken from a path or from an open
 * stream, so that a later comparison shows whether the file was replaced or changed.
 */
#include "FileIdentity.h"

namespace kvconfig {

namespace {
FileIdentity FromStatus(const struct stat& status) {
  return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}
}  // namespace

FileIdentity FileIdentity::Of(const std::string& mappedPath) {
  struct stat status {};
  // A path that cannot be stat'ed gives a default-constructed identity.
  return ::stat(mappedPath.c_str(), &status) == 0 ? FromStatus(status) : FileIdentity{};
}

FileIdentity FileIdentity::Of(std::FILE* written) {
  struct stat status {};
  return ::fstat(::fileno(written), &status) == 0 ? FromStatus(status) : FileIdentity{};
}

bool FileIdentity::operator==(const FileIdentity& other) const {
  // When either side does not exist, only the exists flags are compared, so two missing files are
  // equal and a missing file never equals an existing one.
  if (!exists || !other.exists) return exists == other.exists;
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

}  // namespace kvconfig
