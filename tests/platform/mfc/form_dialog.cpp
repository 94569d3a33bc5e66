/*
 * Message maps and handlers for CFormDialog and CReflectingButton. The button counts its own
 * reflected clicks. The dialog binds three controls through DDX, fills the tree at init, and
 * records each notification or posted message in public fields that are read after DoModal.
 */
#include "form_dialog.h"

BEGIN_MESSAGE_MAP(CReflectingButton, CButton)
  ON_CONTROL_REFLECT(BN_CLICKED, OnReflectedClick)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CFormDialog, CDialog)
  ON_EN_CHANGE(IDC_NAME, OnNameChange)
  ON_BN_CLICKED(IDC_ENABLED, OnEnabledClicked)
  ON_BN_CLICKED(IDC_ASK, OnAsk)
  ON_BN_CLICKED(IDC_OPEN_INNER, OnOpenInner)
  ON_NOTIFY(TVN_SELCHANGING, IDC_TREE, OnSelChanging)
  ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
  ON_MESSAGE(WM_WORKER_RESULT, OnWorkerResult)
END_MESSAGE_MAP()

void CFormDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // Binding the check box to CReflectingButton is what lets it receive its reflected BN_CLICKED.
  DDX_Control(dx, IDC_NAME, m_name);
  DDX_Control(dx, IDC_TREE, m_tree);
  DDX_Control(dx, IDC_ENABLED, m_enabled);
}

BOOL CFormDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The tree gets A (1) with child C (3), and B with kVetoedItemData.
  HTREEITEM first = m_tree.InsertItem("A");
  m_tree.SetItemData(first, 1);
  m_tree.SetItemData(m_tree.InsertItem("B"), kVetoedItemData);
  m_tree.SetItemData(m_tree.InsertItem("C", first), 3);
  return TRUE;
}

void CFormDialog::OnOK() {
  ++okCalls;
  // The name is read before CDialog::OnOK ends the dialog, while the edit control still exists.
  m_name.GetWindowText(nameAtOk);
  CDialog::OnOK();
}

void CFormDialog::OnCancel() {
  ++cancelCalls;
  // With refuseCancel set, the call is counted but the dialog is not ended from here.
  if (!refuseCancel) CDialog::OnCancel();
}

void CFormDialog::OnOpenInner() {
  // Passing this makes the form the inner dialog's owner, which is disabled while the inner dialog
  // runs.
  CDialog inner(IDD_INNER, this);
  innerResult = inner.DoModal();
}

void CFormDialog::OnSelChanging(NMHDR* header, LRESULT* result) {
  auto* change = reinterpret_cast<NMTREEVIEW*>(header);
  *result = change->itemNew.lParam == kVetoedItemData ? 1 : 0;
}

void CFormDialog::OnSelChanged(NMHDR* header, LRESULT* result) {
  selectedData.push_back(reinterpret_cast<NMTREEVIEW*>(header)->itemNew.lParam);
  *result = 0;
}

LRESULT CFormDialog::OnWorkerResult(WPARAM wParam, LPARAM) {
  workerResults.push_back(wParam);
  return 0;
}
