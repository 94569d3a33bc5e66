#pragma once
// A user who follows a script, one action a line:
//
//   show                      print what the dialog shows
//   select <tree path>        click a tree entry, e.g. "Schematic Editor/Grid"
//   type <control id> <text>  type into a field of the shown page or dialog
//   choose <control id> <text> choose an item of a combo box
//   click <button>            ok, apply, cancel, help, or a control id
//   key enter|escape          press a key
//   answer yes|no|ok|cancel   the answer to the next question asked
//
// Blank lines and lines starting with "#" are skipped. Each action is echoed.
#include <win32/uidriver.h>

#include <istream>
#include <ostream>
#include <string>

// Answers questions as the script says, and prints what was asked.
class EchoingDriver : public win32::ScriptedDriver {
 public:
  explicit EchoingDriver(std::ostream& out) : out_(out) {}
  using ScriptedDriver::AnswerMessageBox;
  int AnswerMessageBox(const win32::MessageBoxRequest& request) override;

 private:
  std::ostream& out_;
};

class ScriptedUser {
 public:
  explicit ScriptedUser(std::ostream& out) : out_(out), driver_(out) {}

  // False, with the offending line reported, when the script has an unknown action.
  bool Read(std::istream& script);
  EchoingDriver& Driver() { return driver_; }

 private:
  bool AddAction(const std::string& verb, const std::string& argument);

  std::ostream& out_;
  EchoingDriver driver_;
};
