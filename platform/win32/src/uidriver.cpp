/*
 * Lets tests drive modal user interface: an installed UiDriver answers message boxes, common
 * dialogs and popup menus instead of showing them, and the ui helpers act on controls as a user
 * would, refusing targets that are hidden or disabled. ScriptedDriver queues steps and canned
 * answers in order and records every request it is asked; when no answer is left it falls back to
 * a default. The file dialog emulation fills OPENFILENAMEA itself, and its overwrite prompt goes
 * back through MessageBoxA and so to the same driver.
 */
#include <win32/commdlg.h>
#include <win32/paths.h>
#include <win32/styles.h>
#include <win32/uidriver.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "controls/user_actions.h"

namespace win32 {

namespace {
// One pointer for the whole process, read and written with no lock.
UiDriver* gDriver = nullptr;

// The style is read through GetWindowLongPtrA, which runs on the window's own thread.
bool IsChildWindow(HWND hwnd) { return (static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & WS_CHILD) != 0; }
}  // namespace

void InstallUiDriver(UiDriver* driver) { gDriver = driver; }
UiDriver* InstalledUiDriver() { return gDriver; }

// Restores the previous driver when destroyed, so nested scopes must end in reverse order.
ScopedUiDriver::ScopedUiDriver(UiDriver& driver) : previous_(gDriver) { gDriver = &driver; }
ScopedUiDriver::~ScopedUiDriver() { gDriver = previous_; }

// False when no driver is installed or the script has no step left.
bool DriveModal(HWND modal) { return gDriver && gDriver->Act(modal); }

// Picks the answer that changes the least: for example MB_YESNOCANCEL gives IDCANCEL, MB_YESNO
// gives IDNO, and MB_OK or any unlisted type gives IDOK.
int CautiousAnswer(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
      return IDCANCEL;
    case MB_YESNO:
      return IDNO;
    case MB_ABORTRETRYIGNORE:
      return IDABORT;
    default:
      return IDOK;
  }
}

namespace ui {

bool CanReach(HWND hwnd) {
  if (!IsWindowVisible(hwnd)) return false;
  // Enabled state is checked up the chain of child-to-parent links, stopping after the first
  // window that is not a child, such as a top-level window or an owned popup.
  for (HWND window = hwnd; window; window = IsChildWindow(window) ? GetParent(window) : nullptr) {
    if (!IsWindowEnabled(window)) return false;
  }
  return true;
}

// Visible matches win over hidden ones with the same id.
HWND Find(HWND root, int id) { return FindDescendant(root, id); }

bool Click(HWND button) {
  if (!CanReach(button)) return false;
  SetFocus(button);
  // Sent rather than posted, so the click's effects are done when this returns.
  SendMessageA(button, BM_CLICK, 0, 0);
  return true;
}

bool Type(HWND edit, const std::string& text) {
  if (!CanReach(edit) || (static_cast<DWORD>(GetWindowLongPtrA(edit, GWL_STYLE)) & ES_READONLY)) return false;
  SetFocus(edit);
  // Selecting everything first makes the new text replace the whole content; read-only edits are
  // refused.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  return true;
}

bool PressKey(UINT virtualKey) {
  // The key goes to the calling thread's focus or active window. It is posted, so it takes effect
  // only when the target's thread reads its messages.
  HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
  if (!target) return false;
  return PostMessageA(target, WM_KEYDOWN, virtualKey, 0) != FALSE;
}

bool SelectTreeItem(HWND tree, HTREEITEM item) {
  if (!CanReach(tree) || !item) return false;
  SetFocus(tree);
  return SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) != FALSE;
}

std::string TreeItemText(HWND tree, HTREEITEM item) {
  // Longer item texts are cut to 511 characters; the zeroed buffer yields an empty string if
  // nothing is written.
  char buffer[512] = {};
  TVITEMA request;
  request.mask = TVIF_TEXT;
  request.hItem = item;
  request.pszText = buffer;
  request.cchTextMax = sizeof buffer;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request));
  return buffer;
}

HTREEITEM FindTreeItem(HWND tree, const std::string& path) {
  // The path is split on '/'. For example, "A/B" finds the first root item whose text is exactly
  // "A", then the first child of it named "B". An empty path returns null.
  std::istringstream parts(path);
  std::string part;
  HTREEITEM parent = TVI_ROOT;
  HTREEITEM found = nullptr;
  while (std::getline(parts, part, '/')) {
    found = nullptr;
    for (auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
         item; item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
      if (TreeItemText(tree, item) == part) {
        found = item;
        break;
      }
    }
    if (!found) return nullptr;
    parent = found;
  }
  return found;
}

