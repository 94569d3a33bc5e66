/* Severity conversions and error-chain texts. */
#ifndef ZLLIB_ZLERRFMT_H
#define ZLLIB_ZLERRFMT_H

#include "zllib/zlbase.h"
#include "zllib/zlerr.h"

ZL_BEGIN_DECLS

int zlErrSeverityFromLetter(int letter);
const char *zlErrSeverityName(int severity);
/* The chain in the standard-error style, valid until the next join. */
const char *zlErrFormat(const errorObject *chain);

ZL_END_DECLS

#endif
