#include "pages/project/ListFileField.h"

#include "pages/project/ProjectError.h"
#include "pages/project/ProjectFileChecks.h"

namespace kvsettings {

CListFileField::CListFileField(int editId, int browseId, const char* key, const FileDialogTexts& dialog,
                               const FileMessages& messages, Reload reload)
    : CProjectFileField(editId, browseId, key, dialog), messages_(messages), reload_(std::move(reload)) {}

bool CListFileField::Check(CProjectConfiguration& context, Occasion occasion) {
  std::string path = Text();
  if (path.empty()) return true;
  ResolveProjectPath(path, context);
  if (CheckFileLocation(context.project->GetProjectPath(), path)) return true;
  ShowProjectError(Page(), occasion == Occasion::Apply ? messages_.onApply : messages_.onLeave);
  return false;
}

}  // namespace kvsettings
