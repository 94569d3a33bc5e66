/*
 * Base behaviour of the grid's cell controls, and the kit's standard ones. Each user-action hook
 * gets the cell's style and the edited text, changes that text in place and returns whether it
 * took the action; the grid then marks its edit as modified. Choice-based controls read their
 * options through GXSplitChoices.
 */
#include <mfc/wnd.h>
#include <objectivegrid/GXControl.h>
#include <objectivegrid/GXGridCore.h>

#include <algorithm>
#include <cctype>
#include <cstddef>

bool CGXControl::OnClickText(const CGXStyle&, std::string&) { return false; }

bool CGXControl::OnChar(const CGXStyle&, std::string&, char, bool) { return false; }

bool CGXControl::OnChoose(const CGXStyle&, std::string&, const std::string&) { return false; }

// Base controls accept any value, so TransferCurrentCell stores an edit on such a cell without
// refusal.
BOOL CGXControl::OnValidate(ROWCOL, ROWCOL, const CString&) { return TRUE; }

void CGXControl::Init(ROWCOL row, ROWCOL col) {
  row_ = row;
  col_ = col;
}

SIZE CGXControl::CalcSize(HDC dc, ROWCOL row, ROWCOL col) const {
  CString value = grid_->GetValueRowCol(row, col);
  SIZE size;
  GetTextExtentPoint32A(dc, value, value.GetLength(), &size);
  return size;
}

void CGXControl::OnClickedButton(CGXChild*) {}

void CGXControl::SetActive(BOOL active) { active_ = active; }

BOOL CGXControl::IsActive() { return active_; }

BOOL CGXControl::Store() { return TRUE; }

void CGXControl::Draw(CDC*, RECT, ROWCOL, ROWCOL, const CGXStyle&, const CGXStyle*) {}

void CGXControl::Hide() {}

BOOL CGXControl::OnClick(UINT, POINT, UINT) { return FALSE; }

void CGXControl::Refresh() {
  CWnd* wnd = grid_ ? grid_->GridWnd() : nullptr;
  if (!wnd || !wnd->m_hWnd) return;
  RECT cell = grid_->CalcRectFromRowCol(row_, col_);
  InvalidateRect(wnd->m_hWnd, &cell, FALSE);
  wnd->UpdateWindow();
}

// Shrinks the cell by one pixel on the right and bottom so the grid line stays visible; an empty
// rectangle is left as it is.
RECT CGXControl::GetCellRect(ROWCOL row, ROWCOL col, const CGXStyle*) const {
  RECT rect = grid_ ? grid_->CalcRectFromRowCol(row, col) : RECT{};
  if (rect.right > rect.left) --rect.right;
  if (rect.bottom > rect.top) --rect.bottom;
  return rect;
}

// Splits on each newline: "A\nB\n" gives "A", "B" and a final empty string, and an empty list
// gives no choices.
std::vector<std::string> GXSplitChoices(const CString& choiceList) {
  std::vector<std::string> choices;
  std::string list = static_cast<LPCSTR>(choiceList);
  if (list.empty()) return choices;
  std::size_t start = 0;
  for (std::size_t end = list.find('\n'); end != std::string::npos; end = list.find('\n', start)) {
    choices.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  choices.push_back(list.substr(start));
  return choices;
}

namespace {
constexpr char kBackspace = '\b';
}

// With fresh set, the typed character replaces the stored text; later characters append. With mask
// "##-##" and text "12", position 2 is '-', so any printable character is taken there; a sixth
// character is refused.
bool CGXEditControl::OnChar(const CGXStyle& style, std::string& text, char typed, bool fresh) {
  std::string edited;
  if (!fresh) edited = text;
  if (typed == kBackspace) {
    if (!edited.empty()) edited.pop_back();
  } else {
    // Other control characters are refused, so the text holds only printable characters and
    // backspace edits.
    if (static_cast<unsigned char>(typed) < ' ') return false;
    std::string mask = static_cast<LPCSTR>(style.GetUserAttribute(GX_IDS_UA_INPUTMASK));
    if (!mask.empty()) {
      if (edited.size() >= mask.size()) return false;
      if (mask[edited.size()] == '#' && !std::isdigit(static_cast<unsigned char>(typed))) return false;
    }
    edited.push_back(typed);
  }
  text = edited;
  return true;
}

// Any value other than "1" turns into "1", so an empty cell becomes checked on its first click.
bool CGXCheckBox::OnClickText(const CGXStyle&, std::string& text) {
  text.assign(1, text == "1" ? '0' : '1');
  return true;
}

bool CGXCheckBox::OnChar(const CGXStyle& style, std::string& text, char typed, bool) {
  return typed == ' ' && OnClickText(style, text);
}

bool CGXComboBox::OnChoose(const CGXStyle& style, std::string& text, const std::string& choice) {
  std::vector<std::string> choices = GXSplitChoices(style.GetChoiceList());
  if (std::find(choices.begin(), choices.end(), choice) == choices.end()) return false;
  text = choice;
  return true;
}

bool CGXRadioButton::OnChoose(const CGXStyle& style, std::string& text, const std::string& choice) {
  std::vector<std::string> choices = GXSplitChoices(style.GetChoiceList());
  auto found = std::find(choices.begin(), choices.end(), choice);
  if (found == choices.end()) return false;
  // Stores the choice's position, not its text: with "Yes\nNo", choosing "No" gives "1".
  text = std::to_string(found - choices.begin());
  return true;
}
