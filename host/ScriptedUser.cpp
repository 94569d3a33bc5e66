/*
 * Turns a script into steps queued on the scripted driver. Read splits each line into a verb and
 * the rest, and AddAction parses the line at once. For most verbs it queues a closure that runs
 * later against the window the driver hands it, echoing the line and then reporting failure. The
 * "answer" verb queues no step; it presets the driver's reply to a coming message box or colour
 * dialog. Steps share currentCells_, so a grid's "cell" step must run before any "type" or
 * "choose" step aimed at that grid.
 */
#include "ScriptedUser.h"

#include <foundation/popupcolorwell.h>
#include <kvreusedialogs/CentralLibraryDialog.h>
#include <objectivegrid/GridUser.h>
#include <objectivetoolkit/editor_ui.h>
#include <objectivetoolkit/listboxeditor.h>
#include <win32/windows.h>

#include <optional>
#include <sstream>

#include "ColorText.h"
#include "PageList.h"
#include "ProviderPages.h"
#include "grid_printer.h"
#include "window_printer.h"

namespace {

// Button names accepted by "click"; any other button is given by its numeric control id.
const std::map<std::string, int> kButtons = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"apply", 1056}, {"help", IDHELP}};
const std::map<std::string, int> kAnswers = {{"yes", IDYES}, {"no", IDNO}, {"ok", IDOK}, {"cancel", IDCANCEL}};
const std::map<std::string, UINT> kKeys = {{"enter", VK_RETURN}, {"escape", VK_ESCAPE}};
// The control ids of the settings dialog's page tree and of the frame that holds its pages.
constexpr int kTree = 1000;
constexpr int kPageFrame = 1010;

bool ParseId(const std::string& text, int& id) {
  std::istringstream in(text);
  // A whole integer is required: "12" passes, while "12x" fails because the stream has not reached
  // its end.
  return static_cast<bool>(in >> id) && in.eof();
}

void Report(std::ostream& out, bool done) {
  if (!done) out << "  (the user could not do that)\n";
}

// Prints the script's line when its step runs.
auto Echo(std::ostream& out, std::string line) {
  // The line is moved into the closure so it outlives the parse, but the stream is held by
  // reference and must outlive every queued step.
  return [&out, line = std::move(line)] { out << "> " << line << '\n'; };
}

bool IsGrid(HWND window) { return window && win32::GetClassNameString(window) == "GXWND"; }

// The tree path of the selected entry, "Schematic Editor/Grid".
std::string SelectedPath(HWND tree) {
  std::string path;
  // Walks from the selected item up through its parents, prepending each text: "Grid" under
  // "Schematic Editor" gives "Schematic Editor/Grid". With no selection the path is empty.
  for (auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)); item;
       item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item)))) {
    path = win32::ui::TreeItemText(tree, item) + (path.empty() ? "" : "/" + path);
  }
  return path;
}

}  // namespace

int EchoingDriver::AnswerMessageBox(const win32::MessageBoxRequest& request) {
  // The base driver picks the answer; this override only prints it. Trailing newlines are trimmed
  // so the quoted text stays on one line.
  int answer = ScriptedDriver::AnswerMessageBox(request);
  std::string text = request.text;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // Any answer other than yes, no or OK prints as "Cancel".
  const char* name = answer == IDYES ? "Yes" : answer == IDNO ? "No" : answer == IDOK ? "OK" : "Cancel";
  out_ << "  The dialog asks \"" << request.caption << "\": \"" << text << "\" -> " << name << '\n';
  return answer;
}

win32::ColorDialogAnswer EchoingDriver::AnswerColorDialog(const win32::ColorDialogRequest& request) {
  win32::ColorDialogAnswer answer = ScriptedDriver::AnswerColorDialog(request);
  out_ << "  The colour dialog opens -> " << (answer.accepted ? ColorText(answer.color) : "Cancel") << '\n';
  return answer;
}

