/*
 * Lets tests make fsync, rename or fclose fail on demand, cap file sizes, and run code that file
 * permissions bind even as root. Each interposer finds the real function once through
 * dlsym(RTLD_NEXT) and consults the one process-wide Armed record. An InjectedFault fills that
 * record, and ShouldFail clears it when it fires, so one arming fails at most one call.
 * FileSizeLimit and RunInReadOnlyFolder change process or folder state and give it back
 * afterwards.
 */
#include "InjectedFaults.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The fields are atomic because the interposed calls may run on any thread while a test arms or
// reads them.
struct Armed {
  std::atomic<const char*> call{nullptr};
  std::atomic<int> skip{0};
  std::atomic<int> error{0};
  std::atomic<bool> fired{false};
};
Armed armed;

// The static call names compared by address keep the interposers free of
// allocation.
const char* const kCalls[] = {"fsync", "rename", "fclose"};

bool ShouldFail(const char* call) {
  if (armed.call.load() != call) return false;
  // fetch_sub returns the count from before the decrement. With skip 1, the first matching call
  // sees 1 and passes, and the second sees 0 and fails.
  if (armed.skip.fetch_sub(1) > 0) return false;
  armed.fired = true;
  // Clearing call disarms, so every later call goes straight to the real function.
  armed.call = nullptr;
  return true;
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int fsync(int fd) {
  static const auto real = Real<int (*)(int)>("fsync");
  if (ShouldFail(kCalls[0])) {
    errno = armed.error;
    return -1;
  }
  return real(fd);
}

extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) noexcept {
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  if (ShouldFail(kCalls[1])) {
    errno = armed.error;
    return -1;
  }
  return real(from, to);
}

extern "C" __attribute__((visibility("default"))) int fclose(FILE* stream) {
  static const auto real = Real<int (*)(FILE*)>("fclose");
  const bool fail = ShouldFail(kCalls[2]);
  // The real fclose runs even when a failure is injected, so the stream is still closed and freed.
  const int result = real(stream);
  if (!fail) return result;
  errno = armed.error;
  return EOF;
}

namespace kvtest {

InjectedFault::InjectedFault(const std::string& call, int error, int skip) {
  // These are set before call, because a matching call reads error and skip as soon as call names
  // it.
  armed.fired = false;
  armed.error = error;
  armed.skip = skip;
  for (const char* known : kCalls) {
    if (call == known) armed.call = known;
  }
}

InjectedFault::~InjectedFault() { armed.call = nullptr; }

bool InjectedFault::Fired() const { return armed.fired; }

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &old_);
  // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = old_;
  limited.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &old_);
  std::signal(SIGXFSZ, oldHandler_);
}

namespace {
// Root passes permission checks through these capabilities; without them
// its writes are refused like anyone's.
void DropFileOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) != 0) return;
  for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    data[capability / 32].effective &= ~(1u << (capability % 32));
  }
  ::syscall(SYS_capset, &header, data);
}
}  // namespace

int RunUnprivileged(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // Only the low 8 bits reach the exit status; for example, a body returning 256 ends as 0.
    DropFileOverride();
    ::_exit(body() & 0xff);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int RunInReadOnlyFolder(const std::filesystem::path& folder, const std::function<int()>& body) {
  const auto old = std::filesystem::status(folder).permissions();
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const int result = RunUnprivileged(body);
  std::filesystem::permissions(folder, old);
  return result;
}

}  // namespace kvtest
