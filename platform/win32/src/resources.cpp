#include <win32/locale.h>
#include <win32/resources.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>

#include "resource_script.h"

namespace win32 {
namespace {

using detail::ResourceKey;
using detail::ResourceScriptError;
using detail::ResourceSet;

constexpr LANGID kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

template <typename T>
using Table = std::map<ResourceKey, T> ResourceSet::*;

// The key of the first resource of `incoming` that `existing` has already.
template <typename T>
const ResourceKey* FirstClash(const std::map<ResourceKey, T>& existing, const std::map<ResourceKey, T>& incoming) {
  for (const auto& [key, resource] : incoming)
    if (existing.contains(key)) return &key;
  return nullptr;
}

std::string DescribeClash(const char* kind, const ResourceKey& key) {
  char language[8];
  std::snprintf(language, sizeof language, "%04X", key.language);
  return std::string(kind) + " " + std::to_string(key.id) + " in language 0x" + language + " is already registered";
}

// The resources of every loaded module, by instance handle. Modules register
// from their static initialisers, which may run on any thread (dlopen).
class ResourceRegistry {
 public:
  // Never destroyed: modules unregister from their static destructors, which
  // may run after this library's own at process exit.
  static ResourceRegistry& instance() {
    static auto* registry = new ResourceRegistry;
    return *registry;
  }

  // Files all of `resources` under `module`, or none when one clashes.
  void add(HINSTANCE module, ResourceSet resources) {
    std::unique_lock lock(mutex_);
    ResourceSet& filed = modules_[module];
    if (const ResourceKey* key = FirstClash(filed.dialogs, resources.dialogs))
      throw ResourceScriptError(DescribeClash("dialog", *key));
    if (const ResourceKey* key = FirstClash(filed.strings, resources.strings))
      throw ResourceScriptError(DescribeClash("string", *key));
    if (const ResourceKey* key = FirstClash(filed.icons, resources.icons))
      throw ResourceScriptError(DescribeClash("icon", *key));
    if (const ResourceKey* key = FirstClash(filed.bitmaps, resources.bitmaps))
      throw ResourceScriptError(DescribeClash("bitmap", *key));
    if (const ResourceKey* key = FirstClash(filed.menus, resources.menus))
      throw ResourceScriptError(DescribeClash("menu", *key));
    filed.dialogs.merge(resources.dialogs);
    filed.strings.merge(resources.strings);
    filed.icons.merge(resources.icons);
    filed.bitmaps.merge(resources.bitmaps);
    filed.menus.merge(resources.menus);
  }

  void remove(HINSTANCE module) {
    std::unique_lock lock(mutex_);
    modules_.erase(module);
  }

  // Map nodes never move, so the record stays valid after the lock is
  // released, until its module is removed.
  template <typename T>
  const T* find(HINSTANCE module, Table<T> table, ResourceKey key) const {
    std::shared_lock lock(mutex_);
    const std::map<ResourceKey, T>* resources = tableOf(module, table);
    if (resources == nullptr) return nullptr;
    const auto found = resources->find(key);
    return found == resources->end() ? nullptr : &found->second;
  }

  // The resource in the first language of `preferred` that has it, else in
  // the lowest language id there is.
  template <typename T>
  const T* findPreferring(HINSTANCE module, Table<T> table, UINT id, std::initializer_list<LANGID> preferred) const {
    std::shared_lock lock(mutex_);
    const std::map<ResourceKey, T>* resources = tableOf(module, table);
    if (resources == nullptr) return nullptr;
    for (const LANGID language : preferred)
      if (const auto found = resources->find({id, language}); found != resources->end()) return &found->second;
    const auto any = resources->lower_bound({id, 0});
    return any != resources->end() && any->first.id == id ? &any->second : nullptr;
  }

 private:
  template <typename T>
  const std::map<ResourceKey, T>* tableOf(HINSTANCE module, Table<T> table) const {
    const auto found = modules_.find(module);
    return found == modules_.end() ? nullptr : &(found->second.*table);
  }

