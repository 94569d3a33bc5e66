#pragma once
// Failures injected into file writes, for tests proving that a failed save
// reports the failure and leaves the old file alone. A test executable links
// the object library kvtest_faults, whose definitions of fsync, rename and
// fclose stand in front of the C library's for the whole process.
#include <filesystem>
#include <functional>
#include <string>

#include <sys/resource.h>

namespace kvtest {

// Makes the named call ("fsync", "rename" or "fclose") fail with the given
// errno on its (skip+1)-th use from now on, until the end of the scope. An
// fclose that fails still closes the stream.
class InjectedFault {
public:
  InjectedFault(const std::string& call, int error, int skip = 0);
  ~InjectedFault();
  InjectedFault(const InjectedFault&) = delete;
  InjectedFault& operator=(const InjectedFault&) = delete;

  bool Fired() const;
};

// Limits the size of any file the process writes (writes beyond it fail with
// EFBIG instead of raising SIGXFSZ) until the end of the scope.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// Runs body in a child process that file permissions bind even when the
// tests run as root, and returns what body returned (0 to 255), or -1 when
// the child did not end normally. For tests of read-only folders and files.
int RunUnprivileged(const std::function<int()>& body);
// RunUnprivileged with the folder made read-only (owner read and search)
// around it; the folder's permissions are given back after.
int RunInReadOnlyFolder(const std::filesystem::path& folder, const std::function<int()>& body);

}  // namespace kvtest
