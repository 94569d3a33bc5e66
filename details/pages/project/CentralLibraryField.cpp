#include "pages/project/CentralLibraryField.h"

#include <kvnutils/KvnCheckCL.h>
#include <kvpathmap/PathMap.h>
#include <win32/paths.h>

#include <cstddef>
#include <filesystem>
#include <system_error>

#include "pages/project/ProjectError.h"

namespace kvsettings {

namespace {

constexpr const char* kOutdatedLibrary =
    "The selected Central Library has not been updated to the current release\n"
    "and cannot be used to create a new design. Select a different Central Library or update\n"
    "the specified Central Library by opening it in Library Manager in Standalone mode or use the \n"
    "Update Central Library utility before continuing. Once the library has been updated,\n"
    "it can be selected as a Central Library for new projects.";

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\v\f";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

CCentralLibraryField::CCentralLibraryField(int editId, int browseId)
    : CProjectFileField(editId, browseId, "CentralLibrary",
                        {"Central Library", "Central Library (*.lmc)|*.lmc|All Files (*.*)|*.*||", "*.lmc"}) {}

// Blanks and the location map serve the check only; no variables are
// expanded and nothing is made project-relative here.
bool CCentralLibraryField::Check(CProjectConfiguration& context, Occasion) {
  std::string path = Trimmed(Text());
  InitLocationMap(context.project->GetProjectPath().c_str(), 0);
  char hardName[260] = {};  // a path buffer of the host
  if (GetHardName(path.c_str(), hardName, sizeof hardName) == 0) path = hardName;
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(win32::MapPath(path), error)) return true;
  if (NKvnUtils::CKvnCheckCL::CheckCLFlowVersion(path)) return true;
  ShowProjectError(Page(), kOutdatedLibrary);
  return false;
}

// The host takes the path first; the project value then keeps the text as typed.
void CCentralLibraryField::StoreValue(CProjectConfiguration& context, const std::string& text) {
  context.project->SetCentralLibraryPath(text);
  CProjectFileField::StoreValue(context, text);
}

}  // namespace kvsettings
