#pragma once
// The UI driver: the stand-in for the person in front of the screen.
//
// A modal loop whose queue has run empty hands control to the installed
// driver, which acts only as a user can: select a tree entry, type into a
// field, click, press a key, answer a message box, a file dialog or the
// colour dialog. With no
// driver installed, or once the driver has nothing left to do, the modal
// window is closed as by its close box, so nothing ever waits for a person.
#include <win32/gdi.h>
#include <win32/window.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace win32 {

struct MessageBoxRequest {
  HWND owner = nullptr;
  std::string text;
  std::string caption;
  UINT type = 0;
};

struct FileDialogRequest {
  bool save = false;
  HWND owner = nullptr;
  std::string title;
  std::vector<std::pair<std::string, std::string>> filters;  // description, pattern
  std::string initialDirectory;
  std::string defaultExtension;
  std::string fileName;
  DWORD flags = 0;
};

// The answer is the name the user typed: one without an extension gets the
// default extension, and a save dialog with OFN_OVERWRITEPROMPT asks (a
// message box) before an existing file is replaced; "No" asks the driver
// for another answer.
struct FileDialogAnswer {
  bool accepted = false;
  std::string path;
};

// What the font dialog was given: its flags, the font it starts from (all
// zero without CF_INITTOLOGFONTSTRUCT), the colour and the style text.
struct FontDialogRequest {
  HWND owner = nullptr;
  DWORD flags = 0;
  LOGFONTA font;
  COLORREF color = 0;
  std::string style;  // with CF_USESTYLE
  bool printerContext = false;
};

struct FontDialogAnswer {
  bool accepted = false;
  LOGFONTA font;
  std::string style;  // what the style box showed, "Bold Italic"
  int pointSize = 0;  // tenths of a point
  COLORREF color = 0;
};

struct ColorDialogRequest {
  HWND owner = nullptr;
  COLORREF initialColor = 0;  // as given, whether or not the flags say to start from it
  DWORD flags = 0;
};

struct ColorDialogAnswer {
  bool accepted = false;
  COLORREF color = 0;
};

// The shell's folder browser as its user sees it while choosing.
struct FolderDialogRequest {
  HWND owner = nullptr;
  std::string title;
  UINT flags = 0;
};
class FolderBrowser {
 public:
  virtual ~FolderBrowser() = default;
  // The user clicks a folder in the tree; the browser's owner hears of it.
  virtual void Select(const std::string& folder) = 0;
  virtual std::string Selection() const = 0;  // as its owner set it or the user chose it
  virtual std::string Expanded() const = 0;   // the folder its owner opened in the tree
  virtual std::string Caption() const = 0;
  virtual std::string StatusText() const = 0;
};
// Works the browser and answers true for OK on the selection, false for Cancel.
using FolderDialogAnswer = std::function<bool(FolderBrowser& browser)>;
// A popup menu as the user sees it: where it opened (screen coordinates),
// its tracking flags and its command items in order.
struct PopupMenuItem {
  UINT id = 0;
  std::string text;
  bool enabled = true;
};

struct PopupMenuRequest {
  HWND owner = nullptr;
  POINT point;
  UINT flags = 0;
  std::vector<PopupMenuItem> items;
};

class UiDriver {
 public:
  virtual ~UiDriver() = default;
  // The modal window waits for the user: take one step through the
  // operations of namespace ui. False means there is nothing more to do.
  virtual bool Act(HWND modal) = 0;
  virtual int AnswerMessageBox(const MessageBoxRequest& request) = 0;
  virtual FileDialogAnswer AnswerFileDialog(const FileDialogRequest& request) = 0;
  virtual ColorDialogAnswer AnswerColorDialog(const ColorDialogRequest& request) = 0;
  // A driver that knows nothing of fonts cancels the font dialog.
  virtual FontDialogAnswer AnswerFontDialog(const FontDialogRequest& request);
  // A driver that knows nothing of folders cancels the folder browser.
  virtual bool AnswerFolderDialog(const FolderDialogRequest& request, FolderBrowser& browser);
  // The command the user picks from a popup menu; 0 dismisses it, which a
  // driver that knows nothing of menus does.
  virtual UINT AnswerPopupMenu(const PopupMenuRequest& request);
};

void InstallUiDriver(UiDriver* driver);
UiDriver* InstalledUiDriver();

class ScopedUiDriver {
 public:
  explicit ScopedUiDriver(UiDriver& driver);
  ~ScopedUiDriver();
  ScopedUiDriver(const ScopedUiDriver&) = delete;
  ScopedUiDriver& operator=(const ScopedUiDriver&) = delete;

 private:
  UiDriver* previous_;
};

// Called by modal loops: lets the driver act; false when there is no driver
// or it is done.
bool DriveModal(HWND modal);

