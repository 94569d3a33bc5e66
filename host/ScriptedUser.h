#pragma once
// A user who follows a script, one action a line:
//
//   show                        print the shown page: its tree path, its page id
//                               and every control with what it holds
//   show dialog                 print the whole dialog (tree, caption, page, buttons)
//   select <tree path>          click a tree entry, e.g. "Schematic Editor/Grid"
//   type <control id> <text>    type into a field of the shown page or dialog;
//                               into a grid, over its current cell
//   choose <control id> <text>  choose an item of a combo box; in a grid, a
//                               choice of its current cell
//   cell <grid id> <row> <col>  click a grid cell (rows and columns from 1): it
//                               becomes the current cell, a check box toggles,
//                               a colour cell opens its colours; prints what
//                               the cell shows
//   add <list id> <text>        add an item to an editable list: its New button,
//                               the text typed in place, Enter
//   pick <colour>               pick a colour ("0xRRGGBB") in the open colour well
//   symbol <name>               choose a symbol in the open central-library chooser
//   click <button>              ok, apply, cancel, help, or a control id
//   key enter|escape            press a key
//   answer yes|no|ok|cancel     the answer to the next question asked
//   answer colour <colour>      the colour chosen in the next colour dialog
//   provider settings|netlist <top level>
//                               the host itself asks the library's top-level
//                               settings (or netlist) provider for the page of
//                               a top level, shows it in a window of its own and
//                               prints it
//
// Blank lines and lines starting with "#" are skipped. Each action is echoed.
#include <win32/uidriver.h>

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <utility>

class PageList;
class ProviderPages;

// Answers questions as the script says, and prints what was asked.
class EchoingDriver : public win32::ScriptedDriver {
 public:
  explicit EchoingDriver(std::ostream& out) : out_(out) {}
  using ScriptedDriver::AnswerColorDialog;
  using ScriptedDriver::AnswerMessageBox;
  int AnswerMessageBox(const win32::MessageBoxRequest& request) override;
  win32::ColorDialogAnswer AnswerColorDialog(const win32::ColorDialogRequest& request) override;

 private:
  std::ostream& out_;
};

class ScriptedUser {
 public:
  ScriptedUser(std::ostream& out, const PageList& pages, const ProviderPages& providerPages)
      : out_(out), pages_(pages), providerPages_(providerPages), driver_(out) {}

  // False, with the offending line reported, when the script has an unknown action.
  bool Read(std::istream& script);
  EchoingDriver& Driver() { return driver_; }

 private:
  using Cell = std::pair<unsigned long, unsigned long>;

  bool AddAction(const std::string& verb, const std::string& argument);
  bool AddFieldAction(const std::string& verb, const std::string& argument);
  bool AddCellAction(const std::string& argument);
  void ShowPage(HWND modal) const;

  std::ostream& out_;
  const PageList& pages_;
  const ProviderPages& providerPages_;
  EchoingDriver driver_;
  std::map<int, Cell> currentCells_;  // by grid id: the cell the user clicked last
};
