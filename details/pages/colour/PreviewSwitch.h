#pragma once
// The Objects page's previews by name ("KVN", "ICT"), one of them current.
// It owns none of them.
#include <map>
#include <string>

#include "pages/colour/Preview.h"

class CPreviewSwitch {
 public:
  // Files the preview under the name, replacing one there, and makes it current.
  void Add(const std::string& name, kvsettings::IPreview* preview);
  // A name never added makes no preview current.
  void Select(const std::string& name);
  // Nothing happens without a current preview.
  void DrawCurrent(DRAWITEMSTRUCT* draw);

 private:
  std::map<std::string, kvsettings::IPreview*> previews_;
  kvsettings::IPreview* current_ = nullptr;
};
