/*
 * Keeps previews by name and draws the current one. The preview added last stays current until
 * Select is called.
 */
#include "pages/colour/PreviewSwitch.h"

void CPreviewSwitch::Add(const std::string& name, kvsettings::IPreview* preview) {
  previews_[name] = preview;
  current_ = preview;
}

void CPreviewSwitch::Select(const std::string& name) {
  auto found = previews_.find(name);
  current_ = found == previews_.end() ? nullptr : found->second;
}

void CPreviewSwitch::DrawCurrent(DRAWITEMSTRUCT* draw) {
  if (current_) current_->Draw(draw);
}
