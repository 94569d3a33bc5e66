#pragma once
// Which file, in which state, a path named when it was read or written: a
// later look that finds the same identity finds the same content, so a tree
// read from it need not be read again.
#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace kvconfig {

struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  static FileIdentity Of(const std::string& mappedPath);
  static FileIdentity Of(std::FILE* written);  // after its last write is flushed
  bool operator==(const FileIdentity& other) const;
};

}  // namespace kvconfig