// A spin button takes no focus: the field it steps keeps it.
bool Spin(HWND spin, int steps) {
  // Reachability is checked again before each press, since a press may disable the control; the
  // sign picks the arrow, and 0 steps only checks reachability.
  for (int pressed = 0; pressed < std::abs(steps); ++pressed) {
    if (!CanReach(spin) || !PressSpinArrow(spin, steps > 0)) return false;
  }
  return CanReach(spin);
}

bool ChooseComboItem(HWND combo, const std::string& text) {
  if (!CanReach(combo)) return false;
  SetFocus(combo);
  return PickComboItem(combo, text);
}

bool ChooseComboItemAt(HWND combo, int index) {
  if (!CanReach(combo)) return false;
  SetFocus(combo);
  return PickComboItemAt(combo, index);
}

bool ChooseListItem(HWND list, int index) {
  if (!CanReach(list)) return false;
  SetFocus(list);
  return PickListBoxItem(list, index);
}

namespace {
bool PostClicks(HWND list, int index, std::initializer_list<UINT> messages) {
  POINT point;
  // The point comes from ListItemPoint, and each coordinate is cut to 16 bits.
  if (!CanReach(list) || !ListItemPoint(list, index, point)) return false;
  for (UINT message : messages) {
    // Button-up messages carry no button flags; the others carry MK_LBUTTON. The messages are
    // posted, so they run when the list's thread reads its queue.
    WPARAM buttons = message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
    PostMessageA(list, message, buttons, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
  }
  return true;
}
}  // namespace

bool ClickListItem(HWND list, int index) { return PostClicks(list, index, {WM_LBUTTONDOWN, WM_LBUTTONUP}); }

bool DoubleClickListItem(HWND list, int index) {
  // The same sequence the system produces for a double-click: down, up, double-click, up.
  return PostClicks(list, index, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
}

bool RightClick(HWND window, POINT point) {
  if (!CanReach(window)) return false;
  LPARAM at = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
  // Sent in order; DefWindowProcA turns the button-up into WM_CONTEXTMENU at the screen point.
  SendMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, at);
  SendMessageA(window, WM_RBUTTONUP, 0, at);
  return true;
}

bool Close(HWND window) {
  if (!IsWindow(window)) return false;
  // With the default procedure, WM_CLOSE destroys the window.
  SendMessageA(window, WM_CLOSE, 0, 0);
  return true;
}

// Returns early as soon as a message is waiting for this thread, without removing or dispatching
// it.
void Wait(DWORD milliseconds) { MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT); }

}  // namespace ui

ScriptedDriver& ScriptedDriver::Then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

ScriptedDriver& ScriptedDriver::AnswerMessageBox(int answer) {
  messageBoxAnswers_.push_back(answer);
  return *this;
}

ScriptedDriver& ScriptedDriver::AnswerFileDialog(FileDialogAnswer answer) {
  fileDialogAnswers_.push_back(std::move(answer));
  return *this;
}

ScriptedDriver& ScriptedDriver::AnswerColorDialog(ColorDialogAnswer answer) {
  colorDialogAnswers_.push_back(answer);
  return *this;
}

ScriptedDriver& ScriptedDriver::AnswerFolderDialog(FolderDialogAnswer answer) {
  folderDialogAnswers_.push_back(std::move(answer));
  return *this;
}

bool ScriptedDriver::Act(HWND modal) {
  // Each modal loop that asks uses up one step, in the order the steps were added.
  if (steps_.empty()) return false;
  Step step = std::move(steps_.front());
  steps_.pop_front();
  step(modal);
  return true;
}

namespace {
// Keeps the question and gives the next canned answer, or `unanswered`.
template <class Request, class Answer>
Answer Reply(std::vector<Request>& asked, std::deque<Answer>& answers, const Request& request, Answer unanswered) {
  // The request is recorded even when no answer is left.
  asked.push_back(request);
  if (answers.empty()) return unanswered;
  Answer answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}
}  // namespace

int ScriptedDriver::AnswerMessageBox(const MessageBoxRequest& request) {
  return Reply(messageBoxes_, messageBoxAnswers_, request, CautiousAnswer(request.type));
}

