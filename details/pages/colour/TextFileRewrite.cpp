#include "pages/colour/TextFileRewrite.h"

#include <win32/paths.h>

#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes all of `content` to the open descriptor and flushes it to disk.
bool WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t written = ::write(fd, content.data() + done, content.size() - done);
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return ::fsync(fd) == 0;
}

// What a newly created file gets: read and write for all, less the umask.
mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

// A uniquely named temporary file beside the target, flushed and renamed
// over it, keeping the old file's permissions.
bool RewriteTextFile(const std::string& path, const std::string& content) {
  std::filesystem::path target = win32::MapPath(path);
  std::string temporary = (target.parent_path() / (".~" + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  struct stat old{};
  bool written = WriteAll(fd, content) && ::fchmod(fd, ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : NewFileMode()) == 0;
  written = ::close(fd) == 0 && written;
  if (written && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}
