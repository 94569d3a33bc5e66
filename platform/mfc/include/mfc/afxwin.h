#pragma once
// Everything of the class-library stand-in in one include.
#include <mfc/afxstring.h>
#include <mfc/app.h>
#include <mfc/cmdtarget.h>
#include <mfc/colordialog.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <mfc/filedialog.h>
#include <mfc/filefind.h>
#include <mfc/fontdialog.h>
#include <mfc/gdi.h>
#include <mfc/menu.h>
#include <mfc/object.h>
#include <mfc/wnd.h>
#include <win32/windows.h>
