/*
 * Provides the extended page template, whose constructor forwards to the base template; its two
 * configuration setters take their argument and keep nothing.
 */
#include <kvsettings/PropDialogTemplateEx.h>

namespace kvsettings {

IMPLEMENT_DYNAMIC(CPropDialogTemplateEx, CPropDialogTemplate)

CPropDialogTemplateEx::CPropDialogTemplateEx(UINT templateId, CWnd* parent)
    : CPropDialogTemplate(templateId, parent) {}

void CPropDialogTemplateEx::SetAppConfiguration(Kvn::iAppConfiguration*) {}

void CPropDialogTemplateEx::SetProjectConfiguration(CProjectConfiguration*) {}

}  // namespace kvsettings
