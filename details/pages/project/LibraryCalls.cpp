#include "pages/project/LibraryCalls.h"

#include <kvpathmap/PathMap.h>
#include <win32/files.h>
#include <zllib/zlerr.h>
#include <zllib/zlexc.h>
#include <zllib/zlpath.h>
#include <zllib/zlurl.h>
#include <zllib/zlwalk.h>

#include <cstring>

namespace kvsettings {

namespace {
std::recursive_mutex& LibraryMutex() {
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
  std::strncpy(call.path, path.c_str(), sizeof call.path - 1);
  call.kind = kind;
  return call;
}
}  // namespace

std::unique_lock<std::recursive_mutex> LockLibraryCalls() { return std::unique_lock(LibraryMutex()); }

bool ProtectedLibraryCall(void (*body)(void* arg), void* arg) {
  auto lock = LockLibraryCalls();
  errorObject* caught = nullptr;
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
  return ProtectedLibraryCall(body, &call) ? std::string(call.path) : path;
}

bool AnythingFound(const std::string& pattern, int kind) {
  PathCall call = MakeCall(pattern, kind);
  auto body = [](void* arg) {
    auto* c = static_cast<PathCall*>(arg);
    c->answer = zlFileLoop(c->path, c->kind, nullptr, nullptr);
  };
  return ProtectedLibraryCall(body, &call) && call.answer != 4;
}

std::string HardNameOf(const std::string& name) {
  auto lock = LockLibraryCalls();
  char hard[MAX_PATH] = {};
  GetHardName(name.c_str(), hard, sizeof hard);
  return hard;
}

}  // namespace kvsettings
