/*
 * Builds the settings dialog's tree from the page list in a fixed order: load fills the entry
 * list, build walks it making suppliers and tree items, and release undoes both. Suppliers are
 * cached by locator in a sorted map, and each entry records the supplier it used, which release
 * needs in order to reach the factories again. Each factory reached during build hands its updater
 * to the settings updater.
 */
#include "framework/PageTree.h"

#include <kvsettings/FactoryEx.h>
#include <kvsettings/PageStarterEx.h>
#include <kvsettings/ProjectConfiguration.h>

#include <cstddef>
#include <vector>

#include "framework/DialogListReader.h"
#include "framework/GlobalConstants.h"
#include "framework/PropertyPageSupplierCom.h"
#include "framework/PropertyPageSupplierDLL.h"
#include "framework/PropertyPageSupplierInternal.h"
#include "framework/PropertyPageSupplierProjects.h"
#include "framework/SettingsDialog.h"
#include "framework/SettingsUpdater.h"

namespace kvsettings {

CPageTree::CPageTree(CSettingsDialog* dialog, CSettingsUpdater* updater) : dialog_(dialog), updater_(updater) {}

CPageTree::~CPageTree() = default;

bool CPageTree::load(const std::string& path) {
  // The reader's result is ignored, so entries read before a problem are still built.
  DialogListReader(path, entries_).load();
  return true;
}

void CPageTree::build() {
  for (DialogListNode* node : entries_.topLevelNodes()) addPageNode(*node, 0);
}

// Suppliers go in ascending order of their locators, which is the order in
// which plug-in libraries unload (a map's clear() gives no order).
void CPageTree::release() {
  for (DialogListNode* node : entries_.topLevelNodes()) releaseNode(*node);
  // Entries are released first, while their suppliers and factories still exist to release the
  // pages.
  entries_.clear();
  for (auto& [locator, supplier] : suppliers_) supplier.reset();
  suppliers_.clear();
}

void CPageTree::releaseNode(DialogListNode& node) {
  if (CPropertyPageSupplier* supplier = node.getSupplier()) {
    // An entry without a supplier, or whose supplier has no factory, releases nothing, but its
    // children are still visited.
    if (CPropertyPageFactory* factory = supplier->getFactory()) factory->releasePage(node.getClassid());
  }
  for (DialogListNode* child : node.getChildren()) releaseNode(*child);
}

bool CPageTree::isComLocator(const std::string& locator) {
  std::size_t first = locator.find_first_not_of(" \t");
  // A blank locator is no COM locator; for example "  [abc]" counts, "a[b]" does not.
  return first != std::string::npos && locator[first] == '[';
}

std::unique_ptr<CPropertyPageSupplier> CPageTree::makeSupplier(const std::string& locator) const {
  // The two fixed locators are checked first; anything else that is not a COM locator is taken as
  // a library.
  if (locator == kInternalLocator) {
    return std::make_unique<CPropertyPageSupplierInternal>(dialog_->GetAppConfiguration(),
                                                           dialog_->GetProjectConfiguration());
  }
  if (locator == kProjectsLocator) return std::make_unique<CPropertyPageSupplierProjects>();
  if (isComLocator(locator)) return std::make_unique<CPropertyPageSupplierCom>(locator);
  return std::make_unique<CPropertyPageSupplierDLL>(locator);
}

CPropertyPageSupplier* CPageTree::getSupplier(DialogListNode& node) {
  const std::string& locator = node.getLocalization();
  CPropertyPageSupplier* supplier = nullptr;
  if (!locator.empty()) {
    // operator[] inserts an empty slot on first use, which is then filled with a new supplier;
    // later entries with the same locator share it.
    auto& cached = suppliers_[locator];
    if (!cached) cached = makeSupplier(locator);
    supplier = cached.get();
  }
  // An empty locator leaves the entry recorded with a null supplier.
  node.setSupplier(supplier);
  return supplier;
}

void CPageTree::registerFactoryUpdater(CPropertyPageFactory& factory) {
  updater_->addUpdater(factory.getUpdater());
}

namespace {

// The starter of one entry: a version-2 factory is given the dialog's store
// and context first, so that it configures the pages it makes.
std::unique_ptr<CPageStarter> MakeStarter(CPropertyPageFactory& factory, const std::string& pageId,
                                          CSettingsDialog& dialog) {
  if (factory.getVersion() == 2) {
    // The version number decides the cast: 2 is what CFactoryEx reports.
    auto& extended = static_cast<CFactoryEx&>(factory);
    extended.setContext(dialog.GetAppConfiguration(), dialog.GetProjectConfiguration());
    return std::make_unique<CPageStarterEx>(&factory, pageId, dialog.GetAppConfiguration(),
                                            dialog.GetProjectConfiguration());
  }
  return std::make_unique<CPageStarter>(&factory, pageId);
}

}  // namespace

bool CPageTree::addPageNode(DialogListNode& node, int parentKey) {
  CPropertyPageSupplier* supplier = getSupplier(node);
  if (dynamic_cast<CPropertyPageSupplierProjects*>(supplier)) {
    addTopLevelNodes(parentKey);
    return true;
  }
  CPropertyPageFactory* factory = supplier ? supplier->getFactory() : nullptr;
  // An entry with no factory is left out of the tree together with its children.
  if (!factory) return true;
  registerFactoryUpdater(*factory);
  // The updater is registered before this check, so a factory counts even when it lacks this page
  // id.
  if (!factory->hasPage(node.getClassid())) return true;

  // The returned key becomes the parent key of the nested entries.
  int key = dialog_->AddPageItem(MakeStarter(*factory, node.getClassid(), *dialog_), parentKey, node.getName(), true);
  for (DialogListNode* child : node.getChildren()) addPageNode(*child, key);
  return true;
}

// A "projects" entry stands for one untranslated entry per top level of the
// project, under the entry's parent; the entry itself and its nested entries
// are not shown.
void CPageTree::addTopLevelNodes(int parentKey) {
  // The projects supplier is already cached, since getSupplier made it for this entry.
  auto& projects = static_cast<CPropertyPageSupplierProjects&>(*suppliers_.at(kProjectsLocator));
  CProjectConfiguration* context = dialog_->GetProjectConfiguration();
  std::vector<std::string> names;
  projects.getTopLevelNames(names, context);
  // Without a project, the factory is looked up with a null provider.
  CPropertyPageFactory* factory = projects.getFactoryFor(context ? context->topLevelProvider : nullptr);
  if (!factory) return;
  registerFactoryUpdater(*factory);
  for (const std::string& name : names) {
    // Each top-level name serves as both the page id and the tree title.
    dialog_->AddPageItem(MakeStarter(*factory, name, *dialog_), parentKey, name, false);
  }
}

}  // namespace kvsettings
