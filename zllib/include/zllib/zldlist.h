/* Linked lists (the operations the lower modules use). */
#ifndef ZLLIB_ZLDLIST_H
#define ZLLIB_ZLDLIST_H

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

/* Gives the released list cells and headers back to the allocator. */
void zlDlistPurge(void);

ZL_END_DECLS

#endif
