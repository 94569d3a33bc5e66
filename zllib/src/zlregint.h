/* Shared by the regular-expression compiler, matcher and substitution. */
#ifndef ZLLIB_ZLREGINT_H
#define ZLLIB_ZLREGINT_H

#include "zllib/zlbase.h"

/* Raises the text under mask 2, catalogue "zlRegexp", severity Error. */
ZL_NORETURN void zlRegexpRaise(const char *text);

#endif
