/* The library loader over the platform's library loading. */
#include "zllib/zldlc.h"

#include <errno.h>
#include <stddef.h>

#include "zllib/zlexc.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsg.h"
#include "zllib/zlpath.h"
#include "zllib/zlsprintf.h"
#include "zlhost.h"

enum { MSG_UNLOADED = 1002, MSG_BAD_PATH = 1003, MSG_NOT_FREED = 1004, MSG_NOT_LOADED = 1005,
       MSG_NO_SYMBOL = 1007 };

static const char TAG[] = "zsDlc shared object";

/* The errno value is read before anything else runs, so the code reported is the one left by the
   failing call rather than one set while the record is being built; it is passed as the text
   "(error code = N)" after the name. */
errorObject *zsDlcErrorWithCode(const char *name, int number)
{
    int code = errno;
    return zlErrBuild(NULL, zlMsgZslib(), number, name, zlSprintfStatic("(error code = %d)", code));
}

static void checkLoaded(zsDlc *handle)
{
    /* zsDlcSym, zsDlcUnload, zsDlcAddRef and zsDlcName call this first, so a handle used after
       unloading raises instead of reaching a freed module; zsDlcRelease does not check. */
    if (handle->flags & ZS_DLC_UNLOADED)
        zlRaisePost(NULL, zlMsgZslib(), MSG_UNLOADED, handle->name);
}

zsDlc *zsDlcLoad(const char *path)
{
    char device[ZL_PATH_SIZE];
    char directory[ZL_PATH_SIZE];
    char name[ZL_PATH_SIZE];
    char composed[ZL_PATH_SIZE];
    /* The extension slot of the split is not requested, so whatever extension the caller gave is
       dropped and the rebuilt name always gets "DLL". */
    if (zlPathSplit(path, device, directory, name, NULL) != ZL_PATH_OK ||
        zlPathMake(composed, device, directory, name, "DLL") != ZL_PATH_OK)
        zlRaisePost(NULL, zlMsgZslib(), MSG_BAD_PATH, path);
    void *module = zlHostLoadLibrary(composed);
    if (module == NULL)
        zlRaise(ZL_EXC_POSTCONDITION, zsDlcErrorWithCode(composed, MSG_NOT_LOADED));
    /* The handle starts with one reference, owned by the caller, and keeps its own copy of the
       composed name because composed is a stack buffer. */
    zsDlc *handle = zlMemAllocSized(sizeof *handle, TAG);
    handle->module = module;
    handle->name = zlStrDup(composed);
    handle->refcount = 1;
    handle->flags = 0;
    return handle;
}

zlAnyFn zsDlcSym(zsDlc *handle, const char *symbol)
{
    checkLoaded(handle);
    return zlHostLibrarySymbol(handle->module, symbol);
}

/* Unlike zsDlcSym, which returns NULL for a missing symbol, this raises with the symbol and
   library names, so its result can be called without a check. */
zsDlcEntry zsDlcEntryPoint(zsDlc *handle, const char *symbol)
{
    zlAnyFn entry = zsDlcSym(handle, symbol);
    if (entry == NULL)
        zlRaisePost(NULL, zlMsgZslib(), MSG_NO_SYMBOL, symbol, handle->name);
    return (zsDlcEntry)entry;
}

/* Returned by zsDlcInitPoint when the library exports no "init", so callers can always call the
   entry point and get 0. */
static int noInit(zsDlc *handle, const char *symbol, ...)
{
    (void)handle;
    (void)symbol;
    return 0;
}

zsDlcEntry zsDlcInitPoint(zsDlc *handle)
{
    zlAnyFn entry = zsDlcSym(handle, "init");
    return entry == NULL ? noInit : (zsDlcEntry)entry;
}

void zsDlcUnload(zsDlc *handle)
{
    checkLoaded(handle);
    errorObject *volatile kept = NULL;
    volatile uint32_t keptMask = 0;
    zlExcBlock block;
    /* fini runs inside a try block so that an exception from it cannot skip the flagging and
       freeing below; its error is retained and raised only after cleanup. */
    ZL_TRY(block, ZL_EXC_ALL) {
        void (*fini)(void) = (void (*)(void))zsDlcSym(handle, "fini");
        if (fini != NULL)
            fini();
    } ZL_CATCH(block) {
        keptMask = zlExcRaisedMask();
        kept = zlErrRetain(zlExcCurrentError());
    } ZL_END_TRY(block);

    /* The flag is set before the module is freed, so any holder of an extra reference gets
       MSG_UNLOADED from checkLoaded instead of using a dead module. */
    handle->flags |= ZS_DLC_UNLOADED;
    errorObject *notFreed = NULL;
    if (zlHostFreeLibrary(handle->module) != 0)
        notFreed = zsDlcErrorWithCode(handle->name, MSG_NOT_FREED);
    /* This drops only the reference made by zsDlcLoad; if zsDlcAddRef was called, the struct
       survives, flagged as unloaded, until the last zsDlcRelease. */
    zsDlcRelease(handle);
    /* A failure to free the library takes precedence: the retained error from fini is released and
       only the free failure is raised. */
    if (notFreed != NULL) {
        zlErrRelease(kept);
        zlRaise(ZL_EXC_POSTCONDITION, notFreed);
    }
    if (kept != NULL)
        zlRaise(keptMask, kept);
}

void zsDlcAddRef(zsDlc *handle)
{
    checkLoaded(handle);
    ++handle->refcount;
}

void zsDlcRelease(zsDlc *handle)
{
    if (--handle->refcount > 0)
        return;
    zlStrFree(handle->name);
    zlMemFreeSized(handle, sizeof *handle);
}

const char *zsDlcName(zsDlc *handle)
{
    checkLoaded(handle);
    return handle->name;
}

int zsDlcAvailable(void)
{
    return 1;
}
