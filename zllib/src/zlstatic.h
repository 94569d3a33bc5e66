/* Growing static buffers: process-wide result buffers tagged
 * "zlStaticBuffer", freed by the exit sequence. */
#ifndef ZLLIB_SRC_ZLSTATIC_H
#define ZLLIB_SRC_ZLSTATIC_H

#include <stddef.h>

typedef struct zlStaticBuf {
    char *text;
    size_t size;
} zlStaticBuf;

/* Grows the buffer to at least size bytes (contents kept) and returns its
 * text. */
char *zlStaticBufReserve(zlStaticBuf *buffer, size_t size);

#endif
