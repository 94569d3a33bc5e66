#pragma once
// The "Fixed Functions" page: the open project's fixed-function names,
// edited in a list and written to the project when the page is applied.
// Names are unique without regard to case; an empty or repeated name is
// refused silently. Apply tells the host's updaters at once; OK leaves that
// to the settings dialog. Leaving the page with edits asks whether to save
// them. A list the project refuses is reported, and the edits stay.
#include <objectivetoolkit/listboxeditor.h>

#include <vector>

#include "pages/base/EditorPage.h"

namespace kvsettings {

class CFixedFunctionsDialog : public CEditorPage {
  DECLARE_DYNAMIC(CFixedFunctionsDialog)
 public:
  // The page's list editor: accepts or undoes each edit and marks the page
  // modified.
  class CListBoxEditorEx : public SECListBoxEditor {
   public:
    void OnItemRenamed(int index, const CString& oldText, const CString& newText) override;
    void OnItemAdded(int index, const CString& text) override;
    BOOL OnItemDeleted(int index, const CString& text) override;

    int modified = 0;
    CFixedFunctionsDialog* owner = nullptr;

   private:
    bool Accepts(int index, const CString& text) const;
  };

  explicit CFixedFunctionsDialog(CWnd* parent);

  void SetProjectConfiguration(CProjectConfiguration* context) override { context_ = context; }
  BOOL OnInitDialog() override;
  bool OnPageOK() override { return SaveList(); }
  bool OnPageApply() override;
  bool QueryLeavePage() override;
  bool IsPageModified() override { return editor_.modified != 0; }

  void LoadList();
  // False when the project refused the list; the edits then stay.
  bool SaveList();
  bool IsUniqueName(const CString& name, int skippedIndex);

 private:
  CProjectConfiguration* context_ = nullptr;
  CListBoxEditorEx editor_;
  bool notifyDeferred_ = true;
};

}  // namespace kvsettings