// What a message box answers with nobody to ask: the most cautious button
// (Cancel, else No, else OK).
int CautiousAnswer(UINT type);

// The user-level operations. Each acts only where a user could: on an
// enabled, visible window. They return false when the user could not.
namespace ui {
// A user reaches a window only when it and every window it sits in are
// enabled and visible. Controls of other libraries build their own
// operations on it.
bool CanReach(HWND hwnd);
HWND Find(HWND root, int id);
bool Click(HWND button);
bool Type(HWND edit, const std::string& text);
bool PressKey(UINT virtualKey);  // to the window with the focus
bool SelectTreeItem(HWND tree, HTREEITEM item);
// An item by its texts from the root down, "Schematic Editor/Grid".
HTREEITEM FindTreeItem(HWND tree, const std::string& path);
std::string TreeItemText(HWND tree, HTREEITEM item);
// Presses a spin button's up arrow `steps` times, or its down arrow for a
// negative count; false when the user cannot reach it.
bool Spin(HWND spin, int steps);
// Picks the item with this text (ASCII case ignored) from a combo box's list.
bool ChooseComboItem(HWND combo, const std::string& text);
// Picks the item at `index`, for lists whose texts repeat.
bool ChooseComboItemAt(HWND combo, int index);
// Picks the item at `index` of a list box.
bool ChooseListItem(HWND list, int index);
// Clicks, or double-clicks, the item at `index` of a list box, scrolling it
// into view first. The mouse messages are posted, as a real click's are: they
// arrive when the modal loop pumps, after the step that made them, and pass
// through PreTranslateMessage on their way.
bool ClickListItem(HWND list, int index);
bool DoubleClickListItem(HWND list, int index);
// Presses and releases the right button at a point of the window's client
// area; the window then asks for its context menu (WM_CONTEXTMENU).
bool RightClick(HWND window, POINT point);
bool Close(HWND window);  // the close box
// Waits for another thread's posted messages (at most `milliseconds`).
void Wait(DWORD milliseconds);
}  // namespace ui

// A driver that follows a list of steps and canned answers, and keeps every
// question it was asked. Tests and the sample host use it.
class ScriptedDriver : public UiDriver {
 public:
  using Step = std::function<void(HWND modal)>;

  ScriptedDriver& Then(Step step);
  ScriptedDriver& AnswerMessageBox(int answer);
  ScriptedDriver& AnswerFileDialog(FileDialogAnswer answer);
  ScriptedDriver& AnswerFontDialog(FontDialogAnswer answer);
  ScriptedDriver& AnswerColorDialog(ColorDialogAnswer answer);
  ScriptedDriver& AnswerFolderDialog(FolderDialogAnswer answer);
  ScriptedDriver& AnswerPopupMenu(UINT command);

  const std::vector<MessageBoxRequest>& MessageBoxes() const { return messageBoxes_; }
  const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  const std::vector<FontDialogRequest>& FontDialogs() const { return fontDialogs_; }
  const std::vector<ColorDialogRequest>& ColorDialogs() const { return colorDialogs_; }
  const std::vector<FolderDialogRequest>& FolderDialogs() const { return folderDialogs_; }
  const std::vector<PopupMenuRequest>& PopupMenus() const { return popupMenus_; }
  bool Finished() const { return steps_.empty(); }

  bool Act(HWND modal) override;
  int AnswerMessageBox(const MessageBoxRequest& request) override;
  FileDialogAnswer AnswerFileDialog(const FileDialogRequest& request) override;
  FontDialogAnswer AnswerFontDialog(const FontDialogRequest& request) override;
  // Unanswered colour dialogs are cancelled.
  ColorDialogAnswer AnswerColorDialog(const ColorDialogRequest& request) override;
  // Unanswered folder browsers are cancelled.
  bool AnswerFolderDialog(const FolderDialogRequest& request, FolderBrowser& browser) override;
  // Unanswered popup menus are dismissed.
  UINT AnswerPopupMenu(const PopupMenuRequest& request) override;

 private:
  std::deque<Step> steps_;
  std::deque<int> messageBoxAnswers_;
  std::deque<FileDialogAnswer> fileDialogAnswers_;
  std::deque<FontDialogAnswer> fontDialogAnswers_;
  std::deque<ColorDialogAnswer> colorDialogAnswers_;
  std::deque<FolderDialogAnswer> folderDialogAnswers_;
  std::deque<UINT> popupMenuAnswers_;
  std::vector<MessageBoxRequest> messageBoxes_;
  std::vector<FileDialogRequest> fileDialogs_;
  std::vector<FontDialogRequest> fontDialogs_;
  std::vector<ColorDialogRequest> colorDialogs_;
  std::vector<FolderDialogRequest> folderDialogs_;
  std::vector<PopupMenuRequest> popupMenus_;
};

}  // namespace win32
