/*
 * Every call into the utility library and the location map holds one process-wide recursive lock.
 * Each wrapper copies the path into a fixed PathCall buffer and passes a captureless lambda, which
 * converts to a plain function pointer, to ProtectedLibraryCall. It reads the answer from that
 * buffer afterwards, and a raise counts as "no".
 */
#include "pages/project/LibraryCalls.h"

#include <kvpathmap/PathMap.h>
#include <win32/files.h>
#include <zllib/zlerr.h>
#include <zllib/zlexc.h>
#include <zllib/zlpath.h>
#include <zllib/zlurl.h>
#include <zllib/zlwalk.h>
#include <zllib/zlwdir.h>

#include <cstring>

namespace kvsettings {

namespace {
std::recursive_mutex& LibraryMutex() {
  // The lock is created on first use. Being recursive, it lets a thread that already holds it call
  // wrappers that lock again.
  static std::recursive_mutex mutex;
  return mutex;
}

struct PathCall {
  char path[MAX_PATH];
  int kind;
  int answer;
};

PathCall MakeCall(const std::string& path, int kind = 0) {
  PathCall call{};
  // Copies at most MAX_PATH - 1 characters; the zeroed record supplies the terminator.
  std::strncpy(call.path, path.c_str(), sizeof call.path - 1);
  call.kind = kind;
  return call;
}

std::string MappedName(int (*map)(const char*, char*, size_t), const std::string& name) {
  auto lock = LockLibraryCalls();
  // The zeroed buffer makes a map that writes nothing give "".
  char mapped[MAX_PATH] = {};
  map(name.c_str(), mapped, sizeof mapped);
  return mapped;
}
}  // namespace

std::unique_lock<std::recursive_mutex> LockLibraryCalls() { return std::unique_lock(LibraryMutex()); }

bool ProtectedLibraryCall(void (*body)(void* arg), void* arg) {
  auto lock = LockLibraryCalls();
  errorObject* caught = nullptr;
  // A non-zero result means the body completed; otherwise the caught error is released and
  // dropped.
  if (zlExcProtect(ZL_EXC_ALL, body, arg, &caught)) return true;
  zlErrRelease(caught);
  return false;
}

bool IsUrlPath(const std::string& path) {
  PathCall call = MakeCall(path);
  auto body = [](void* arg) {
    auto* c = static_cast<PathCall*>(arg);
    c->answer = zlIsUrl(c->path);
  };
  return ProtectedLibraryCall(body, &call) && call.answer;
}

std::string AbsolutePath(const std::string& path) {
  PathCall call = MakeCall(path);
  auto body = [](void* arg) { zlPathAbsolute(static_cast<PathCall*>(arg)->path); };
  // On a raise, the path comes back unchanged.
  return ProtectedLibraryCall(body, &call) ? std::string(call.path) : path;
}

bool AnythingFound(const std::string& pattern, int kind) {
  PathCall call = MakeCall(pattern, kind);
  auto body = [](void* arg) {
    auto* c = static_cast<PathCall*>(arg);
    c->answer = zlFileLoop(c->path, c->kind, nullptr, nullptr);
  };
  // A raise, or an answer of 4 from the loop, counts as nothing found.
  return ProtectedLibraryCall(body, &call) && call.answer != 4;
}

std::string HardNameOf(const std::string& name) { return MappedName(GetHardName, name); }

std::string SoftNameOf(const std::string& path) { return MappedName(GetSoftName, path); }

bool FolderHolds(const std::string& folder, const char* name, const char* extension, int kind) {
  struct Part {
    PathCall call;
    const char* name;
    const char* extension;
  } part{MakeCall(folder, kind), name, extension};
  auto body = [](void* arg) {
    auto* p = static_cast<Part*>(arg);
    char composed[MAX_PATH] = {};
    // The answer is true only when both the composition and the existence check return 0.
    p->call.answer = zlPathMake(composed, nullptr, p->call.path, p->name, p->extension) == 0 &&
                     zlFileExists(composed, p->call.kind) == 0;
  };
  return ProtectedLibraryCall(body, &part) && part.call.answer;
}

}  // namespace kvsettings