  mutable std::shared_mutex mutex_;
  std::map<HINSTANCE, ResourceSet> modules_;
};

// What a module's file is on disk: a file changed or put in its place
// differs in one of these.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modifiedSeconds = 0;
  long modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

// A script embedded in a module: the module's file, and where the script's
// text lies in it (scripts in two languages may share a name).
struct ScriptPlace {
  std::string moduleFile;
  std::ptrdiff_t offset = 0;
  auto operator<=>(const ScriptPlace&) const = default;
};

std::optional<FileIdentity> IdentityOf(const char* path) {
  struct stat status;
  if (stat(path, &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

// The scripts parsed before, by their place in their module's file, with the
// identity the file had then: a plug-in loaded again (every settings dialog
// loads and frees its plug-ins) is not parsed again while its file stays the
// same, and a changed file is. A module's scripts register together while it
// loads, so its file is looked at once for all of them, and forgotten when
// it unloads. Never destroyed, like the registry.
class ParsedScripts {
 public:
  static ParsedScripts& instance() {
    static auto* parsed = new ParsedScripts;
    return *parsed;
  }

  ResourceSet resourcesOf(const std::string& name, const char* text, const detail::EmbeddedFiles& embedded) {
    Dl_info info;
    if (dladdr(text, &info) == 0 || info.dli_fname == nullptr) return detail::ParseResourceScript(text, name, embedded);
    const std::optional<FileIdentity> identity = identityOfLoaded(static_cast<HINSTANCE>(info.dli_fbase), info.dli_fname);
    if (!identity) return detail::ParseResourceScript(text, name, embedded);
    const ScriptPlace place{info.dli_fname, text - static_cast<const char*>(info.dli_fbase)};
    {
      std::lock_guard lock(mutex_);
      const auto found = parsed_.find(place);
      if (found != parsed_.end() && found->second.identity == *identity) return found->second.resources;
    }
    ResourceSet resources = detail::ParseResourceScript(text, name, embedded);
    std::lock_guard lock(mutex_);
    parsed_.insert_or_assign(place, Parsed{*identity, resources});
    return resources;
  }

  void forgetLoaded(HINSTANCE module) {
    std::lock_guard lock(mutex_);
    loadedFiles_.erase(module);
  }

 private:
  // The identity of the file the module was loaded from, looked at on its
  // first script.
  std::optional<FileIdentity> identityOfLoaded(HINSTANCE module, const char* path) {
    std::lock_guard lock(mutex_);
    auto loaded = loadedFiles_.find(module);
    if (loaded == loadedFiles_.end()) loaded = loadedFiles_.emplace(module, IdentityOf(path)).first;
    return loaded->second;
  }

  struct Parsed {
    FileIdentity identity;
    ResourceSet resources;
  };
  std::mutex mutex_;
  std::map<ScriptPlace, Parsed> parsed_;
  std::map<HINSTANCE, std::optional<FileIdentity>> loadedFiles_;  // by the loaded module
};

template <typename T>
const T* FindExact(HINSTANCE module, Table<T> table, UINT id, LANGID language) {
  return ResourceRegistry::instance().find(module, table, {id, language});
}

// The order in which Windows looks for a resource: the thread's user-interface
// language, US English, then whatever the module has.
template <typename T>
const T* FindForThread(HINSTANCE module, Table<T> table, UINT id) {
  const LANGID threadLanguage = LANGIDFROMLCID(GetThreadLocale());
  return ResourceRegistry::instance().findPreferring(module, table, id, {threadLanguage, kUsEnglish});
}

bool CopyString(const std::string* found, std::string& text) {
  if (found == nullptr) return false;
  text = *found;
  return true;
}

// Rounds half away from zero, as Windows' MulDiv does.
LONG Scale(int units, int numerator, int denominator) {
  const long long product = static_cast<long long>(units) * numerator;
  const long long half = denominator / 2;
  return static_cast<LONG>((product >= 0 ? product + half : product - half) / denominator);
}

}  // namespace

HINSTANCE ModuleOf(const void* address) {
  Dl_info info;
  if (dladdr(address, &info) == 0) return nullptr;
  return static_cast<HINSTANCE>(info.dli_fbase);
}

void RegisterResourceScript(const void* addressInModule, const char* scriptName, const char* text,
                            const ResourceFile* files, std::size_t fileCount) {
  const std::string name = scriptName != nullptr ? scriptName : "(unnamed)";
  try {
    const HINSTANCE module = ModuleOf(addressInModule);
    if (module == nullptr) throw ResourceScriptError("no loaded module holds the script");
    if (text == nullptr) throw ResourceScriptError("no script text");
    detail::EmbeddedFiles embedded;
    for (std::size_t i = 0; i < fileCount; ++i) {
      if (files[i].name != nullptr && files[i].data != nullptr)
        embedded.emplace(files[i].name, std::string_view(reinterpret_cast<const char*>(files[i].data), files[i].size));
    }
    ResourceRegistry::instance().add(module,
                                     ParsedScripts::instance().resourcesOf(name, text, embedded));
  } catch (const ResourceScriptError& error) {
    std::fprintf(stderr, "resource script %s ignored: %s\n", name.c_str(), error.what());
  }
}

void UnregisterResourceScripts(const void* addressInModule) {
  if (const HINSTANCE module = ModuleOf(addressInModule)) {
    ResourceRegistry::instance().remove(module);
    ParsedScripts::instance().forgetLoaded(module);
  }
}

const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id, LANGID language) {
  return FindExact(module, &ResourceSet::dialogs, id, language);
}

bool FindStringResource(HINSTANCE module, UINT id, LANGID language, std::string& text) {
  return CopyString(FindExact(module, &ResourceSet::strings, id, language), text);
}

const IconResource* FindIconResource(HINSTANCE module, UINT id, LANGID language) {
  return FindExact(module, &ResourceSet::icons, id, language);
}

const BitmapResource* FindBitmapResource(HINSTANCE module, UINT id, LANGID language) {
  return FindExact(module, &ResourceSet::bitmaps, id, language);
}

const MenuResource* FindMenuResource(HINSTANCE module, UINT id, LANGID language) {
  return FindExact(module, &ResourceSet::menus, id, language);
}

const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id) {
  return FindForThread(module, &ResourceSet::dialogs, id);
}

bool FindStringResource(HINSTANCE module, UINT id, std::string& text) {
  return CopyString(FindForThread(module, &ResourceSet::strings, id), text);
}

const IconResource* FindIconResource(HINSTANCE module, UINT id) {
  return FindForThread(module, &ResourceSet::icons, id);
}

const BitmapResource* FindBitmapResource(HINSTANCE module, UINT id) {
  return FindForThread(module, &ResourceSet::bitmaps, id);
}

const MenuResource* FindMenuResource(HINSTANCE module, UINT id) {
  return FindForThread(module, &ResourceSet::menus, id);
}

// There are no real fonts, so the dialog font's base units are fixed at
// those of 8-point "MS Shell Dlg" at 96 dpi: 6 pixels wide, 13 high. As on
// Windows, a horizontal dialog unit is a quarter of the width and a vertical
// one an eighth of the height.
RECT DialogUnitsToPixels(int x, int y, int cx, int cy) {
  constexpr int kBaseUnitX = 6;
  constexpr int kBaseUnitY = 13;
  RECT rect;
  rect.left = Scale(x, kBaseUnitX, 4);
  rect.top = Scale(y, kBaseUnitY, 8);
  rect.right = Scale(x + cx, kBaseUnitX, 4);
  rect.bottom = Scale(y + cy, kBaseUnitY, 8);
  return rect;
}

}  // namespace win32
