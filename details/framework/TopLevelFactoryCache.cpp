// The top-level factory lives across dialogs: one factory at a time, built
// for one provider, holding one page object per top-level name. The cache
// owns those pages and deletes them with the factory; by then the dialog
// that showed them has destroyed their windows.
#include "framework/TopLevelFactoryCache.h"

#include <kvsettings/FactoryEx.h>
#include <kvsettings/PropDialogTemplateEx.h>
#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>
#include <kvsettings/TopLevelDialogProvider.h>

#include <memory>
#include <utility>

#include "framework/TopLevelSettingsProvider.h"

namespace kvsettings {

namespace {

constexpr const char* kTopLevelsId = "Top Levels";

std::vector<std::string> topLevelNames;
CFactoryEx* cachedFactory = nullptr;
ITopLevelDialogProvider* providerInUse = nullptr;
std::vector<std::unique_ptr<CPropDialogTemplateEx>> cachedPages;

// A context without project data has no project open, and no top levels.
void ReadTopLevelNames(CProjectConfiguration* context) {
  if (!context || !context->project) return;
  std::vector<std::string> names;
  context->project->GetTopLevelNames(names);
  topLevelNames.insert(topLevelNames.end(), names.begin(), names.end());
}

void AddTopLevelStarter(CFactoryEx& factory, const std::string& id, CPropDialogTemplate* page) {
  auto starter = std::make_unique<CFactory::CDialogStarter>();
  starter->setPage(page);
  factory.addStarter(id, std::move(starter));
}

// Every page object is made now, before any of them is shown.
void BuildTopLevelFactory(ITopLevelDialogProvider& provider) {
  if (topLevelNames.empty()) {
    cachedFactory = nullptr;
    return;
  }
  cachedFactory = new CFactoryEx;
  AddTopLevelStarter(*cachedFactory, kTopLevelsId, nullptr);
  for (const std::string& name : topLevelNames) {
    CPropDialogTemplateEx* page = provider.createTopLevelPage(nullptr, name.c_str());
    if (page) cachedPages.emplace_back(page);
    AddTopLevelStarter(*cachedFactory, name, page);
  }
}

}  // namespace

std::vector<std::string>& RefreshTopLevelNames(CProjectConfiguration* context) {
  topLevelNames.clear();
  ReadTopLevelNames(context);
  return topLevelNames;
}

CFactoryEx* GetTopLevelFactoryFor(ITopLevelDialogProvider* provider) {
  if (cachedFactory && providerInUse == provider) return cachedFactory;
  if (cachedFactory) DestroyTopLevelFactory();
  BuildTopLevelFactory(*provider);
  providerInUse = provider;
  return cachedFactory;
}

CFactoryEx* GetTopLevelFactory() { return GetTopLevelFactoryFor(&toplevelsettings::TopLevelSettingsProvider()); }

void DestroyTopLevelFactory() {
  delete cachedFactory;
  cachedFactory = nullptr;
  for (const auto& page : cachedPages) {
    if (page->m_hWnd) page->DestroyWindow();
  }
  cachedPages.clear();
}

}  // namespace kvsettings
