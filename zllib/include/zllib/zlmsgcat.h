/* The binary message catalogue ("zmb"): a portable binary file (zldufsb.h)
 * whose positions count from the first byte after its two-byte header.
 *
 * Offset 0: fifteen signed 32-bit header words (ZL_MSGCAT_* below). From
 * offset 60: one record per message in source order. A message above 0 is
 * its text with the terminating NUL, then its argument table: a signed
 * 16-bit count k and k unsigned 16-bit class words (zlfmt.h classes). The
 * version (0), library name (-1) and version text (-2) are a signed 16-bit
 * length (text length + 1) and the text with its NUL; the header word
 * points at the length. Last, at the offset in ZL_MSGCAT_INDEX: a signed
 * 32-bit count and count entries {number, text offset, text length + 1},
 * sorted by number. */
#ifndef ZLLIB_ZLMSGCAT_H
#define ZLLIB_ZLMSGCAT_H

#include <stdint.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

#define ZL_MSGCAT_MAGIC 0x10203
#define ZL_MSGCAT_EXTENSION "zmb"
#define ZL_MSGCAT_MAX_COUNT 200000

enum zlMsgCatHeaderWord {
    ZL_MSGCAT_WORD_MAGIC = 0,
    ZL_MSGCAT_WORD_MAJOR = 1,
    ZL_MSGCAT_WORD_MINOR = 2,
    ZL_MSGCAT_WORD_PATCH = 3,
    ZL_MSGCAT_WORD_INDEX = 4,
    ZL_MSGCAT_WORD_VERSION = 5,
    ZL_MSGCAT_WORD_LIBRARY = 6,
    ZL_MSGCAT_WORD_VERSION_TEXT = 7,
    ZL_MSGCAT_HEADER_WORDS = 15
};

/* Message numbers of the identity records. */
enum { ZL_MSGCAT_VERSION = 0, ZL_MSGCAT_LIBRARY = -1, ZL_MSGCAT_VERSION_TEXT = -2 };

typedef struct zlMsgIndexEntry {
    int32_t number;
    int32_t offset;
    int32_t length; /* text length + 1 */
} zlMsgIndexEntry;

ZL_END_DECLS

#endif
