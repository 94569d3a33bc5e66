/*
 * Moves values between dialog controls and variables, and runs dialogs. Each DDX_ or DDV_ function
 * works in the direction m_bSaveAndValidate sets: either writing the variable into the control, or
 * reading and checking the control's text. Any failure goes through Fail, which focuses the last
 * edit control and throws Failure. CDialog attaches itself to its window through a creation hook
 * while CreateDialogParamA runs. DoModal then drives a local modal loop with its owner disabled;
 * OnInitDialog fills the controls, and OnOK reads them back before the dialog ends.
 */
#include <mfc/app.h>
#include <mfc/dialog.h>
#include <win32/icons.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <system_error>

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!control) {
    std::cerr << "Data exchange: the dialog has no control " << id << std::endl;
    // A missing control aborts the whole exchange through Fail.
    Fail();
  }
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  // Remembered so that a later Fail can return focus to this control and select its text.
  m_hWndLastControl = control;
  m_bEditLastControl = true;
  return control;
}

void CDataExchange::Fail() {
  // Focus moves only while saving; while the controls are being filled, nothing is focused.
  if (m_bSaveAndValidate && m_hWndLastControl) {
    ::SetFocus(m_hWndLastControl);
    // (0, -1) selects all of the edit's text so the user can type over it.
    if (m_bEditLastControl) SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  throw Failure{};
}

namespace {

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
  char text[32];
  // Six significant digits: 2.5f prints "2.5" and 0.1f prints "0.1".
  std::snprintf(text, sizeof text, "%.*g", 6, static_cast<double>(value));
  return text;
}

// Takes the text by value because it trims the copy in place.
bool ParseFloat(std::string text, float& value) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  // A leading '+' is skipped because from_chars does not accept one; a minus is left for
  // from_chars to read.
  if (start < text.size() && text[start] == '+') ++start;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  // Digits or a point must come first (after a minus): no "inf" or "nan".
  const char* body = first < last && *first == '-' ? first + 1 : first;
  if (body == last || !((*body >= '0' && *body <= '9') || *body == '.')) return false;
  double read = 0;
  // chars_format::general reads both fixed and exponent forms, so "1e3" gives 1000; end != last
  // then rejects trailing text such as "12abc".
  auto [end, error] = std::from_chars(first, last, read, std::chars_format::general);
  // Checking the value after narrowing also rejects doubles beyond float range, such as "1e39".
  if (error != std::errc() || end != last || !std::isfinite(static_cast<float>(read))) return false;
  value = static_cast<float>(read);
  return true;
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND edit = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate)
    value = win32::GetWindowTextString(edit).c_str();
  else
    SetWindowTextA(edit, value);
}

void DDX_Text(CDataExchange* dx, int id, float& value) {
  HWND edit = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    SetWindowTextA(edit, FloatText(value).c_str());
    return;
  }
  if (!ParseFloat(win32::GetWindowTextString(edit), value)) {
    // The message box comes first, so the user sees why focus returns to the field.
    AfxMessageBox("Please enter a number.", MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

void DDV_MinMaxFloat(CDataExchange* dx, float value, float minimum, float maximum) {
  // Checks only while saving, after DDX_Text has read the value; filling the controls never fails
  // here.
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  std::string message = "Please enter a number between " + FloatText(minimum) + " and " + FloatText(maximum) + ".";
  AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION);
  dx->Fail();
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // A control that is already attached is skipped, so repeated exchanges subclass it only once.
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
  // -1 searches the whole list for a prefix match; when nothing matches, the text goes into the
  // edit field instead.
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
// The hook's context is the CDialog itself, which subclasses the window it is handed.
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
  // Only an owner that was enabled gets disabled and later re-enabled, so an owner that was
  // already disabled stays as it was.
  bool ownerDisabled = owner && ::IsWindowEnabled(owner);
  if (ownerDisabled) ::EnableWindow(owner, FALSE);

  // Reset before each run so that a result from an earlier run is never returned.
  m_nModalResult = -1;
  m_bModalContinue = true;
  win32::ScopedCreateHook hook(AttachDialog, this);
  HWND hwnd = CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate), owner, nullptr, 0);
  if (hwnd) {
    HWND previousActive = ::SetActiveWindow(hwnd);
    ShowWindow(SW_SHOW);
    // Returns once EndDialog calls EndModalLoop; the window is destroyed before the previously
    // active window is restored.
    RunModalLoop();
    DestroyWindow();
    ::SetActiveWindow(previousActive);
  }
  m_bModalContinue = false;
  if (ownerDisabled) ::EnableWindow(owner, TRUE);
  // -1 when the dialog window could not be created.
  return hwnd ? m_nModalResult : -1;
}

void CDialog::EndDialog(int result) { EndModalLoop(result); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// IsDialogMessageA gives the dialog its keyboard handling: Tab, arrow keys, Enter and Escape.
BOOL CDialog::PreTranslateMessage(MSG* msg) { return IsDialogMessageA(m_hWnd, msg); }

void CDialog::OnOK() {
  // UpdateData(TRUE) reads and validates the controls; when it fails, the dialog stays open.
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