// The base driver accepts no font dialog, browses no folder and picks no popup menu command.
FontDialogAnswer UiDriver::AnswerFontDialog(const FontDialogRequest&) { return {}; }

bool UiDriver::AnswerFolderDialog(const FolderDialogRequest&, FolderBrowser&) { return false; }
UINT UiDriver::AnswerPopupMenu(const PopupMenuRequest&) { return 0; }

ScriptedDriver& ScriptedDriver::AnswerPopupMenu(UINT command) {
  popupMenuAnswers_.push_back(command);
  return *this;
}

UINT ScriptedDriver::AnswerPopupMenu(const PopupMenuRequest& request) {
  return Reply(popupMenus_, popupMenuAnswers_, request, 0u);
}

FileDialogAnswer ScriptedDriver::AnswerFileDialog(const FileDialogRequest& request) {
  return Reply(fileDialogs_, fileDialogAnswers_, request, FileDialogAnswer{});
}

ColorDialogAnswer ScriptedDriver::AnswerColorDialog(const ColorDialogRequest& request) {
  return Reply(colorDialogs_, colorDialogAnswers_, request, ColorDialogAnswer{});
}

bool ScriptedDriver::AnswerFolderDialog(const FolderDialogRequest& request, FolderBrowser& browser) {
  FolderDialogAnswer answer = Reply(folderDialogs_, folderDialogAnswers_, request, FolderDialogAnswer{});
  // An empty answer function counts as cancelled.
  return answer && answer(browser);
}

ScriptedDriver& ScriptedDriver::AnswerFontDialog(FontDialogAnswer answer) {
  fontDialogAnswers_.push_back(std::move(answer));
  return *this;
}

FontDialogAnswer ScriptedDriver::AnswerFontDialog(const FontDialogRequest& request) {
  return Reply(fontDialogs_, fontDialogAnswers_, request, FontDialogAnswer{});
}

namespace {

std::vector<std::pair<std::string, std::string>> SplitFilter(LPCSTR filter) {
  std::vector<std::pair<std::string, std::string>> pairs;
  // An empty description or pattern ends the list: nothing after it is read.
  for (LPCSTR at = filter; at && *at;) {
    std::string_view description(at);
    std::string_view pattern(at + description.size() + 1);
    if (pattern.empty()) break;
    pairs.emplace_back(description, pattern);
    at = pattern.data() + pattern.size() + 1;
  }
  return pairs;
}

// A name typed without an extension gets the dialog's default one.
std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  std::size_t name = path.find_last_of("\\/");
  // Only the last path component is searched for a dot. With extension "txt", "dir.v2/report"
  // becomes "dir.v2/report.txt", while "a.b" stays as it is.
  bool hasExtension = path.find('.', name == std::string::npos ? 0 : name + 1) != std::string::npos;
  return hasExtension || extension.empty() ? path : path + "." + extension;
}

// Asks, as the save dialog does, before an existing file is replaced.
bool MayReplace(HWND owner, const std::string& path, const std::string& title) {
  std::error_code error;
  // The path is mapped to a host path; an error while checking counts as a missing file, so the
  // save goes ahead.
  if (!std::filesystem::exists(MapPath(path), error)) return true;
  std::size_t name = path.find_last_of("\\/");
  std::string text = (name == std::string::npos ? path : path.substr(name + 1)) +
                     " already exists.\nDo you want to replace it?";
  // With a ScriptedDriver the question takes the next message box answer; if none is left,
  // MB_YESNO's default IDNO refuses the name.
  return MessageBoxA(owner, text.c_str(), title.empty() ? "Save As" : title.c_str(), MB_YESNO | MB_ICONWARNING) ==
         IDYES;
}

