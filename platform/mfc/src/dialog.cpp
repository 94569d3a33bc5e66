#include <mfc/app.h>
#include <mfc/dialog.h>
#include <win32/icons.h>

#include <iostream>

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!control) {
    std::cerr << "Data exchange: the dialog has no control " << id << std::endl;
    Fail();
  }
  return control;
}

void CDataExchange::Fail() { throw Failure{}; }

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  HWND hwnd = dx->PrepareCtrl(id);
  if (!control.SubclassWindow(hwnd)) dx->Fail();
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  HWND combo = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = win32::GetWindowTextString(combo).c_str();
    return;
  }
  LRESULT found = SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value)));
  if (found == CB_ERR) SetWindowTextA(combo, value);
}

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

namespace {
void AttachDialog(HWND hwnd, void* context) { static_cast<CWnd*>(context)->SubclassWindow(hwnd); }
}  // namespace

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  if (parent) m_pParentWnd = parent;
  win32::ScopedCreateHook hook(AttachDialog, this);
  HWND hwnd = CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(templateId),
                                 m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, nullptr, 0);
  return hwnd ? TRUE : FALSE;
}

INT_PTR CDialog::DoModal() {
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ::GetActiveWindow();
  bool ownerDisabled = owner && ::IsWindowEnabled(owner);
  if (ownerDisabled) ::EnableWindow(owner, FALSE);

  m_nModalResult = -1;
  m_bModalContinue = true;
  win32::ScopedCreateHook hook(AttachDialog, this);
  HWND hwnd = CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate), owner, nullptr, 0);
  if (hwnd) {
    HWND previousActive = ::SetActiveWindow(hwnd);
    ShowWindow(SW_SHOW);
    RunModalLoop();
    DestroyWindow();
    ::SetActiveWindow(previousActive);
  }
  m_bModalContinue = false;
  if (ownerDisabled) ::EnableWindow(owner, TRUE);
  return hwnd ? m_nModalResult : -1;
}

void CDialog::EndDialog(int result) { EndModalLoop(result); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::PreTranslateMessage(MSG* msg) { return IsDialogMessageA(m_hWnd, msg); }

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