bool ScriptedUser::Read(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    std::istringstream words(line);
    std::string verb;
    // Blank lines fail the word read. A "#" is looked for only at the start of the first word.
    if (!(words >> verb) || verb[0] == '#') continue;
    std::string argument;
    // The argument is the rest of the line without its leading whitespace; it may be empty.
    std::getline(words >> std::ws, argument);
    // Reading stops at the first bad line, but steps queued from earlier lines stay on the driver.
    if (!AddAction(verb, argument)) {
      out_ << "Script line " << number << " is not understood: " << line << '\n';
      return false;
    }
  }
  return true;
}

void ScriptedUser::ShowPage(HWND modal) const {
  const std::string path = SelectedPath(win32::ui::Find(modal, kTree));
  const std::optional<std::string> id = pages_.PageId(path);
  out_ << "  Page \"" << path << "\"" << (id ? " (page id \"" + *id + "\")" : "") << ":\n";
  // Only visible children of the page frame are printed, which is the page the tree has selected.
  for (HWND page : win32::GetChildren(win32::ui::Find(modal, kPageFrame))) {
    if (!IsWindowVisible(page)) continue;
    for (HWND control : win32::GetChildren(page)) PrintWindowTree(out_, control, 2);
  }
}

bool ScriptedUser::AddFieldAction(const std::string& verb, const std::string& argument) {
  std::istringstream words(argument);
  std::string idText, text;
  int id = 0;
  // The control id must be a whole integer; the text after it may be empty or hold spaces.
  if (!(words >> idText) || !ParseId(idText, id)) return false;
  std::getline(words >> std::ws, text);
  const bool typing = verb == "type";
  std::ostream& out = out_;
  // Everything the step needs is parsed now and copied into the closure, which runs only when the
  // driver reaches it.
  driver_.Then([this, &out, id, text, typing, echo = Echo(out, verb + " " + argument)](HWND modal) {
    echo();
    HWND control = win32::ui::Find(modal, id);
    // Any control that is not a grid, including one not found, goes to plain typing or combo
    // choice, whose own result is reported.
    if (!IsGrid(control)) {
      Report(out, typing ? win32::ui::Type(control, text) : win32::ui::ChooseComboItem(control, text));
      return;
    }
    auto cell = currentCells_.find(id);
    if (cell == currentCells_.end()) {
      Report(out, false);  // no cell of that grid was clicked
      return;
    }
    // The step acts on the cell last clicked in this grid by a "cell" step that has already run.
    auto [row, col] = cell->second;
    Report(out, typing ? objectivegrid::ui::TypeIntoCell(control, row, col, text)
                       : objectivegrid::ui::ChooseCellItem(control, row, col, text));
  });
  return true;
}

bool ScriptedUser::AddCellAction(const std::string& argument) {
  std::istringstream words(argument);
  int id = 0;
  long row = 0, col = 0;
  // Rejects negative numbers and any word after the column, so "cell 1200 2 3 x" is not
  // understood.
  if (!(words >> id >> row >> col) || row < 0 || col < 0 || !(words >> std::ws).eof()) return false;
  std::ostream& out = out_;
  const Cell cell(static_cast<unsigned long>(row), static_cast<unsigned long>(col));
  driver_.Then([this, &out, id, cell, echo = Echo(out, "cell " + argument)](HWND modal) {
    echo();
    HWND grid = win32::ui::Find(modal, id);
    const bool clicked = IsGrid(grid) && objectivegrid::ui::ClickCell(grid, cell.first, cell.second);
    Report(out, clicked);
    if (!clicked) return;
    // The cell is remembered only after a successful click, so a failed click keeps the previous
    // current cell.
    currentCells_[id] = cell;
    out << "  The cell shows \"" << GridCellText(grid, cell.first, cell.second) << "\"\n";
  });
  return true;
}

