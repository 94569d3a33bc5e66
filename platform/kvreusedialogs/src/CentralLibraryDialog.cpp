/*
 * Implements the central-library chooser as a CWnd popup that runs its own modal loop.
 * showCentralLibraryDialog builds a chooser around the caller's feed and runs it. Run creates the
 * window, its edit field and its buttons, queries the feed once into state_, then loops until OK,
 * Cancel or closing ends the loop and sets chosen_. The ui functions find the live chooser behind
 * an HWND, either to read that state or to drive a choice while the loop runs.
 */
#include <kvreusedialogs/CentralLibraryDialog.h>
#include <mfc/afxwin.h>
#include <win32/styles.h>
#include <win32/uidriver.h>

namespace kvreusedialogs {

namespace {

constexpr LPCSTR kClassName = "KvCentralLibraryDialog";

class CCentralLibraryChooser : public CWnd {
 public:
  explicit CCentralLibraryChooser(cldialog::IDialogFeed& feed) : feed_(feed) {}

  // If the window cannot be created, the feed is never asked and the empty chosen_ is returned.
  std::string Run(const CString& title) {
    win32::RegisterPlainClass(kClassName);
    HWND owner = ::GetActiveWindow();
    // True only when an owner exists and was enabled, so an owner that was already disabled stays
    // disabled afterwards.
    bool ownerDisabled = owner && ::IsWindowEnabled(owner);
    if (ownerDisabled) ::EnableWindow(owner, FALSE);
    m_bModalContinue = true;
    if (CreateEx(0, kClassName, title, WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{0, 0, 400, 300},
                 owner ? CWnd::FromHandle(owner) : nullptr, 0)) {
      HWND previousActive = ::SetActiveWindow(m_hWnd);
      CreateControls();
      // Asks the feed after the controls exist and before the loop, so StateOf already sees the
      // answers once the loop is running.
      Ask();
      RunModalLoop();
      // OK, Cancel and close only end the loop, so the window is destroyed here, and only while
      // the object still holds a handle.
      if (m_hWnd) DestroyWindow();
      ::SetActiveWindow(previousActive);
    }
    m_bModalContinue = false;
    if (ownerDisabled) ::EnableWindow(owner, TRUE);
    // Empty unless OnOK ran, because Cancel and WM_CLOSE clear it.
    return chosen_;
  }

  const ChooserState& State() const { return state_; }

 private:
  void CreateControls() {
    const auto child = [this](LPCSTR windowClass, LPCSTR text, DWORD style, RECT rect, int id) {
      CreateWindowExA(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.right - rect.left,
                      rect.bottom - rect.top, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr,
                      nullptr);
    };
    child("Edit", "", WS_BORDER | WS_TABSTOP, RECT{10, 10, 390, 30}, kSymbolFieldId);
    child("Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{230, 260, 300, 285}, IDOK);
    child("Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{310, 260, 380, 285}, IDCANCEL);
  }

  void Ask() {
    state_.prepared = feed_.Prepare();
    state_.libraryPath = feed_.GetCentralLibraryPath();
    state_.symbols = feed_.GetSymbols(0, 0);
  }

  void OnOK() {
    // Reads the field at the moment OK is pressed; an empty field returns "", just as Cancel does.
    chosen_ = win32::GetWindowTextString(::GetDlgItem(m_hWnd, kSymbolFieldId));
    EndModalLoop(IDOK);
  }
  void OnCancel() {
    chosen_.clear();
    EndModalLoop(IDCANCEL);
  }
  // Handling WM_CLOSE here keeps the default close from destroying the window mid-loop; it ends
  // the loop like Cancel.
  LRESULT OnClose(WPARAM, LPARAM) {
    OnCancel();
    return 0;
  }

  cldialog::IDialogFeed& feed_;
  ChooserState state_;
  std::string chosen_;

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCentralLibraryChooser, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_MESSAGE(WM_CLOSE, OnClose)
END_MESSAGE_MAP()

CCentralLibraryChooser* ChooserOf(HWND hwnd) {
  // Only windows with a permanent CWnd mapping count, and dynamic_cast rejects any other CWnd
  // type, so a foreign HWND yields null.
  return dynamic_cast<CCentralLibraryChooser*>(CWnd::FromHandlePermanent(hwnd));
}

}  // namespace

namespace ui {

const ChooserState* StateOf(HWND chooser) {
  CCentralLibraryChooser* found = ChooserOf(chooser);
  return found ? &found->State() : nullptr;
}

bool ChooseSymbol(HWND chooser, const std::string& symbol) {
  // Short-circuits: nothing is typed into a window that is not a chooser, and OK is clicked only
  // after the typing succeeded.
  return ChooserOf(chooser) && win32::ui::Type(win32::ui::Find(chooser, kSymbolFieldId), symbol) &&
         win32::ui::Click(win32::ui::Find(chooser, IDOK));
}

}  // namespace ui

}  // namespace kvreusedialogs

std::string showCentralLibraryDialog(cldialog::IDialogFeed* feed, const CString& title) {
  // A null feed returns "" without creating any window.
  if (!feed) return {};
  // The chooser is a temporary that lives only for this call, so HWND lookups find it only while
  // Run is executing.
  return kvreusedialogs::CCentralLibraryChooser(*feed).Run(title);
}
