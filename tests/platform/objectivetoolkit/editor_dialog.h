#pragma once
// A dialog with two list boxes under list editors, as pages use them: the
// first with an editor that records what it is told and can refuse, the
// second with an editor of the test's choosing.
#include <objectivetoolkit/editor_ui.h>
#include <objectivetoolkit/listboxeditor.h>
#include <objectivetoolkit/listboxfileeditor.h>

#include <functional>
#include <string>
#include <vector>

#include "editor_resource.h"

class CRecordingEditor : public SECListBoxEditor {
 public:
  std::vector<std::string> events;
  bool refuseDeletion = false;
  bool refuseEmptyRenames = false;  // puts the old text back, as a page that refuses does
  std::function<int()> browse;

  void OnItemRenamed(int index, const CString& oldText, const CString& newText) override;
  void OnItemAdded(int index, const CString& text) override;
  void OnItemMoved(int oldIndex, int newIndex, const CString& text, BOOL movedUp) override;
  BOOL OnItemDeleted(int index, const CString& text) override;
  int OnBrowse() override;
};

class CEditorDialog : public CDialog {
 public:
  CEditorDialog(DWORD firstStyle, SECListBoxEditor& second, DWORD secondStyle);

  CRecordingEditor first;
  std::vector<std::string> firstTexts = {"alpha", "beta", "gamma"};

 protected:
  BOOL OnInitDialog() override;

 private:
  DWORD firstStyle_;
  SECListBoxEditor& second_;
  DWORD secondStyle_;
};

// The texts of a list box, top to bottom.
std::vector<std::string> Texts(HWND list);
