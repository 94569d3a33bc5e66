/*
 * Declares CFormDialog and its reflecting check box. WM_WORKER_RESULT is a private message above
 * WM_USER. kVetoedItemData marks the tree item whose selection OnSelChanging refuses. The public
 * counters and lists start empty at construction and only grow during DoModal.
 */
#pragma once
// A small dialog with one control of each kind, whose handlers record what
// reached them.
#include <mfc/afxwin.h>

#include <vector>

#include "test_resource.h"

constexpr UINT WM_WORKER_RESULT = WM_USER + 600;
constexpr LPARAM kVetoedItemData = 99;

class CReflectingButton : public CButton {
 public:
  int clicks = 0;

 private:
  void OnReflectedClick() { ++clicks; }
  DECLARE_MESSAGE_MAP()
};

class CFormDialog : public CDialog {
 public:
  CFormDialog() : CDialog(IDD_FORM) {}

  CEdit m_name;
  CTreeCtrl m_tree;
  CReflectingButton m_enabled;

  // If true, OnCancel counts the call but does not end the dialog.
  bool refuseCancel = false;
  int okCalls = 0;
  int cancelCalls = 0;
  int nameChanges = 0;
  int enabledClicksAtParent = 0;
  // Holds the result of the most recent AfxMessageBox from OnAsk.
  int lastAnswer = 0;
  INT_PTR innerResult = 0;
  CString nameAtOk;
  std::vector<LPARAM> selectedData;
  std::vector<WPARAM> workerResults;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void OnNameChange() { ++nameChanges; }
  void OnEnabledClicked() { ++enabledClicksAtParent; }
  void OnAsk() { lastAnswer = AfxMessageBox("Save changes?", MB_YESNO | MB_ICONQUESTION); }
  void OnOpenInner();
  void OnSelChanging(NMHDR* header, LRESULT* result);
  void OnSelChanged(NMHDR* header, LRESULT* result);
  LRESULT OnWorkerResult(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
