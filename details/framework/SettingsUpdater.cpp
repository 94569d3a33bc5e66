/*
 * Acts as the dialog's update host. The dialog collects upper-cased names of modified pages and
 * calls notifyAll, which passes this host to each registered updater so it can ask isChanged about
 * any page.
 */
#include "framework/SettingsUpdater.h"

#include <kvsettings/Updater.h>
#include <mfc/afxstring.h>

#include <algorithm>

namespace kvsettings {

namespace {
std::string UpperCase(const char* pageName) {
  CString key(pageName);
  // Both storing and lookup go through this, so a key added as "Design" is found by
  // isChanged("design").
  return key.MakeUpper().GetString();
}
}  // namespace

CSettingsUpdater::CSettingsUpdater() = default;

CSettingsUpdater::~CSettingsUpdater() = default;

bool CSettingsUpdater::isChanged(const char* pageName) { return changedKeys_.contains(UpperCase(pageName)); }

void CSettingsUpdater::addUpdater(IUpdater* updater) {
  if (updater && std::find(updaters_.begin(), updaters_.end(), updater) == updaters_.end()) {
    updaters_.push_back(updater);
  }
}

void CSettingsUpdater::clearChangedKeys() { changedKeys_.clear(); }

void CSettingsUpdater::addChangedKey(const char* pageName) { changedKeys_.insert(UpperCase(pageName)); }

void CSettingsUpdater::notifyAll() {
  // Each updater receives this host and can query isChanged while it runs.
  for (IUpdater* updater : updaters_) updater->update(this);
}

}  // namespace kvsettings
