#pragma once
// A list file that one of the project's stores reads: its folder must be
// reachable before it is stored, and the store reloads once it is.
#include <array>

#include "pages/base/ProjectFileField.h"

namespace kvsettings {

// What the user is told when the file's folder cannot be reached, on Apply
// and on leaving the page.
struct FileMessages {
  const char* onApply;
  const char* onLeave;
};

struct ListFile {
  int editId;
  int browseId;
  const char* key;
  FileDialogTexts dialog;
  FileMessages messages;
  void (*reload)(CProjectConfiguration& context);
};

// The special components, border symbols and bus contents files, in the
// order the pages check them.
extern const std::array<ListFile, 3> kProjectListFiles;

class CListFileField : public CProjectFileField {
 public:
  explicit CListFileField(const ListFile& file);

  bool Check(CProjectConfiguration& context, Occasion occasion) override;

 protected:
  void Stored(CProjectConfiguration& context) override { file_.reload(context); }

 private:
  const ListFile& file_;
};

}  // namespace kvsettings
