/* Hash functions of the library's tables. */
#ifndef ZLLIB_ZLHASH_H
#define ZLLIB_ZLHASH_H

#include <stdint.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

uint32_t zlSymStHash(const char *text);

ZL_END_DECLS

#endif
