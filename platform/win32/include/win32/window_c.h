/* C callers' door to the platform's message boxes, top-level window lookup
 * and WM_COPYDATA, and to the console stand-in. */
#ifndef WIN32_WINDOW_C_H
#define WIN32_WINDOW_C_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* MessageBoxA with no owner: the button chosen. */
int kvMessageBox(const char *text, const char *caption, unsigned flags);
/* FindWindowA: NULL when no top-level window fits. */
void *kvFindWindow(const char *className, const char *title);
/* Sends WM_COPYDATA (wParam 0) with the number and the bytes; the window's
 * answer. */
long kvSendCopyData(void *window, size_t data, const void *bytes, size_t size);

/* The console stand-in: whether the process has a console (at start, when
 * its standard error is open), settable for tests. A console allocated on
 * demand writes to the standard output. */
int kvHasConsole(void);
void kvSetHasConsole(int present);
int kvAllocConsole(void);
long kvWriteConsole(const char *text, size_t size);

#ifdef __cplusplus
}
#endif

#endif
