/*
 * Provides the Windows module functions over dlopen. File names are mapped to Linux paths with
 * ".dll" turned into ".so". A module's handle is its load base from the link map, and a
 * mutex-guarded map from that base to the dlopen handle counts LoadLibraryA references. The same
 * file also has environment variable wrappers and GetModuleFileNameA.
 */
#include <win32/module.h>
#include <win32/paths.h>
#include <win32/resources.h>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

namespace {

struct LoadedModules {
  std::mutex mutex;
  struct Loaded {
    void* handle = nullptr;
    int references = 0;  // one loader reference per LoadLibraryA
  };
  std::map<HMODULE, Loaded> loaded;  // by base address
  // Text of the latest failed LoadLibraryA; the pointer LastLoadError returns is only good until
  // the next failure.
  std::string lastError;
};

LoadedModules& Modules() {
  static LoadedModules modules;
  return modules;
}

std::string LoaderName(LPCSTR fileName) {
  std::string name = MapPath(fileName);
  constexpr std::string_view kDll = ".dll";
  // The match ignores case and needs something before it: "LIB.DLL" becomes "LIB.so", while ".dll"
  // alone stays.
  if (name.size() > kDll.size()) {
    std::string suffix = name.substr(name.size() - kDll.size());
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (suffix == kDll) name.replace(name.size() - kDll.size(), kDll.size(), ".so");
  }
  return name;
}

std::string ProgramFolder() {
  char program[4096];
  // readlink writes no NUL, so its length is used. The folder keeps its trailing '/'; with no '/',
  // npos + 1 gives an empty string.
  ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0) return {};
  std::string path(program, static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/') + 1);
}

// Where a library name is looked for, in order; never in the current
// directory. A rooted path (or one with a drive) is taken as it is, a path
// with a folder below the program's folder, and a bare name first in the
// program's folder and then by the system loader's own search, as Windows
// looks in the application's folder first.
std::vector<std::string> LoaderPaths(LPCSTR fileName) {
  std::string name = LoaderName(fileName);
  if (name.empty() || name.front() == '/') return {name};
  if (name.find('/') != std::string::npos) return {ProgramFolder() + name};
  return {ProgramFolder() + name, name};
}

// The first of the paths that `open` accepts.
template <class Open>
void* OpenFirst(const std::vector<std::string>& paths, Open open) {
  for (const std::string& path : paths) {
    if (void* handle = open(path)) return handle;
  }
  return nullptr;
}

HMODULE BaseOf(void* loaderHandle) {
  link_map* map = nullptr;
  if (dlinfo(loaderHandle, RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
  // l_addr is the object's load offset, used here as the module's value.
  return reinterpret_cast<HMODULE>(map->l_addr);
}

}  // namespace

const char* LastLoadError() { return Modules().lastError.c_str(); }

}  // namespace win32

HMODULE LoadLibraryA(LPCSTR fileName) {
  auto& modules = win32::Modules();
  if (!fileName || !*fileName) return nullptr;
  // dlopen runs outside the lock; only dlerror and the table are handled under it.
  void* handle = win32::OpenFirst(win32::LoaderPaths(fileName),
                                  [](const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); });
  std::lock_guard lock(modules.mutex);
  if (!handle) {
    const char* error = dlerror();
    modules.lastError = error ? error : "cannot load";
    return nullptr;
  }
  HMODULE base = win32::BaseOf(handle);
  // Loading the same library again gives the same base and one more reference, so each FreeLibrary
  // matches one dlclose.
  auto& entry = modules.loaded[base];
  entry.handle = handle;
  ++entry.references;
  return base;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  auto& modules = win32::Modules();
  void* handle = nullptr;
  {
    std::lock_guard lock(modules.mutex);
    auto it = modules.loaded.find(module);
    // The handle is copied under the lock, and dlsym runs after the lock is released.
    handle = it == modules.loaded.end() ? nullptr : it->second.handle;
  }
  if (!handle || !name) return nullptr;
  return reinterpret_cast<FARPROC>(dlsym(handle, name));
}

BOOL FreeLibrary(HMODULE module) {
  auto& modules = win32::Modules();
  void* handle = nullptr;
  {
    std::lock_guard lock(modules.mutex);
    auto it = modules.loaded.find(module);
    if (it == modules.loaded.end()) return FALSE;
    handle = it->second.handle;
    // Bases not in the map, such as those from GetModuleHandleA, give FALSE.
    if (--it->second.references == 0) modules.loaded.erase(it);
  }
  // Outside the lock: unloading runs the module's destructors, which may
  // call back into this table.
  return dlclose(handle) == 0 ? TRUE : FALSE;
}

HMODULE GetModuleHandleA(LPCSTR moduleName) {
  if (!moduleName) {
    // dlopen(nullptr) stands for the main program; its handle is closed once the base is read.
    void* self = dlopen(nullptr, RTLD_NOW);
    HMODULE base = win32::BaseOf(self);
    dlclose(self);
    return base;
  }
  if (!*moduleName) return nullptr;
  void* handle = win32::OpenFirst(win32::LoaderPaths(moduleName),
                                  [](const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD); });
  if (!handle) return nullptr;
  HMODULE base = win32::BaseOf(handle);
  dlclose(handle);
  return base;
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  std::string path;
  Dl_info info{};
  // dladdr names the object holding that address; a null or unknown module falls back to the
  // executable's path.
  if (module && dladdr(reinterpret_cast<void*>(module), &info) && info.dli_fname && *info.dli_fname) {
    path = info.dli_fname;
  } else {
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) path.assign(self, static_cast<std::size_t>(length));
  }
  // The path is cut to size - 1: size 5 and "/usr/bin/x" give "/usr" and 4.
  DWORD count = static_cast<DWORD>(std::min<std::size_t>(path.size(), size - 1));
  std::memcpy(buffer, path.data(), count);
  buffer[count] = '\0';
  return count;
}

DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size) {
  const char* value = name ? std::getenv(name) : nullptr;
  if (!value) return 0;
  auto length = static_cast<DWORD>(std::strlen(value));
  // Example with "abc": size 3 returns 4, the size needed with its NUL; size 4 copies and returns
  // 3.
  if (!buffer || size <= length) return length + 1;
  std::memcpy(buffer, value, length + 1);
  return length;
}

BOOL SetEnvironmentVariableA(LPCSTR name, LPCSTR value) {
  if (!name || !*name) return FALSE;
  // A null value removes the variable.
  return (value ? setenv(name, value, 1) : unsetenv(name)) == 0 ? TRUE : FALSE;
}
