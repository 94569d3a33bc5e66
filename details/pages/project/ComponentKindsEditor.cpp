/*
 * Lets the list editor's browse button add a name. The chooser offers the current kind's symbols,
 * and the name picked goes to the top of the list.
 */
#include "pages/project/ComponentKindsDialog.h"

#include <cstddef>
#include <string>

#include "pages/project/ComponentKinds.h"

namespace kvsettings {

int CSpecialComponentsDialog::CListBoxEditorEx::OnBrowse() {
  std::string name = ChooseSymbol();
  // Ends any in-place edit before the list changes.
  ListEditorEndEdit();
  if (!name.empty()) ListEditorGetListBox()->InsertString(0, name.c_str());
  return 1;
}

std::string CSpecialComponentsDialog::CListBoxEditorEx::ChooseSymbol() {
  // A kind outside the table offers no chooser and yields no name.
  if (currentKind < 0 || currentKind >= static_cast<int>(kComponentKinds.size())) return {};
  const ComponentKind& kind = kComponentKinds[static_cast<std::size_t>(currentKind)];
  CSymbolsFeeder feeder(page_.context_, kind.symbols);
  return showCentralLibraryDialog(&feeder, kind.chooserTitle);
}

}  // namespace kvsettings
