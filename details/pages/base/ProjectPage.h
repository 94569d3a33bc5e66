#pragma once
// A page of the open project's settings: a table of fields bound to values
// of the project, plus the page's own rules. The base loads the fields when
// the window initialises; Apply checks every field before it stores any (OK
// stores exactly what Apply stores). A page with a save question refuses to
// be left while a field fails its check and, when a field changed since the
// page was shown, asks whether to save: No shows the remembered texts
// again. Without a project the page loads nothing, and Apply stores nothing
// and fails. Fields are checked in table order and stored in the page's
// store order, which is the table order unless the page gives its own.
#include <kvsettings/PropDialogTemplateEx.h>

#include <memory>
#include <utility>
#include <vector>

#include "pages/base/EditorPage.h"
#include "pages/base/ProjectField.h"

namespace kvsettings {

class CProjectPage : public CPropDialogTemplateEx {
 public:
  // Whether leaving the page checks it and asks to save its changes.
  enum class Leaving { Free, Asks };

  CProjectPage(const PageIdentity& identity, Leaving leaving = Leaving::Free);

  void SetProjectConfiguration(CProjectConfiguration* context) override { context_ = context; }
  BOOL OnInitDialog() override;
  bool OnPageOK() override { return OnPageApply(); }
  bool OnPageApply() override;
  bool OnPageShow() override;
  bool QueryLeavePage() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  template <class Field, class... Arguments>
  Field& AddField(Arguments&&... arguments) {
    auto field = std::make_unique<Field>(std::forward<Arguments>(arguments)...);
    Field& added = *field;
    storeOrder_.push_back(field.get());
    fields_.push_back(std::move(field));
    return added;
  }
  // The order Apply stores the fields in, when it differs from the table's
  // (the order they are checked in); it names every field once.
  void StoreInOrder(std::vector<CProjectField*> order);

  // The save question, with the project pages' caption; true for Yes.
  bool AskToSave();

  CProjectConfiguration* context_ = nullptr;

 private:
  bool HasProject() const;
  bool CheckFields(CProjectField::Occasion occasion);

  Leaving leaving_;
  std::vector<std::unique_ptr<CProjectField>> fields_;
  std::vector<CProjectField*> storeOrder_;
};

}  // namespace kvsettings