BOOL RunFileDialog(OPENFILENAMEA* request, bool save) {
  if (!request) return FALSE;
  FileDialogRequest asked;
  asked.save = save;
  asked.owner = request->hwndOwner;
  asked.title = request->lpstrTitle ? request->lpstrTitle : "";
  asked.filters = SplitFilter(request->lpstrFilter);
  asked.initialDirectory = request->lpstrInitialDir ? request->lpstrInitialDir : "";
  asked.defaultExtension = request->lpstrDefExt ? request->lpstrDefExt : "";
  asked.fileName = request->lpstrFile ? request->lpstrFile : "";
  asked.flags = request->Flags;
  // The request is built before the driver check, but nothing is written back without a driver.
  if (!gDriver) return FALSE;
  for (;;) {
    FileDialogAnswer answer = gDriver->AnswerFileDialog(asked);
    if (!answer.accepted || !request->lpstrFile) return FALSE;
    // Each refused replacement asks the driver for another answer; the loop ends once an answer is
    // not accepted.
    std::string path = WithDefaultExtension(answer.path, asked.defaultExtension);
    // A refused replacement leaves the dialog open for another name.
    if (save && (asked.flags & OFN_OVERWRITEPROMPT) && !MayReplace(request->hwndOwner, path, asked.title)) continue;
    // The path and its NUL must fit in nMaxFile characters; otherwise the buffer is left untouched
    // and FALSE is returned.
    if (path.size() >= request->nMaxFile) return FALSE;
    std::memcpy(request->lpstrFile, path.c_str(), path.size() + 1);
    return TRUE;
  }
}

WORD FontTypeOf(const LOGFONTA& font) {
  WORD type = SCREEN_FONTTYPE;
  // For example, weight FW_BOLD with lfItalic set gives SCREEN_FONTTYPE | BOLD_FONTTYPE |
  // ITALIC_FONTTYPE.
  type |= font.lfWeight >= FW_BOLD ? BOLD_FONTTYPE : REGULAR_FONTTYPE;
  if (font.lfItalic) type |= ITALIC_FONTTYPE;
  return type;
}

BOOL RunFontDialog(CHOOSEFONTA* request) {
  // lpLogFont is required even when it is not used to set up the dialog.
  if (!request || !request->lpLogFont) return FALSE;
  FontDialogRequest asked;
  asked.owner = request->hwndOwner;
  asked.flags = request->Flags;
  // Without CF_INITTOLOGFONTSTRUCT the driver sees a default-constructed font.
  if (request->Flags & CF_INITTOLOGFONTSTRUCT) asked.font = *request->lpLogFont;
  asked.color = request->rgbColors;
  if ((request->Flags & CF_USESTYLE) && request->lpszStyle) asked.style = request->lpszStyle;
  asked.printerContext = request->hDC != nullptr;
  if (!gDriver) return FALSE;
  FontDialogAnswer answer = gDriver->AnswerFontDialog(asked);
  if (!answer.accepted) return FALSE;
  *request->lpLogFont = answer.font;
  // Makes sure the face name is NUL-terminated whatever the driver returned.
  request->lpLogFont->lfFaceName[LF_FACESIZE - 1] = '\0';
  request->iPointSize = answer.pointSize;
  // The colour is copied back only with CF_EFFECTS.
  if (request->Flags & CF_EFFECTS) request->rgbColors = answer.color;
  if (request->lpszStyle) {
    // The style is written whenever a buffer is given, cut to LF_FACESIZE - 1 characters plus a
    // NUL.
    std::size_t length = std::min<std::size_t>(answer.style.size(), LF_FACESIZE - 1);
    std::memcpy(request->lpszStyle, answer.style.data(), length);
    request->lpszStyle[length] = '\0';
  }
  request->nFontType = FontTypeOf(answer.font);
  return TRUE;
}

}  // namespace

}  // namespace win32

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  // A missing caption reads "Error"; with no driver the cautious answer is returned at once.
  win32::MessageBoxRequest request{owner, text ? text : "", caption ? caption : "Error", type};
  win32::UiDriver* driver = win32::InstalledUiDriver();
  return driver ? driver->AnswerMessageBox(request) : win32::CautiousAnswer(type);
}

BOOL GetOpenFileNameA(OPENFILENAMEA* request) { return win32::RunFileDialog(request, false); }
BOOL GetSaveFileNameA(OPENFILENAMEA* request) { return win32::RunFileDialog(request, true); }
BOOL ChooseFontA(CHOOSEFONTA* request) { return win32::RunFontDialog(request); }

BOOL ChooseColorA(CHOOSECOLORA* request) {
  win32::UiDriver* driver = win32::InstalledUiDriver();
  if (!request || !driver) return FALSE;
  win32::ColorDialogAnswer answer = driver->AnswerColorDialog({request->hwndOwner, request->rgbResult, request->Flags});
  if (!answer.accepted) return FALSE;
  // Only the low three bytes, the red, green and blue parts, are kept.
  request->rgbResult = answer.color & 0x00FFFFFF;
  return TRUE;
}
