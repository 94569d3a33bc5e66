#pragma once
// The settings dialog's one update host: it keeps the names of the pages
// that reported a change at the last collection and tells every registered
// updater, which may then ask about any page name.
#include <kvsettings/UpdateHost.h>

#include <set>
#include <string>
#include <vector>

namespace kvsettings {

class IUpdater;

class CSettingsUpdater : public IUpdateHost {
 public:
  CSettingsUpdater();
  // Letter case does not matter: "Design", "DESIGN" and "design" are one page.
  bool isChanged(const char* pageName) override;
  virtual ~CSettingsUpdater();
  CSettingsUpdater(const CSettingsUpdater&) = delete;
  CSettingsUpdater& operator=(const CSettingsUpdater&) = delete;

  // Null and an updater already registered are ignored; not owned.
  void addUpdater(IUpdater* updater);
  void clearChangedKeys();
  void addChangedKey(const char* pageName);
  // Each registered updater, in registration order.
  void notifyAll();

 private:
  std::vector<IUpdater*> updaters_;
  std::set<std::string> changedKeys_;  // upper case
};

}  // namespace kvsettings
