/*
 * Runs a page's fields through the dialog's life, always in table order except for storing.
 * DoDataExchange binds each field and OnInitDialog loads each one from the project. OnCommand
 * offers button clicks and list selection changes to the fields. OnPageApply checks every field
 * before storing them in storeOrder_. QueryLeavePage compares against the texts each field
 * remembered in OnPageShow.
 */
#include "pages/base/ProjectPage.h"

#include <algorithm>
#include <cassert>

#include "pages/base/PageControls.h"

namespace kvsettings {

namespace {
// Every project page has its help under one topic of this book.
constexpr const char* kProjectHelpTopic = "KV_SETUP_SETTINGS_PROJECT";
constexpr const char* kReferenceBook = "korvane_ref";
constexpr const char* kSaveQuestionCaption = "Project Settings";
}  // namespace

CProjectPage::CProjectPage(const PageIdentity& identity, Leaving leaving)
    : CPropDialogTemplateEx(identity.templateId, nullptr), leaving_(leaving) {
  SetPageName(identity.name);
  // A page without a topic of its own falls back to the shared project topic.
  m_helpTopic = identity.helpTopic ? identity.helpTopic : kProjectHelpTopic;
  m_helpBook = kReferenceBook;
}

bool CProjectPage::HasProject() const { return context_ && context_->project; }

void CProjectPage::DoDataExchange(CDataExchange* dx) {
  CPropDialogTemplateEx::DoDataExchange(dx);
  for (const auto& field : fields_) field->Bind(dx);
}

BOOL CProjectPage::OnInitDialog() {
  CPropDialogTemplateEx::OnInitDialog();
  // The project is checked first because the fields' Load reads context_->project.
  if (!HasProject()) return FALSE;
  for (const auto& field : fields_) field->Load(*context_);
  return TRUE;
}

BOOL CProjectPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  for (const auto& field : fields_) {
    // The first field that claims the id ends the search; commands that no field claims go to the
    // base handler.
    if (HIWORD(wParam) == BN_CLICKED && field->OnClicked(id)) return TRUE;
    if (HIWORD(wParam) == CBN_SELCHANGE && field->OnSelectionChanged(id)) return TRUE;
  }
  return CPropDialogTemplateEx::OnCommand(wParam, lParam);
}

bool CProjectPage::CheckFields(CProjectField::Occasion occasion) {
  // all_of stops at the first failing field, so the fields after it are not checked and show no
  // message of their own.
  return std::all_of(fields_.begin(), fields_.end(),
                     [&](const auto& field) { return field->Check(*context_, occasion); });
}

void CProjectPage::StoreInOrder(std::vector<CProjectField*> order) {
  // Each field must appear exactly once; with fields a, b, c, the order {a, b, b} fails because b
  // counts 2 and c counts 0.
  assert(order.size() == fields_.size() &&
         std::all_of(fields_.begin(), fields_.end(), [&](const auto& field) {
           return std::count(order.begin(), order.end(), field.get()) == 1;
         }));
  storeOrder_ = std::move(order);
}

bool CProjectPage::OnPageApply() {
  if (!HasProject()) return false;
  // Nothing is stored unless every field passes.
  if (!CheckFields(CProjectField::Occasion::Apply)) return false;
  // storeOrder_ holds pointers owned by fields_, and AddField appends to both, so by default the
  // store order is the table order.
  for (CProjectField* field : storeOrder_) field->Store(*context_);
  return true;
}

bool CProjectPage::OnPageShow() {
  for (const auto& field : fields_) field->Remember();
  return true;
}

bool CProjectPage::AskToSave() { return AskToSaveChanges(*this, kSaveQuestionCaption); }

bool CProjectPage::QueryLeavePage() {
  if (leaving_ == Leaving::Free || !HasProject()) return true;
  // A failing check keeps the user on the page; the field has already told them why.
  if (!CheckFields(CProjectField::Occasion::Leave)) return false;
  bool changed = std::any_of(fields_.begin(), fields_.end(), [](const auto& field) { return field->ChangedSinceShown(); });
  if (!changed) return true;
  if (AskToSave()) {
    OnPageApply();  // the page is left whatever the apply answers
  } else {
    // No puts back the texts remembered in OnPageShow, dropping the unsaved edits, and the page is
    // still left.
    for (const auto& field : fields_) field->RestoreShown();
  }
  return true;
}

}  // namespace kvsettings
