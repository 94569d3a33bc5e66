/*
 * Runs a page's field table through the page's life. DoDataExchange binds each field's controls,
 * and OnInitDialog loads the fields, then the page's rules. ValidatePage stops at the first field
 * whose Check fails. OnPageApply stores the fields, then the rules, only after validation passes,
 * and OnPageShow refreshes each field.
 */
#include "pages/base/EditorPage.h"

namespace kvsettings {

namespace {
// Every page with help has its topic in this book.
constexpr const char* kReferenceBook = "korvane_ref";
}  // namespace

CEditorPage::CEditorPage(const PageIdentity& identity) : CPropDialogTemplateEx(identity.templateId, nullptr) {
  SetPageName(identity.name);
  // A page without a help topic leaves the base's help members as they are.
  if (identity.helpTopic) {
    m_helpTopic = identity.helpTopic;
    m_helpBook = kReferenceBook;
  }
}

void CEditorPage::DoDataExchange(CDataExchange* dx) {
  CPropDialogTemplateEx::DoDataExchange(dx);
  for (const auto& field : fields_) field->Bind(dx);
}

BOOL CEditorPage::OnInitDialog() {
  CPropDialogTemplateEx::OnInitDialog();
  if (!store_) return TRUE;
  for (const auto& field : fields_) field->Load(*store_);
  LoadRules(*store_);
  return TRUE;
}

bool CEditorPage::ValidatePage() {
  for (const auto& field : fields_) {
    // The failing field has already told the user why. Later fields are not checked, so only one
    // message is shown.
    if (!field->Check()) return false;
  }
  return true;
}

bool CEditorPage::OnPageApply() {
  if (!ValidatePage()) return false;
  // Without a store, a valid page counts as applied.
  if (!store_) return true;
  for (const auto& field : fields_) field->Store(*store_);
  StoreRules(*store_);
  return true;
}

bool CEditorPage::OnPageShow() {
  if (store_) {
    for (const auto& field : fields_) field->Refresh(*store_);
  }
  return true;
}

}  // namespace kvsettings
