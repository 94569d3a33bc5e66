#pragma once
// A page of the schematic editor's settings: a table of fields bound to
// settings of the store, plus the page's own rules. The base loads the
// fields when the window initialises, checks them before they are stored
// and before the page is left, stores them on Apply (OK stores exactly what
// Apply stores), and shows them again when the page is shown. Without a
// store the page loads and stores nothing.
#include <kvsettings/PropDialogTemplateEx.h>

#include <memory>
#include <utility>
#include <vector>

#include "pages/base/PageField.h"

namespace kvsettings {

// Who a page is: its dialog template, its name for the host's updaters, and
// its help topic in the reference book (null for a page without help).
struct PageIdentity {
  UINT templateId;
  const char* name;
  const char* helpTopic = nullptr;
};

class CEditorPage : public CPropDialogTemplateEx {
 public:
  explicit CEditorPage(const PageIdentity& identity);

  void SetAppConfiguration(Kvn::iAppConfiguration* store) override { store_ = store; }
  BOOL OnInitDialog() override;
  bool OnPageOK() override { return OnPageApply(); }
  bool OnPageApply() override;
  bool OnPageShow() override;
  bool QueryLeavePage() override { return ValidatePage(); }
  bool ValidatePage() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  // Adds a field to the table; fields are loaded and stored in table order.
  template <class Field, class... Arguments>
  void AddField(Arguments&&... arguments) {
    fields_.push_back(std::make_unique<Field>(std::forward<Arguments>(arguments)...));
  }

  // The page's own rules, after its fields.
  virtual void LoadRules(Kvn::iAppConfiguration&) {}
  virtual void StoreRules(Kvn::iAppConfiguration&) {}

  Kvn::iAppConfiguration* store_ = nullptr;

 private:
  std::vector<std::unique_ptr<CPageField>> fields_;
};

}  // namespace kvsettings
