#pragma once
// The host's central-library chooser. A page hands it a feed, through which
// the chooser asks for the library to browse and the symbols to offer while
// it runs; the chooser answers the symbol the user picked, "" for none.
//
// Here the chooser is a modal window with the page's title. When it opens it
// asks the feed, in this order, to prepare, for the central library path and
// for the symbols (arguments 0 and 0), and keeps the answers for whoever
// looks (kvreusedialogs::ui::StateOf). The UI driver then picks a symbol
// (kvreusedialogs::ui::ChooseSymbol: typed into the symbol field, then OK)
// or closes the window (win32::ui::Close, "").
#include <mfc/afxstring.h>
#include <win32/window.h>

#include <cstdint>
#include <string>

namespace cldialog {

// A feed is destroyed through its own class: the interface has no virtual
// destructor.
class IDialogFeed {
 public:
  virtual std::int32_t Prepare() = 0;
  virtual std::int32_t GetSymbols(std::int32_t first, std::int32_t second) = 0;
  virtual std::string GetCentralLibraryPath() = 0;

 protected:
  ~IDialogFeed() = default;
};

}  // namespace cldialog

std::string showCentralLibraryDialog(cldialog::IDialogFeed* feed, const CString& title);

namespace kvreusedialogs {

// The chooser's controls.
constexpr int kSymbolFieldId = 1001;

// What an open chooser asked its feed.
struct ChooserState {
  std::string libraryPath;
  std::int32_t prepared = 0;
  std::int32_t symbols = 0;
};

namespace ui {
// The state of the open chooser `chooser`; null for any other window.
const ChooserState* StateOf(HWND chooser);
// The user types `symbol` into the chooser's symbol field and presses OK.
bool ChooseSymbol(HWND chooser, const std::string& symbol);
}  // namespace ui

}  // namespace kvreusedialogs
