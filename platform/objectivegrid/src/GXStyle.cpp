/*
 * Sets, reads and merges cell styles; each attribute is optional, and unset ones read as defaults.
 * ChangeStyle applies one merge mode to every attribute through Change, and to user attributes id
 * by id.
 */
#include <objectivegrid/GXStyle.h>

// A null value becomes empty text, and setting a value always resets the type to text.
CGXStyle& CGXStyle::SetValue(LPCSTR value) {
  value_ = value ? value : "";
  valueType_ = 0;
  return *this;
}

CGXStyle& CGXStyle::SetValueType(int type) {
  valueType_ = type;
  return *this;
}

CGXStyle& CGXStyle::SetControl(WORD id) {
  control_ = id;
  return *this;
}

CGXStyle& CGXStyle::SetChoiceList(LPCSTR choices) {
  choiceList_ = choices ? choices : "";
  return *this;
}

// Any nonzero flag is stored as TRUE.
CGXStyle& CGXStyle::SetReadOnly(BOOL readOnly) {
  readOnly_ = readOnly ? TRUE : FALSE;
  return *this;
}

CGXStyle& CGXStyle::SetEnabled(BOOL enabled) {
  enabled_ = enabled ? TRUE : FALSE;
  return *this;
}

CGXStyle& CGXStyle::SetHorizontalAlignment(UINT alignment) {
  horizontalAlignment_ = alignment;
  return *this;
}

CGXStyle& CGXStyle::SetVerticalAlignment(UINT alignment) {
  verticalAlignment_ = alignment;
  return *this;
}

CGXStyle& CGXStyle::SetInterior(COLORREF color) {
  interior_ = color;
  return *this;
}

CGXStyle& CGXStyle::SetTextColor(COLORREF color) {
  textColor_ = color;
  return *this;
}

CGXStyle& CGXStyle::SetUserAttribute(WORD id, LPCSTR value) {
  userAttributes_[id] = value ? value : "";
  return *this;
}

// An absent id reads as an empty string.
CString CGXStyle::GetUserAttribute(WORD id) const {
  auto found = userAttributes_.find(id);
  return found == userAttributes_.end() ? CString() : CString(found->second.c_str());
}

// With gxCopy, an attribute unset in theirs becomes unset here. With gxExclude, only whether
// theirs is set matters, not its value.
template <class T>
void CGXStyle::Change(std::optional<T>& mine, const std::optional<T>& theirs, GXModifyType mode) {
  switch (mode) {
    case gxOverride:
      if (theirs) mine = theirs;
      break;
    case gxApplyNew:
      if (!mine) mine = theirs;
      break;
    case gxCopy:
      mine = theirs;
      break;
    case gxExclude:
      if (theirs) mine.reset();
      break;
  }
}

void CGXStyle::ChangeStyle(const CGXStyle& other, GXModifyType mode) {
  Change(value_, other.value_, mode);
  Change(valueType_, other.valueType_, mode);
  Change(control_, other.control_, mode);
  Change(choiceList_, other.choiceList_, mode);
  Change(readOnly_, other.readOnly_, mode);
  Change(enabled_, other.enabled_, mode);
  Change(horizontalAlignment_, other.horizontalAlignment_, mode);
  Change(verticalAlignment_, other.verticalAlignment_, mode);
  Change(interior_, other.interior_, mode);
  Change(textColor_, other.textColor_, mode);
  // Copy replaces the whole map. The other modes go id by id, with apply-new keeping ids already
  // present.
  if (mode == gxCopy) userAttributes_.clear();
  for (const auto& [id, value] : other.userAttributes_) {
    if (mode == gxExclude) {
      userAttributes_.erase(id);
    } else if (mode != gxApplyNew || !userAttributes_.count(id)) {
      userAttributes_[id] = value;
    }
  }
}

// Whole rows means the given rows across every column.
CGXRange& CGXRange::SetRows(ROWCOL first, ROWCOL last) {
  top = first;
  bottom = last;
  wholeRows = true;
  wholeCols = false;
  return *this;
}

CGXRange& CGXRange::SetCols(ROWCOL first, ROWCOL last) {
  left = first;
  right = last;
  wholeCols = true;
  wholeRows = false;
  return *this;
}

// Both flags make the coordinates irrelevant, so every cell counts as inside.
CGXRange& CGXRange::SetTable() {
  wholeRows = wholeCols = true;
  return *this;
}

// Bounds are inclusive: rows 2..4 contain row 4.
bool CGXRange::Contains(ROWCOL row, ROWCOL col) const {
  bool inRows = wholeCols || (row >= top && row <= bottom);
  bool inCols = wholeRows || (col >= left && col <= right);
  return inRows && inCols;
}
