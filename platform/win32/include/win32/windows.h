#pragma once
// Everything of the headless Win32 layer in one include.
#include <win32/commctrl.h>
#include <win32/commdlg.h>
#include <win32/environment.h>
#include <win32/gdi.h>
#include <win32/icons.h>
#include <win32/locale.h>
#include <win32/messages.h>
#include <win32/module.h>
#include <win32/paths.h>
#include <win32/profile.h>
#include <win32/resources.h>
#include <win32/styles.h>
#include <win32/sysmetrics.h>
#include <win32/types.h>
#include <win32/uidriver.h>
#include <win32/window.h>
