#pragma once
// The settings of one top level of the project: its block, whether forward
// and back annotation are allowed, which side wins a conflict, the library
// search-path scheme, and two ordered lists of the central library's
// partitions (symbol partitions and the PDB search path), editable only
// under a scheme that allows it. Nothing is stored before Apply.
#include <objectivetoolkit/listboxeditor.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pages/project/TopLevelBlockPage.h"

namespace kvsettings {

class CTopLevelSettingsDialog : public CTopLevelBlockPage {
  DECLARE_DYNAMIC(CTopLevelSettingsDialog)
 public:
  using Names = std::vector<std::string>;
  class CTopLevelList;
  class CListBoxEditorEx;
  class CComboBoxEx;

  CTopLevelSettingsDialog(CWnd* parent, const std::string& topLevel);
  ~CTopLevelSettingsDialog() override;

  BOOL OnInitDialog() override;
  bool OnPageApply() override;

  // What a list's choice combo offers: every symbol partition's name, or
  // every PDB partition's folder relative to the central library.
  Names GetSymbolPartitionCandidates();
  Names GetPdbCandidates();
  // Shows "Local to design" without recomputing the lists: the user has
  // reordered or shortened one.
  void SelectLocalScheme();

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void InitSchemeNames();
  void FillSchemes();
  void ComputeLists(const std::string& scheme, Names& symbols, Names& pdb);
  void ShowLists(const Names& symbols, const Names& pdb);
  void SetListsEditable(bool editable);
  void OnSchemeChanged();
  int SchemeFlag(const std::string& displayName) const;
  std::string SelectedScheme() const;
  // Stores `list` with `store` when the project's list (`read`) differs.
  template <class Read, class Store>
  void StoreList(const Names& list, Read read, Store store);

  std::map<std::string, int> schemeFlags_;         // by stored value; nonzero: the lists may be edited
  std::map<std::string, std::string> schemeNames_;  // display name -> stored value
  bool noProjectScheme_ = false;  // the library has no "{Local to Project}" scheme
  CComboBox schemeList_;
  CButton backAnnotation_;
  CButton forwardAnnotation_;
  CButton frontEndWins_;
  CButton backEndWins_;
  std::unique_ptr<CTopLevelList> lists_[2];  // symbol partitions, PDB search path
  Names thirdList_;                         // kept per top level, never shown
  Names localSymbols_;                      // the project-local lists, kept while another scheme shows
  Names localPdb_;
  std::string currentScheme_;  // the display name the lists were last computed for
  bool firstComputation_ = true;

  DECLARE_MESSAGE_MAP()
};

// The list-box editor of one list. While its choice combo is shown the user
// picks a partition for the new entry from it.
class CTopLevelSettingsDialog::CListBoxEditorEx : public SECListBoxEditor {
 public:
  explicit CListBoxEditorEx(CTopLevelList& owner);
  ~CListBoxEditorEx() override;

  int GetKind() const;
  void SetFixed(bool fixed) { fixed_ = fixed; }
  void ShowChoiceCombo();
  void CommitChoice();
  void CancelChoice();

  BOOL OnNewItem() override;
  void OnItemRenamed(int index, const CString& oldText, const CString& newText) override;
  void OnItemAdded(int index, const CString& text) override;
  void OnItemMoved(int oldIndex, int newIndex, const CString& text, BOOL movedUp) override;
  BOOL OnItemDeleted(int index, const CString& text) override;

 private:
  // Closes the combo and ends the in-place editing; the text is the choice
  // to insert, or null.
  void EndChoice(const CString* choice);

  CTopLevelList& owner_;
  std::unique_ptr<CComboBoxEx> combo_;  // its window exists only while choosing
  bool fixed_ = false;                  // the lists may not be edited
  bool ending_ = false;
};

class CTopLevelSettingsDialog::CTopLevelList {
 public:
  CTopLevelList(CTopLevelSettingsDialog& page, int kind);

  CTopLevelSettingsDialog& page;
  const int kind;  // 0 symbol partitions, 1 PDB search path
  CListBoxEditorEx editor;
};

// The choice combo: committing a choice or leaving it ends the choice.
class CTopLevelSettingsDialog::CComboBoxEx : public CComboBox {
 public:
  explicit CComboBoxEx(CListBoxEditorEx& owner) : owner_(owner) {}

 private:
  LRESULT OnKillFocus(WPARAM, LPARAM);
  void OnSelEndOk();

  CListBoxEditorEx& owner_;
  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
