// "Edit": a single-line edit field. Its text is the window text; every change,
// by the program or by typing, tells the parent EN_CHANGE.
#include <win32/styles.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <memory>
#include <string>

#include "../window_table.h"
#include "builtin_classes.h"
#include "notify.h"

namespace win32 {

namespace {

// The selection may be stored reversed (start after end); readers order the two ends. The limit
// caps the text's length only when text is replaced through EM_REPLACESEL.
struct EditState : ControlState {
  std::size_t selectionStart = 0;
  std::size_t selectionEnd = 0;
  std::size_t limit = 0x7FFFFFFE;
};

DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)); }

// Read-only refuses every insertion, even an empty one. ES_NUMBER refuses the whole text if any
// byte is not a digit, rather than dropping bad bytes.
bool AcceptsTyping(HWND hwnd, const std::string& text) {
  if (Style(hwnd) & ES_READONLY) return false;
  if (Style(hwnd) & ES_NUMBER) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  }
  return true;
}

// A refused insertion changes nothing and sends no EN_CHANGE. A null replacement simply deletes
// the selection.
LRESULT ReplaceSelection(HWND hwnd, const char* replacement) {
  auto* state = GetControlStateAs<EditState>(hwnd);
  std::string inserted = replacement ? replacement : "";
  if (!AcceptsTyping(hwnd, inserted)) return 0;
  std::string text = GetWindowTextString(hwnd);
  // Both ends are ordered and clamped to the text, so a stale or reversed selection still works.
  std::size_t start = std::min({state->selectionStart, state->selectionEnd, text.size()});
  std::size_t end = std::min(std::max(state->selectionStart, state->selectionEnd), text.size());
  // For example, with a limit of 10, text of 8 bytes and 2 selected, 6 bytes remain and room is 4,
  // so inserting "abcdef" keeps "abcd".
  std::size_t room = state->limit - std::min(state->limit, text.size() - (end - start));
  inserted.resize(std::min(inserted.size(), room));
  text.replace(start, end - start, inserted);
  Record(hwnd)->text = text;
  // Puts the caret, an empty selection, right after the inserted text.
  state->selectionStart = state->selectionEnd = start + inserted.size();
  NotifyParentCommand(hwnd, EN_CHANGE);
  return 0;
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetControlState(hwnd, std::make_unique<EditState>());
      return 0;
    case WM_SETTEXT: {
      DefWindowProcA(hwnd, message, wParam, lParam);
      // The state may not exist yet, for example when text arrives before WM_CREATE, hence the
      // check. Any new text collapses the selection to the start.
      if (auto* state = GetControlStateAs<EditState>(hwnd)) state->selectionStart = state->selectionEnd = 0;
      NotifyParentCommand(hwnd, EN_CHANGE);
      return TRUE;
    }
    case EM_SETSEL: {
      auto* state = GetControlStateAs<EditState>(hwnd);
      std::size_t length = GetWindowTextString(hwnd).size();
      auto start = static_cast<INT_PTR>(wParam);
      auto end = static_cast<INT_PTR>(lParam);
      // A negative end means the end of text, and larger values are clamped: (2, -1) on "hello"
      // selects 2 to 5.
      state->selectionStart = start < 0 ? length : std::min(static_cast<std::size_t>(start), length);
      state->selectionEnd = end < 0 ? length : std::min(static_cast<std::size_t>(end), length);
      return 0;
    }
    case EM_GETSEL: {
      auto* state = GetControlStateAs<EditState>(hwnd);
      return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(state->selectionStart), static_cast<WORD>(state->selectionEnd)));
    }
    case EM_REPLACESEL:
      return ReplaceSelection(hwnd, reinterpret_cast<const char*>(lParam));
    case EM_LIMITTEXT:
      // Zero restores the default limit.
      GetControlStateAs<EditState>(hwnd)->limit = wParam ? static_cast<std::size_t>(wParam) : 0x7FFFFFFE;
      return 0;
    case EM_SETREADONLY: {
      DWORD style = Style(hwnd);
      // Only the style bit changes; AcceptsTyping reads it on the next replacement.
      SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
      return TRUE;
    }
    case WM_SETFOCUS:
      NotifyParentCommand(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParentCommand(hwnd, EN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

WNDPROC EditClassProc() { return EditProc; }

}  // namespace win32
