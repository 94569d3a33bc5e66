/*
 * Holds the property definitions file field. Load fills an empty project value with the standard
 * file and remembers the text it shows. Check on Apply accepts that remembered text as it is, but
 * any other text must resolve to a readable file. Load has to run before Check, because Check
 * compares against the text Load kept.
 */
#include "pages/project/PropertyDefinitionsField.h"

#include "pages/project/ProjectError.h"
#include "pages/project/ProjectFileChecks.h"

namespace kvsettings {

namespace {
// Kept unexpanded, as the project would store it.
constexpr const char* kStandardDefinitions = "%QMB_HOME%\\standard\\netlist.prp";
}  // namespace

CPropertyDefinitionsField::CPropertyDefinitionsField(int editId, int browseId)
    : CProjectFileField(editId, browseId, "PropertyDefinitions",
                        {"Proprty Definitions", "Proprty Definitions File (*.prp)|*.prp|All Files (*.*)|*.*||",
                         "*.prp"}) {}

void CPropertyDefinitionsField::Load(CProjectConfiguration& context) {
  CProjectFileField::Load(context);
  if (Text().empty()) SetText(kStandardDefinitions);
  loaded_ = Text();
}

bool CPropertyDefinitionsField::Check(CProjectConfiguration& context, Occasion occasion) {
  std::string path = Text();
  // Leaving the page and an untouched text, the standard default included, pass without the file
  // being looked at.
  if (occasion != Occasion::Apply || path == loaded_) return true;
  // An emptied field names no file at all.
  if (!path.empty()) ResolveProjectPath(path, context);
  // The resolved path is tested, but the field keeps the text as typed.
  if (IsFileReadable(path)) return true;
  ShowProjectError(Page(), "Invalid Property Definitions file.");
  return false;
}

}  // namespace kvsettings
