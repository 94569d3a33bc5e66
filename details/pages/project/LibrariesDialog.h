#pragma once
// The "Symbol Libraries" page: the open project's ordered symbol libraries,
// one owner-drawn row each (name, path, a colour per type), moved and
// deleted with the list editor's commands and imported from project and
// library ini files. Each row owns its entry, freed when the list box lets
// the row go. The project's own library stays first. OK and Apply write the
// list into the host's; Apply tells the host's updaters at once. Leaving the
// page with edits asks whether to save them and shows the host's list again.
#include <objectivetoolkit/listboxeditor.h>

#include <string>
#include <unordered_set>

#include "pages/base/EditorPage.h"
#include "pages/project/BrowseLibDlg.h"
#include "pages/project/LibraryEntry.h"

namespace kvsettings {

class CLibrariesDialog : public CEditorPage {
  DECLARE_DYNAMIC(CLibrariesDialog)
 public:
  // Marks the page modified on every change, and keeps the project's own
  // library at the top when rows move. The kit's moves carry each row's
  // entry along with it.
  class CListBoxEditorEx : public SECListBoxEditor {
   public:
    void SetPage(CLibrariesDialog* page) { page_ = page; }
    void OnItemRenamed(int index, const CString& oldText, const CString& newText) override;
    void OnItemAdded(int index, const CString& text) override;
    void OnItemMoved(int oldIndex, int newIndex, const CString& text, BOOL movedUp) override;
    BOOL OnItemDeleted(int index, const CString& text) override;
    // A new library from the Library dialog.
    int OnBrowse() override;
    int MoveItemDown() override;
    int MoveItemUp() override;

    // Non-zero while the list differs from the host's.
    int modified = 0;

   private:
    int Selection();
    bool ProjectLibraryFirst() const;

    CLibrariesDialog* page_ = nullptr;
  };

  explicit CLibrariesDialog(CWnd* parent);

  void SetProjectConfiguration(CProjectConfiguration* context) override { context_ = context; }
  BOOL OnInitDialog() override;
  bool OnPageOK() override { return SaveLibraries(); }
  bool OnPageApply() override;
  bool QueryLeavePage() override;
  bool IsPageModified() override { return editor_.modified != 0; }
  // A double-click on the selected row edits it; the list and its editor
  // never see that click.
  BOOL PreTranslateMessage(MSG* msg) override;

  void LoadLibraries();
  // False when the host refused a library: its list is put back as it was
  // and the page stays modified.
  bool SaveLibraries();
  // 1 when no row has the name (ASCII case ignored), else 0.
  int IsLibraryNameUnique(const char* name);
  // Appends the libraries the file names under names no row has yet; 0
  // when the file is of another kind or cannot be read.
  int ImportLibraries(const char* path);

  // The Library dialog, empty for a new library; a project library goes to
  // the top. A name another row has is refused with a message.
  void AddLibrary();
  void EditSelectedLibrary();

  // The entry of a row; null for a row outside the list.
  LibraryEntry* EntryOf(int row) const;

 private:
  void InsertRow(int index, const LibraryEntry& entry);
  // The rows' names, ASCII upper case, so that naming each of an import's
  // thousands of libraries is not a walk over every row.
  std::unordered_set<std::string> TakenNames() const;
  // The name itself when not taken, else the first free "name_1", "name_2",
  // ...; the name given is then taken.
  static CString UniqueName(const CString& name, std::unordered_set<std::string>& taken);
  bool CheckListDoubleClick(const MSG& msg);
  LRESULT OnEditLibraryMessage(WPARAM, LPARAM);
  // True when the Library dialog was accepted.
  bool RunLibraryDialog(CBrowseLibDlg& dialog);
  void RefuseDuplicateName();
  void OnDrawItem(int id, DRAWITEMSTRUCT* draw);
  void OnDeleteItem(int id, DELETEITEMSTRUCT* deleted);
  void OnImport();

  CProjectConfiguration* context_ = nullptr;
  CListBoxEditorEx editor_;
  CListBox* list_ = nullptr;
  bool quiet_ = true;  // a save tells the updaters only while false

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
