#include <win32/filerewrite_c.h>

#include <win32/paths.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinkHops = 40;
constexpr int kMaxNameTries = 100;

// Both keep the first failure's errno through the cleanup that follows it.
int Fail(int error) {
  errno = error;
  return -1;
}
bool Failed(int error) {
  errno = error;
  return false;
}

std::string Folder(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links to the file that really holds the content, so the
// rename replaces that file and the links keep pointing at it. A dangling
// link resolves to the missing file it names, which is then created.
bool ResolveLinks(std::string& path, struct stat& status, bool& exists) {
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    if (::lstat(path.c_str(), &status) != 0) {
      exists = false;
      return errno == ENOENT;
    }
    if (!S_ISLNK(status.st_mode)) {
      exists = true;
      return true;
    }
    std::string link(static_cast<size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0) return false;
    if (static_cast<size_t>(length) >= link.size()) return Failed(ENAMETOOLONG);
    link.resize(static_cast<size_t>(length));
    path = link.front() == '/' ? link : Folder(path) + "/" + link;
  }
  return Failed(ELOOP);
}

// A name beside the target, the target's name with the suffix added; the
// name is cut to leave room for the suffix, so that a target whose name is
// near the file system's limit still gets a temporary file and a lock.
std::string Sibling(const std::string& target, const std::string& suffix) {
  const size_t nameStart = target.rfind('/') + 1;  // 0 without a folder
  const size_t room = NAME_MAX > suffix.size() ? NAME_MAX - suffix.size() : 0;
  return target.substr(0, nameStart + std::min(target.size() - nameStart, room)) + suffix;
}

std::string RandomSuffix() {
  static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) {
    bits = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(std::clock()) ^
           static_cast<std::uint64_t>(std::time(nullptr)) << 20;
  }
  std::string suffix;
  for (int i = 0; i < 8; ++i, bits /= 36) suffix.push_back(kAlphabet[bits % 36]);
  return suffix;
}

// Creates the temporary file exclusively under a fresh name. A new target
// gets the usual permissions through the umask; an existing one's content is
// private until its own permissions are copied over.
int CreateTemporary(const std::string& target, bool exists, std::string& temporary) {
  for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
    temporary = Sibling(target, ".tmp-" + RandomSuffix());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool KeepIdentity(int fd, const struct stat& old) {
  // Only a privileged writer may give the file back its owner; the owner
  // change comes first since it clears set-id bits.
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) return false;
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

bool WriteContent(int fd, kvRewriteWriter write, void* context) {
  FILE* out = ::fdopen(fd, "wb");
  if (out == nullptr) {
    const int error = errno;
    ::close(fd);
    return Failed(error);
  }
  errno = 0;
  bool written = write(out, context) == 0;
  if (!written && errno == 0) errno = EIO;
  written = written && std::fflush(out) == 0 && !std::ferror(out) && ::fsync(::fileno(out)) == 0;
  const int error = errno;
  const bool closed = std::fclose(out) == 0;
  if (!written) return Failed(error);
  return closed;
}

bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  return synced || Failed(error);
}

// The target of a path text, its symbolic links followed; empty (errno set)
// when it cannot be told.
std::string ResolvedTarget(const char* path) {
  std::string target = win32::MapPath(path);
  if (target.empty()) {
    errno = ENOENT;
    return target;
  }
  struct stat status {};
  bool exists = false;
  if (!ResolveLinks(target, status, exists)) return {};
  return target;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Holds the lock once the locked file is still the one the name links: a
// holder removes the file before letting go, and a waiter that locked the
// removed file tries the name's new file.
int TakeLock(const std::string& lockPath) {
  for (;;) {
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    int locked;
    while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    struct stat held {}, named {};
    if (locked != 0 || ::fstat(fd, &held) != 0) {
      const int error = errno;
      ::close(fd);
      return Fail(error);
    }
    const bool stillNamed = ::stat(lockPath.c_str(), &named) == 0;
    if (stillNamed && SameFile(held, named)) return fd;
    const int error = errno;
    ::close(fd);
    if (!stillNamed && error != ENOENT) return Fail(error);
  }
}

// Unlocks before closing: a child forked while the lock was held shares the
// descriptor, and closing alone would leave the lock to the child.
void ReleaseLock(int fd, const std::string& lockPath) {
  ::unlink(lockPath.c_str());
  ::flock(fd, LOCK_UN);
  ::close(fd);
}

}  // namespace

extern "C" int kvUpdateFileLocked(const char* path, kvFileUpdate update, void* context) {
  if (path == nullptr || update == nullptr) return Fail(EINVAL);
  const std::string target = ResolvedTarget(path);
  if (target.empty()) return -1;
  const std::string lockPath = Sibling(target, ".lock");
  const int lock = TakeLock(lockPath);
  if (lock < 0) return -1;
  const int result = update(context);
  const int error = errno;
  ReleaseLock(lock, lockPath);
  errno = error;
  return result;
}

extern "C" int kvRewriteFile(const char* path, kvRewriteWriter write, void* context) {
  if (path == nullptr || write == nullptr) return Fail(EINVAL);
  std::string target = win32::MapPath(path);
  if (target.empty()) return Fail(ENOENT);
  struct stat old {};
  bool exists = false;
  if (!ResolveLinks(target, old, exists)) return -1;

  std::string temporary;
  const int fd = CreateTemporary(target, exists, temporary);
  if (fd < 0) return -1;
  if (exists && !KeepIdentity(fd, old)) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return Fail(error);
  }
  if (!WriteContent(fd, write, context) || ::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Fail(error);
  }
  return SyncFolder(Folder(target)) ? 0 : -1;
}
