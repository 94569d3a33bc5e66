// Linked after every other object of the module, so its static object is
// constructed last (the module has loaded) and destroyed first (it is about
// to unload).
void KvModuleLoaded();
void KvModuleUnloading();

namespace {
struct ModuleLifetime {
  ModuleLifetime() { KvModuleLoaded(); }
  ~ModuleLifetime() { KvModuleUnloading(); }
  ModuleLifetime(const ModuleLifetime&) = delete;
  ModuleLifetime& operator=(const ModuleLifetime&) = delete;
} moduleLifetime;
}  // namespace
