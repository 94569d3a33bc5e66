#pragma once
// The "Run on Startup" page: the forms to open and the scripts to run when
// the schematic editor starts, two lists kept in "scripts.ini" in the first
// working directory rather than in the settings store. The lists are read
// when the window initialises; on OK and Apply the lists the user changed
// are written, in one rewrite of the file. The page never reports a change.
#include <objectivetoolkit/listboxfileeditor.h>

#include <vector>

#include "pages/base/EditorPage.h"
#include "pages/editor/ScriptsIni.h"

namespace kvsettings {

class CRunOnStartupDialog : public CEditorPage {
  DECLARE_DYNAMIC(CRunOnStartupDialog)
 public:
  // The file-list editor of one list: an added or renamed entry is checked
  // against the file system before the kit's own handling.
  class CListBoxFileEditorEx : public SECListBoxFileEditor {
   public:
    void OnItemRenamed(int index, const CString& oldText, const CString& newText) override;
    void OnItemAdded(int index, const CString& text) override;
    // An existing file (or an empty entry) takes the file system's form of
    // its name; a missing one stays only when the user says so.
    virtual void CheckFileItem(int index, const CString& text);
  };

  // One list of the page: its editor, its file names, and its keys in the
  // scripts file.
  class CFileList {
   public:
    virtual ~CFileList() = default;
    // Towards the controls the list box shows the names and one empty line
    // for the next entry; from the controls the names become its lines.
    virtual void Exchange(CDataExchange* dx);

    CListBoxFileEditorEx editor;
    std::vector<CString> texts;
    ScriptsIni file;
  };

  explicit CRunOnStartupDialog(CWnd* parent);

  BOOL OnInitDialog() override;
  // Writes the changed lists; false when the write failed.
  bool OnPageApply() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CFileList forms_;
  CFileList scripts_;
  CString path_;
};

}  // namespace kvsettings
