#pragma once
// A page of the schematic editor's settings: it edits properties of the
// settings store, and OK stores exactly what Apply stores.
#include <kvsettings/PropDialogTemplateEx.h>

namespace kvsettings {

class CEditorPage : public CPropDialogTemplateEx {
 public:
  CEditorPage(UINT templateId, CWnd* parent) : CPropDialogTemplateEx(templateId, parent) {}

  void SetAppConfiguration(Kvn::iAppConfiguration* store) override { store_ = store; }
  bool OnPageOK() override { return OnPageApply(); }

 protected:
  Kvn::iAppConfiguration* store_ = nullptr;
};

}  // namespace kvsettings
