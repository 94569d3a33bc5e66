#include "ScriptedUser.h"

#include <win32/windows.h>

#include <map>
#include <sstream>

#include "window_printer.h"

namespace {

const std::map<std::string, int> kButtons = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"apply", 1056}, {"help", IDHELP}};
const std::map<std::string, int> kAnswers = {{"yes", IDYES}, {"no", IDNO}, {"ok", IDOK}, {"cancel", IDCANCEL}};
const std::map<std::string, UINT> kKeys = {{"enter", VK_RETURN}, {"escape", VK_ESCAPE}};

bool ParseId(const std::string& text, int& id) {
  std::istringstream in(text);
  return static_cast<bool>(in >> id) && in.eof();
}

void Report(std::ostream& out, bool done) {
  if (!done) out << "  (the user could not do that)\n";
}

}  // namespace

int EchoingDriver::AnswerMessageBox(const win32::MessageBoxRequest& request) {
  int answer = ScriptedDriver::AnswerMessageBox(request);
  std::string text = request.text;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const char* name = answer == IDYES ? "Yes" : answer == IDNO ? "No" : answer == IDOK ? "OK" : "Cancel";
  out_ << "  The dialog asks \"" << request.caption << "\": \"" << text << "\" -> " << name << '\n';
  return answer;
}

bool ScriptedUser::Read(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') continue;
    std::string argument;
    std::getline(words >> std::ws, argument);
    if (!AddAction(verb, argument)) {
      out_ << "Script line " << number << " is not understood: " << line << '\n';
      return false;
    }
  }
  return true;
}

bool ScriptedUser::AddAction(const std::string& verb, const std::string& argument) {
  std::ostream& out = out_;
  auto echo = [&out, line = verb + (argument.empty() ? "" : " " + argument)] { out << "> " << line << '\n'; };

  if (verb == "show") {
    driver_.Then([echo, &out](HWND modal) {
      echo();
      PrintWindowTree(out, modal, 1);
    });
  } else if (verb == "select") {
    driver_.Then([echo, &out, argument](HWND modal) {
      echo();
      HWND tree = win32::ui::Find(modal, 1000);
      Report(out, win32::ui::SelectTreeItem(tree, win32::ui::FindTreeItem(tree, argument)));
    });
  } else if (verb == "type" || verb == "choose") {
    std::istringstream words(argument);
    std::string idText, text;
    int id = 0;
    if (!(words >> idText) || !ParseId(idText, id)) return false;
    std::getline(words >> std::ws, text);
    auto act = verb == "type" ? win32::ui::Type : win32::ui::ChooseComboItem;
    driver_.Then([echo, &out, id, text, act](HWND modal) {
      echo();
      Report(out, act(win32::ui::Find(modal, id), text));
    });
  } else if (verb == "click") {
    int id = 0;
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
    driver_.Then([echo, &out, vk = key->second](HWND) {
      echo();
      Report(out, win32::ui::PressKey(vk));
    });
  } else if (verb == "answer") {
    auto answer = kAnswers.find(argument);
    if (answer == kAnswers.end()) return false;
    driver_.AnswerMessageBox(answer->second);
  } else {
    return false;
  }
  return true;
}
