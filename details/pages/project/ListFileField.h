#pragma once
// A list file that one of the project's stores reads: its folder must be
// reachable before it is stored, and the store reloads once it is.
#include <string>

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

// The special components, border symbols and bus contents files; each page
// checks them in this order and stores them in its own.
extern const ListFile kSpecialComponentsFile;
extern const ListFile kBorderSymbolsFile;
extern const ListFile kBusContentsFile;

class CListFileField : public CProjectFileField {
 public:
  explicit CListFileField(const ListFile& file);

  bool Check(CProjectConfiguration& context, Occasion occasion) override;

 protected:
  void StoreValue(CProjectConfiguration& context, const std::string& text) override;

 private:
  const ListFile& file_;
};

}  // namespace kvsettings