bool ScriptedUser::AddAction(const std::string& verb, const std::string& argument) {
  std::ostream& out = out_;
  auto echo = Echo(out, verb + (argument.empty() ? "" : " " + argument));

  // "show" with an argument other than "dialog" matches no branch and falls through to the final
  // else, so the line is not understood.
  if (verb == "show" && argument.empty()) {
    driver_.Then([this, echo](HWND modal) {
      echo();
      ShowPage(modal);
    });
  } else if (verb == "show" && argument == "dialog") {
    driver_.Then([echo, &out](HWND modal) {
      echo();
      PrintWindowTree(out, modal, 1);
    });
  } else if (verb == "select") {
    driver_.Then([echo, &out, argument](HWND modal) {
      echo();
      HWND tree = win32::ui::Find(modal, kTree);
      Report(out, win32::ui::SelectTreeItem(tree, win32::ui::FindTreeItem(tree, argument)));
    });
  } else if (verb == "type" || verb == "choose") {
    return AddFieldAction(verb, argument);
  } else if (verb == "cell") {
    return AddCellAction(argument);
  } else if (verb == "add") {
    std::istringstream words(argument);
    int id = 0;
    std::string text;
    if (!(words >> id)) return false;
    std::getline(words >> std::ws, text);
    driver_.Then([echo, &out, id, text](HWND modal) {
      echo();
      HWND list = win32::ui::Find(modal, id);
      // The three steps run in order and stop at the first that fails; Enter goes to whatever
      // window has the focus.
      Report(out, objectivetoolkit::ui::PressButton(list, LBE_ID_NEW) && objectivetoolkit::ui::TypeInPlace(list, text) &&
                      win32::ui::PressKey(VK_RETURN));
    });
  } else if (verb == "pick") {
    COLORREF color = 0;
    if (!ParseColorText(argument, color)) return false;
    // This step acts on the window the driver hands it, expected here to be the open colour well.
    driver_.Then([echo, &out, color](HWND popup) {
      echo();
      Report(out, stingray::foundation::ui::PickColor(popup, color));
    });
  } else if (verb == "symbol") {
    driver_.Then([echo, &out, argument](HWND chooser) {
      echo();
      Report(out, kvreusedialogs::ui::ChooseSymbol(chooser, argument));
    });
  } else if (verb == "click") {
    int id = 0;
    // Button names are tried before numbers, so "ok" means IDOK rather than being parsed as an id.
    auto button = kButtons.find(argument);
    if (button != kButtons.end()) {
      id = button->second;
    } else if (!ParseId(argument, id)) {
      return false;
    }
    driver_.Then([echo, &out, id](HWND modal) {
      echo();
      Report(out, win32::ui::Click(win32::ui::Find(modal, id)));
    });
  } else if (verb == "key") {
    auto key = kKeys.find(argument);
    if (key == kKeys.end()) return false;
    // The key goes to the focused window, so the handed window is ignored.
    driver_.Then([echo, &out, vk = key->second](HWND) {
      echo();
      Report(out, win32::ui::PressKey(vk));
    });
  } else if (verb == "answer") {
    COLORREF color = 0;
    auto answer = kAnswers.find(argument);
    if (answer != kAnswers.end()) {
      // The reply goes to the driver as the script is read rather than at a step's run time.
      driver_.AnswerMessageBox(answer->second);
    } else if (argument.rfind("colour ", 0) == 0 && ParseColorText(argument.substr(7), color)) {
      driver_.AnswerColorDialog(win32::ColorDialogAnswer{true, color});
    } else {
      return false;
    }
  } else if (verb == "provider") {
    std::istringstream words(argument);
    std::string provider, topLevel;
    // The provider name is checked while reading; the top level is the rest of the line and may
    // contain spaces.
    if (!(words >> provider) || !ProviderPages::Knows(provider)) return false;
    std::getline(words >> std::ws, topLevel);
    driver_.Then([this, echo, &out, provider, topLevel](HWND) {
      echo();
      Report(out, providerPages_.Show(out, provider, topLevel));
    });
  } else {
    return false;
  }
  return true;
}
