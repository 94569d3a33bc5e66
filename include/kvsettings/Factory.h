#pragma once
// The library's page factory: one starter per page id, which makes or hands
// out the page object. A page a starter made is deleted with that starter,
// when its id is released or the factory ends; a page handed out belongs to
// whoever made it.
#include <kvsettings/Export.h>
#include <kvsettings/PropertyPageFactory.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kvsettings {

class KVSETTINGS_API CFactory : public CPropertyPageFactory {
 public:
  struct KVSETTINGS_API CBaseDialogStarter {
    // The parent is a hint; starters of this library ignore it.
    virtual CPropDialogTemplate* create(CWnd* parent) = 0;
    virtual ~CBaseDialogStarter();
  };

  // Hands out a page made elsewhere (null until one is set).
  class KVSETTINGS_API CDialogStarter : public CBaseDialogStarter {
   public:
    CPropDialogTemplate* create(CWnd* parent) override;
    void setPage(CPropDialogTemplate* page);

   private:
    CPropDialogTemplate* page_ = nullptr;
  };

  // Makes a new page of class Page, with a null parent, on every call, and
  // owns the pages it made: they go with the starter (when the factory
  // releases the page id or ends), each after its window. Being a template,
  // it is compiled into the module of the page's class, so a plug-in's pages
  // are deleted by the plug-in's own code.
  template <class Page>
  class CDialogLazyStarter : public CBaseDialogStarter {
   public:
    CDialogLazyStarter() = default;
    CDialogLazyStarter(const CDialogLazyStarter&) = delete;
    CDialogLazyStarter& operator=(const CDialogLazyStarter&) = delete;
    ~CDialogLazyStarter() override {
      for (const std::unique_ptr<Page>& page : pages_) {
        if (page->m_hWnd) page->DestroyWindow();
      }
    }

    CPropDialogTemplate* create(CWnd*) override { return pages_.emplace_back(std::make_unique<Page>(nullptr)).get(); }

   private:
    std::vector<std::unique_ptr<Page>> pages_;
  };

  CFactory();
  ~CFactory() override;

  CPropDialogTemplate* createPage(const std::string& pageId, CWnd* parent) override;
  void releasePage(const std::string& pageId) override;
  bool hasPage(const std::string& pageId) override;
  int getVersion() override;

  // Files the starter under the id, replacing (and deleting, with its pages)
  // an earlier one.
  void addStarter(const std::string& pageId, std::unique_ptr<CBaseDialogStarter> starter);
  template <class Page>
  void registerPage(const std::string& pageId) {
    addStarter(pageId, std::make_unique<CDialogLazyStarter<Page>>());
  }

 protected:
  // The starter's page for the id; null when there is no starter or it gave none.
  CPropDialogTemplate* startPage(const std::string& pageId, CWnd* parent);
  // Creates the page's window under this library's module state.
  static void OpenPageWindow(CPropDialogTemplate& page, CWnd* parent);

 private:
  // Looked up by id for every entry of the page tree, and emptied again
  // when the dialog closes.
  std::unordered_map<std::string, std::unique_ptr<CBaseDialogStarter>> starters_;
};

}  // namespace kvsettings
