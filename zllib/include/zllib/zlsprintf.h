/* Formatted output into the library's static result buffer. */
#ifndef ZLLIB_ZLSPRINTF_H
#define ZLLIB_ZLSPRINTF_H

#include <stdarg.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

/* Valid until the next static call; the previous result may be an argument. */
const char *zlVsprintfStatic(const char *format, va_list args);
const char *zlSprintfStatic(const char *format, ...) ZL_PRINTF(1, 2);

ZL_END_DECLS

#endif
