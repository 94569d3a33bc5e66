#pragma once
// The "Special Components" project page: per kind of special component
// (ports, sheet connectors, power, ground) the symbols the project treats as
// that kind. The kind box picks the kind the list editor shows; the working
// lists hold every kind's names, and Apply hands them to the project's
// special-components store, which writes the project's special-components
// file. Edits in the list reach the working lists when the kind changes,
// the page is left or applied. A name can also be picked through the
// central-library chooser (the editor's browse button).
#include <kvsettings/ComponentKindsStore.h>
#include <objectivetoolkit/listboxeditor.h>

#include <optional>
#include <string>
#include <vector>

#include "pages/base/ProjectPage.h"

namespace kvsettings {

class CSpecialComponentsDialog : public CProjectPage {
  DECLARE_DYNAMIC(CSpecialComponentsDialog)
 public:
  explicit CSpecialComponentsDialog(CWnd* parent);

  BOOL OnInitDialog() override;
  // Writes every kind's list when they changed and the project still names
  // the file they came from; otherwise tells the user and fails, keeping
  // the edits.
  bool OnPageApply() override;
  // Loads the lists again when the project names another file than the one
  // they came from, dropping unsaved edits.
  bool OnPageShow() override;
  // Asks to save changes; the page can always be left.
  bool QueryLeavePage() override;
  // Whether the lists, with the names shown, differ from the lists as last
  // loaded or written.
  bool IsPageModified() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  class CListBoxEditorEx : public SECListBoxEditor {
   public:
    explicit CListBoxEditorEx(CSpecialComponentsDialog& page) : page_(page) {}

    // Puts the name picked in the chooser at the top of the list.
    int OnBrowse() override;

    // The kind whose names the list box shows.
    int currentKind = 0;

   private:
    // The symbol the user picks among those of the current kind; "" for none.
    std::string ChooseSymbol();

    CSpecialComponentsDialog& page_;
  };

  using Lists = ISpecialComponentsStore::Symbols;

  ISpecialComponentsStore* Store() const;
  std::string ProjectFile() const;
  void LoadAllKinds();
  std::vector<std::string> ShownNames();
  // The list box's names become the working list of the shown kind.
  void CollectShownKind();
  void ShowCurrentKind();
  void OnKindChanged();

  Lists working_;
  Lists loaded_;
  // The file the lists came from; none until the page is first shown.
  std::optional<std::string> loadedFile_;
  CListBoxEditorEx editor_{*this};
  CComboBox kindBox_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
