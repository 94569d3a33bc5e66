/* Raising errors to protected blocks. */
#include "zllib/zlexc.h"

#include <stdarg.h>
#include <stddef.h>

#include "zllib/zlerrdlv.h"
#include "zllib/zlmsg.h"
#include "zllib/zlsprintf.h"

/* Process-wide, unlocked: raising is single-threaded by design. */
static zlExcFrame *innermost;
/* The error most recently raised, not yet released or detached; raisedMask is the mask it was
   raised with. */
static errorObject *current;
static uint32_t raisedMask;

/* Saves the frame stack and the current error, then pushes the block's frame; the frame is popped
   again by zlExcLeave or zlExcEndCatch. */
void zlExcEnter(zlExcBlock *block, uint32_t mask)
{
    block->savedInnermost = innermost;
    block->savedError = current;
    block->caught = 0;
    block->frame.mask = mask;
    block->frame.previous = innermost;
    innermost = &block->frame;
}

void zlExcLeave(zlExcBlock *block)
{
    innermost = block->savedInnermost;
}

void zlExcCatch(zlExcBlock *block)
{
    block->caught = 1;
}

void zlExcEndCatch(zlExcBlock *block)
{
    /* When the error current at entry is current again, nothing was raised
     * since entry that is still pending; unwinding would release it. */
    if (current != NULL && current != block->savedError)
        zlErrUnwindTo(&current, block->savedError);
    /* The block's frame is dropped whether or not zlRaise already popped it while unwinding. */
    raisedMask = 0;
    innermost = block->savedInnermost;
}

/* Returns 1 when body completes, and 0 when a matching error was raised, storing a retained
   reference to that error in *caught when caught is given. */
int zlExcProtect(uint32_t mask, void (*body)(void *arg), void *arg, errorObject **caught)
{
    zlExcBlock block;
    /* volatile because it is changed after the jump point and read after longjmp returns there. */
    volatile int completed = 1;
    ZL_TRY(block, mask) {
        body(arg);
    } ZL_CATCH(block) {
        completed = 0;
        if (caught != NULL)
            *caught = zlErrRetain(current);
    } ZL_END_TRY(block);
    return completed;
}

void zlRaise(uint32_t mask, errorObject *error)
{
    errorObject *earlier = current;
    /* A null error re-raises the current one, or a new zllib error without text when nothing is
       current. */
    if (error == NULL)
        error = earlier != NULL ? earlier : zlErrNewText("zllib", ZL_SEV_ERROR, NULL);
    current = error;
    raisedMask = mask;
    /* The earlier, unreleased errors follow the new one; an earlier error
     * the caller already linked into the new chain must not form a cycle. */
    if (earlier != NULL && !zlErrContains(error, earlier))
        zlErrAppend(error, earlier);

    /* Frames are popped as they are visited, so frames whose mask shares no bit with the raised
       one are discarded on the way to the first that does. */
    while (innermost != NULL) {
        zlExcFrame *frame = innermost;
        innermost = frame->previous;
        if (frame->mask & mask)
            longjmp(frame->jump, 1);
    }
    /* With no matching frame the error is delivered and the process ends through zlFatal, even
       when its severity is below fatal. */
    zlFatalHookOnce();
    zlErrDeliver(0, current);
    zlFatal();
}

static ZL_NORETURN void raiseBuiltVa(uint32_t mask, const char *location, zlMsgFile *catalogue,
                                     int number, va_list args)
{
    zlRaise(mask, zlErrBuildVa(location, catalogue, number, args));
}

void zlRaiseMsg(uint32_t mask, const char *location, zlMsgFile *catalogue, int number, ...)
{
    va_list args;
    va_start(args, number);
    raiseBuiltVa(mask, location, catalogue, number, args);
}

void zlRaiseText(uint32_t mask, const char *catalogue, int severity, const char *text)
{
    zlRaise(mask, zlErrNew(NULL, catalogue, 0, severity, 0, text));
}

void zlRaisePre(const char *routine, zlMsgFile *catalogue, int number, ...)
{
    va_list args;
    va_start(args, number);
    /* The location is built from the routine's name. */
    raiseBuiltVa(ZL_EXC_PRECONDITION, zlMsgLocRoutine(routine), catalogue, number,
                 args);
}

void zlRaisePost(const char *location, zlMsgFile *catalogue, int number, ...)
{
    va_list args;
    va_start(args, number);
    raiseBuiltVa(ZL_EXC_POSTCONDITION, location, catalogue, number, args);
}

void zlExcReraise(void)
{
    zlRaise(raisedMask, current);
}

/* Returns 0 when failed is 0; otherwise it raises a precondition, with library message 1155
   instead of the given number when no catalogue is passed. */
int zlRequire(int failed, const char *unused, zlMsgFile *catalogue, int number, ...)
{
    (void)unused;
    if (!failed)
        return 0;
    if (catalogue == NULL)
        zlRaise(ZL_EXC_PRECONDITION, zlErrBuild(NULL, zlMsgZllib(), 1155));
    va_list args;
    va_start(args, number);
    raiseBuiltVa(ZL_EXC_PRECONDITION, NULL, catalogue, number, args);
}

errorObject *zlExcCurrentError(void)
{
    return current;
}

uint32_t zlExcRaisedMask(void)
{
    return raisedMask;
}

/* The caller takes the current error, and neither it nor a raised mask remains afterwards. */
errorObject *zlExcDetachCurrent(void)
{
    errorObject *error = current;
    current = NULL;
    raisedMask = 0;
    return error;
}

const char *zlExcName(uint32_t mask)
{
    switch (mask) {
    case ZL_EXC_PRECONDITION:
        return "subroutine pre-condition not met";
    case ZL_EXC_POSTCONDITION:
        return "subroutine failed to fulfill contract";
    case ZL_EXC_BUS_ERROR:
        return "bus error";
    case ZL_EXC_SEGV:
        return "segmentation violation";
    case ZL_EXC_FPE:
        return "floating point exception";
    default:
        break;
    }
    static const char *const userNames[] = {
        "user-defined exception 1", "user-defined exception 2", "user-defined exception 3",
        "user-defined exception 4", "user-defined exception 5", "user-defined exception 6",
        "user-defined exception 7", "user-defined exception 8",
    };
    /* Only a mask equal to one user bit is named, so a mask combining several bits is reported as
       unknown. */
    for (int k = 1; k <= 8; ++k)
        if (mask == ZL_EXC_USER(k))
            return userNames[k - 1];
    /* Masks are 32-bit words; they print as the signed value they always had. */
    return zlSprintfStatic("unknown exception type %ld", (long)(int32_t)mask);
}

/* Always returns 1; it is the default fatal hook. */
int zlNullCallback(void)
{
    return 1;
}
