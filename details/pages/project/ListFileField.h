#pragma once
// A list file that one of the project's stores reads: its folder must be
// reachable before it is stored, and the store reloads once it is.
#include <functional>

#include "pages/project/ProjectFileField.h"

namespace kvsettings {

// What the user is told when the file's folder cannot be reached, on Apply
// and on leaving the page.
struct FileMessages {
  const char* onApply;
  const char* onLeave;
};

class CListFileField : public CProjectFileField {
 public:
  using Reload = std::function<void(CProjectConfiguration&)>;

  CListFileField(int editId, int browseId, const char* key, const FileDialogTexts& dialog,
                 const FileMessages& messages, Reload reload);

  bool Check(CProjectConfiguration& context, Occasion occasion) override;

 protected:
  void Stored(CProjectConfiguration& context) override { reload_(context); }

 private:
  FileMessages messages_;
  Reload reload_;
};

}  // namespace kvsettings
