/* Exception masks and protected blocks.
 *
 * A raise jumps (longjmp) to the innermost protected block whose mask shares
 * a bit with the raised mask; frames passed on the way are popped. A raise
 * that no block catches delivers the error and ends the program.
 *
 * Protected block:
 *
 *     zlExcBlock block;
 *     ZL_TRY(block, ZL_EXC_ALL) {
 *         ...body: never leave it by return, goto or break...
 *     } ZL_CATCH(block) {
 *         ...handler: zlExcCurrentError() is the caught chain;
 *            a clean-up handler ends with zlExcReraise()...
 *     } ZL_END_TRY(block);
 *
 * Locals changed in the body and read in the handler must be volatile.
 * From C++, no object with a non-trivial destructor may live in any frame
 * between the block and the raise. */
#ifndef ZLLIB_ZLEXC_H
#define ZLLIB_ZLEXC_H

#include <setjmp.h>
#include <stdint.h>

#include "zllib/zlbase.h"
#include "zllib/zlerr.h"

ZL_BEGIN_DECLS

#define ZL_EXC_PRECONDITION 0x1u
#define ZL_EXC_POSTCONDITION 0x2u
#define ZL_EXC_BUS_ERROR 0x40u
#define ZL_EXC_SEGV 0x80u
#define ZL_EXC_FPE 0x100u
#define ZL_EXC_USER(k) (0x10000u << ((k) - 1)) /* k = 1..8 */
#define ZL_EXC_ALL 0xFFFFFFFFu

typedef struct zlExcFrame {
    uint32_t mask;
    jmp_buf jump;
    struct zlExcFrame *previous;
} zlExcFrame;

/* What a protected block keeps: its frame and the state found at entry. */
typedef struct zlExcBlock {
    zlExcFrame frame;
    zlExcFrame *savedInnermost;
    errorObject *savedError;
    int caught;
} zlExcBlock;

#define ZL_TRY(block, mask)                  \
    zlExcEnter(&(block), (mask));            \
    if (setjmp((block).frame.jump) == 0) {
#define ZL_CATCH(block)                      \
    zlExcLeave(&(block));                    \
    } else {                                 \
        zlExcCatch(&(block));
#define ZL_END_TRY(block)                    \
        zlExcEndCatch(&(block));             \
    }

void zlExcEnter(zlExcBlock *block, uint32_t mask);
void zlExcLeave(zlExcBlock *block);
void zlExcCatch(zlExcBlock *block);
void zlExcEndCatch(zlExcBlock *block);

/* Runs body(arg) inside a protected block of the mask. Returns 1 when the
 * body completed, 0 when a raise was caught; then *caught (when not NULL)
 * receives the caught chain with a reference of its own. */
int zlExcProtect(uint32_t mask, void (*body)(void *arg), void *arg, errorObject **caught);

ZL_NORETURN void zlRaise(uint32_t mask, errorObject *error);
ZL_NORETURN void zlRaiseMsg(uint32_t mask, const char *location, zlMsgFile *catalogue,
                            int number, ...);
ZL_NORETURN void zlRaiseText(uint32_t mask, const char *catalogue, int severity,
                             const char *text);
ZL_NORETURN void zlRaisePre(const char *routine, zlMsgFile *catalogue, int number, ...);
ZL_NORETURN void zlRaisePost(const char *location, zlMsgFile *catalogue, int number, ...);
/* Raises the current error again under the raised mask. */
ZL_NORETURN void zlExcReraise(void);
int zlRequire(int failed, const char *unused, zlMsgFile *catalogue, int number, ...);

/* The error most recently raised and not yet released, and its mask. */
errorObject *zlExcCurrentError(void);
uint32_t zlExcRaisedMask(void);
/* Hands the current error to the caller (who takes its reference) and
 * leaves none current. */
errorObject *zlExcDetachCurrent(void);

const char *zlExcName(uint32_t mask);

/* Does nothing and returns 1; passed where an optional callback is absent. */
int zlNullCallback(void);
#define ZL_NULL_CALLBACK(type) ((type)ZL_ANY_FN(zlNullCallback))
#define ZL_IS_NULL_CALLBACK(fn) (ZL_ANY_FN(fn) == ZL_ANY_FN(zlNullCallback))

ZL_END_DECLS

#endif
