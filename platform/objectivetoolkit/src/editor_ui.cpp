/*
 * Finds the editor's windows from the list box alone and acts on them through the win32 UI driver,
 * answering false when a window is absent.
 */
#include <objectivetoolkit/editor_ui.h>
#include <objectivetoolkit/listboxeditor.h>
#include <win32/uidriver.h>

namespace objectivetoolkit::ui {

HWND EditorOf(HWND listBox) {
  for (HWND sibling : win32::GetChildren(GetParent(listBox))) {
    // The editor is a sibling of the list box, recognised by its class name and by the list-box
    // handle that ListEditorInitialize stores in its GWLP_USERDATA.
    if (win32::GetClassNameString(sibling) == "SECListBoxEditor" &&
        reinterpret_cast<HWND>(GetWindowLongPtrA(sibling, GWLP_USERDATA)) == listBox)
      return sibling;
  }
  return nullptr;
}

// This edit exists only while an item is edited, as a child of the list box.
HWND InPlaceEditOf(HWND listBox) { return listBox ? GetDlgItem(listBox, static_cast<int>(LBE_ID_EDIT)) : nullptr; }

bool PressButton(HWND listBox, UINT buttonId) {
  HWND editor = EditorOf(listBox);
  HWND button = editor ? GetDlgItem(editor, static_cast<int>(buttonId)) : nullptr;
  return button && win32::ui::Click(button);
}

bool EditItem(HWND listBox, int index) { return win32::ui::DoubleClickListItem(listBox, index); }

bool TypeInPlace(HWND listBox, const std::string& text) {
  HWND edit = InPlaceEditOf(listBox);
  return edit && win32::ui::Type(edit, text);
}

bool Browse(HWND listBox) {
  HWND button = listBox ? GetDlgItem(listBox, static_cast<int>(LBE_ID_BROWSE)) : nullptr;
  return button && win32::ui::Click(button);
}

}  // namespace objectivetoolkit::ui
