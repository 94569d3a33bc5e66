/*
 * Shows one project value in an edit and, on every Store, writes the edit's text back under the
 * same section and key, changed or not.
 */
#include "pages/base/ProjectValueEdit.h"

#include <utility>

namespace kvsettings {

CProjectValueEdit::CProjectValueEdit(int id, std::string section, std::string key)
    : id_(id), section_(std::move(section)), key_(std::move(key)) {}

void CProjectValueEdit::Bind(CDataExchange* dx) { DDX_Control(dx, id_, edit_); }

void CProjectValueEdit::Load(CProjectConfiguration& context) {
  edit_.SetWindowText(context.project->GetProjectValue(section_, key_).c_str());
}

void CProjectValueEdit::Store(CProjectConfiguration& context) {
  CString text;
  edit_.GetWindowText(text);
  context.project->SetProjectValue(section_, key_, text.GetString());
}

}  // namespace kvsettings
