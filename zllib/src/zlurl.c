/* URL-aware file access: the scheme table, the handler libraries and the
 * dispatch of every stream operation by the tag at a stream's start. */
#include "zllib/zlurl.h"

#include <string.h>

#include "zllib/zlexc.h"
#include "zllib/zlfile.h"
#include "zllib/zlpath.h"
#include "zllib/zlstring.h"
#include "zlhost.h"

/* Each row is filled from the table in zlUrlInitSchemes, with its own copies of the prefix and
   library strings; module stays NULL, as static storage starts zeroed, until zlUrlLoadHandler
   loads the library. */
static zlUrlHandler schemes[ZL_URL_SCHEMES];
/* Set once zlUrlInitSchemes has run, so fillSchemes fills the table on first use by
   zlUrlSchemeOfPath without any explicit init call. */
static int schemesFilled;

void zlUrlInitSchemes(void)
{
    static const struct {
        const char *prefix;
        const char *library;
        uint32_t tag;
    } rows[ZL_URL_SCHEMES] = {
        {"http:", "zrhttp.dll", 0xE4E41644u},
        {"ftp:", "zrftp.dll", 0xE4E41645u},
    };
    for (int i = 0; i < ZL_URL_SCHEMES; ++i) {
        schemes[i].prefix = zlStrDup(rows[i].prefix);
        schemes[i].library = zlStrDup(rows[i].library);
        /* The tag is matched against the first four bytes of a FILE by handlerOfStream, so a
           handler's streams must begin with this value to be routed back to it. */
        schemes[i].tag = rows[i].tag;
    }
    schemesFilled = 1;
}

static void fillSchemes(void)
{
    if (!schemesFilled)
        zlUrlInitSchemes();
}

/* Two modes: with a prefix, an exact strcmp on the whole prefix such as "http:"; with a NULL
   prefix, a match on the tag, skipping rows whose tag is 0. Before zlUrlInitSchemes every tag is
   0, so a tag lookup then finds nothing and gives -1. */
int zlUrlSchemeIndex(const char *prefix, uint32_t tag)
{
    for (int i = 0; i < ZL_URL_SCHEMES; ++i) {
        if (prefix != NULL ? schemes[i].prefix != NULL && strcmp(schemes[i].prefix, prefix) == 0
                           : schemes[i].tag != 0 && schemes[i].tag == tag)
            return i;
    }
    return -1;
}

int zlUrlSchemeOfPath(const char *path)
{
    fillSchemes();
    if (path == NULL)
        return -1;
    if (path[0] == '"')
        ++path;
    for (int i = 0; i < ZL_URL_SCHEMES; ++i)
        if (strncmp(path, schemes[i].prefix, strlen(schemes[i].prefix)) == 0)
            return i;
    return -1;
}

int zlIsUrl(const char *path)
{
    return zlUrlSchemeOfPath(path) >= 0;
}

/* ---- handler libraries ---- */

static void loadLibrary(void *arg)
{
    zlUrlHandler *handler = arg;
    /* Runs under zlExcProtect in zlUrlLoadHandler, so a raise from zsDlcLoad becomes a zero return
       there. */
    handler->module = zsDlcLoad(handler->library);
}

/* Stores the symbol, cast to the field's own pointer type, and yields whether it was found. */
#define LOOK_UP(handler, field, name) \
    ((handler)->field = (__typeof__((handler)->field))zsDlcSym((handler)->module, name)) != NULL

/* The scheme must be a valid index, as it is not range-checked. Returns 1 only when the library
   and every entry point were found. On any failure module is left NULL, so handlerOfPath tries the
   load again on the next call. */
int zlUrlLoadHandler(int scheme)
{
    zlUrlHandler *handler = &schemes[scheme];
    errorObject *notLoaded = NULL;
    if (!zlExcProtect(ZL_EXC_ALL, loadLibrary, handler, &notLoaded)) {
        zlErrRelease(notLoaded);
        handler->module = NULL;
        return 0;
    }
    /* All eleven are looked up, in this order, even after one is missing. */
    int found = LOOK_UP(handler, fopen, "URL_Fopen");
    found &= LOOK_UP(handler, fclose, "URL_Fclose");
    found &= LOOK_UP(handler, fread, "URL_Fread");
    found &= LOOK_UP(handler, fseek, "URL_Fseek");
    found &= LOOK_UP(handler, fgets, "URL_Fgets");
    found &= LOOK_UP(handler, fgetc, "URL_Fgetc");
    found &= LOOK_UP(handler, ungetc, "URL_Ungetc");
    found &= LOOK_UP(handler, ftell, "URL_Ftell");
    found &= LOOK_UP(handler, info, "URL_Info");
    found &= LOOK_UP(handler, infoURL, "URL_InfoURL");
    found &= LOOK_UP(handler, loop2, "URL_Loop2");
    if (!found) {
        /* Module is cleared before the unload, so the handler never holds a module that has been
           unloaded. */
        zsDlc *module = handler->module;
        handler->module = NULL;
        zsDlcUnload(module);
        return 0;
    }
    return 1;
}

/* Gives 0 both when scheme 0 is unloaded and when every scheme is loaded. */
int zlUrlFirstUnloaded(void)
{
    for (int i = 0; i < ZL_URL_SCHEMES; ++i)
        if (schemes[i].module == NULL)
            return i;
    return 0;
}

/* Works in place and returns the terminating NUL, not the start: "a\\b" becomes "a/b" and the
   result points at path + 3. */
char *zlPathToSlashes(char *path)
{
    for (; *path != '\0'; ++path)
        if (*path == '\\')
            *path = '/';
    return path;
}

/* The handler of a URL path, loaded on demand; NULL for a local path or a
 * handler that is not there. *isUrl tells the two apart. */
static zlUrlHandler *handlerOfPath(const char *path, int *isUrl)
{
    int scheme = zlUrlSchemeOfPath(path);
    *isUrl = scheme >= 0;
    if (scheme < 0)
        return NULL;
    /* A library that is not there is looked for again on every call, because a failed load leaves
       module NULL. */
    if (schemes[scheme].module == NULL && !zlUrlLoadHandler(scheme))
        return NULL;
    return &schemes[scheme];
}

/* The path as handlers take it: a copy with '/' separators (the caller's
 * text may be a constant). Free with zlStrFree. */
static zlString handlerPath(const char *path)
{
    zlString copy = zlStrDup(path);
    zlPathToSlashes(copy);
    return copy;
}

/* A local path goes to zlHostFopen unchanged, backslashes included. A URL whose handler cannot be
   loaded gives NULL. */
FILE *zlUrlFopen(const char *path, const char *mode)
{
    int isUrl;
    zlUrlHandler *handler = handlerOfPath(path, &isUrl);
    if (!isUrl)
        return zlHostFopen(path, mode);
    if (handler == NULL)
        return NULL;
    zlString slashed = handlerPath(path);
    /* The zlUrl stream calls route this stream by its first four bytes, so they reach the handler
       only if it put its scheme tag there. */
    FILE *stream = handler->fopen(slashed, mode);
    zlStrFree(slashed);
    return stream;
}

int zlUrlInfo(const char *path, time_t *mtime, long *size, int *kind)
{
    int isUrl;
    zlUrlHandler *handler = handlerOfPath(path, &isUrl);
    if (!isUrl)
        return zlFileInfo(path, mtime, size, kind);
    if (handler == NULL)
        return ZL_PATH_NOT_FOUND;
    zlString slashed = handlerPath(path);
    int result = handler->info(slashed, mtime, size, kind);
    zlStrFree(slashed);
    return result;
}

/* There is no local fallback here: a local path yields a NULL handler and so ZL_PATH_NOT_FOUND. */
int zlUrlInfoURL(const char *path, intptr_t a, intptr_t b, intptr_t c)
{
    int isUrl;
    zlUrlHandler *handler = handlerOfPath(path, &isUrl);
    if (handler == NULL)
        return ZL_PATH_NOT_FOUND;
    zlString slashed = handlerPath(path);
    int result = handler->infoURL(slashed, a, b, c);
    zlStrFree(slashed);
    return result;
}

/* zlFileLoop forwards URL patterns here, and this hands local ones back. Both decide by the same
   scheme test, so neither sends a pattern back to the other. */
int zlUrlLoop2(const char *pattern, int kind, zlFileLoopFn callback, void *arg)
{
    int isUrl;
    zlUrlHandler *handler = handlerOfPath(pattern, &isUrl);
    if (!isUrl)
        return zlFileLoop(pattern, kind, callback, arg);
    if (handler == NULL)
        return ZL_PATH_NOT_FOUND;
    zlString slashed = handlerPath(pattern);
    int result = handler->loop2(slashed, kind, callback, arg);
    zlStrFree(slashed);
    return result;
}

/* ---- streams ---- */

/* The handler that made the stream, NULL for a runtime stream. The
 * runtime's FILE starts with its flags word, whose upper half is always
 * 0xFBAD, so it never reads as a tag. */
static const zlUrlHandler *handlerOfStream(FILE *stream)
{
    uint32_t tag;
    if (stream == NULL)
        return NULL;
    /* memcpy reads the word without assuming anything about the stream's alignment. */
    memcpy(&tag, stream, sizeof tag);
    int scheme = zlUrlSchemeIndex(NULL, tag);
    return scheme < 0 ? NULL : &schemes[scheme];
}

int zlUrlFclose(FILE *stream)
{
    const zlUrlHandler *handler = handlerOfStream(stream);
    return handler != NULL ? handler->fclose(stream) : fclose(stream);
}

size_t zlUrlFread(void *buffer, size_t size, size_t count, FILE *stream)
{
    const zlUrlHandler *handler = handlerOfStream(stream);
    return handler != NULL ? handler->fread(buffer, size, count, stream) : fread(buffer, size, count, stream);
}

int zlUrlFseek(FILE *stream, long offset, int whence)
{
    const zlUrlHandler *handler = handlerOfStream(stream);
    return handler != NULL ? handler->fseek(stream, offset, whence) : fseek(stream, offset, whence);
}

char *zlUrlFgets(char *buffer, int n, FILE *stream)
{
    const zlUrlHandler *handler = handlerOfStream(stream);
    return handler != NULL ? handler->fgets(buffer, n, stream) : fgets(buffer, n, stream);
}

/* A handler stream always reports 0, since handlers have no error entry point. */
int zlUrlFerror(FILE *stream)
{
    return handlerOfStream(stream) == NULL && ferror(stream);
}

int zlUrlFgetc(FILE *stream)
{
    const zlUrlHandler *handler = handlerOfStream(stream);
    return handler != NULL ? handler->fgetc(stream) : fgetc(stream);
}

int zlUrlUngetc(int c, FILE *stream)
{
    const zlUrlHandler *handler = handlerOfStream(stream);
    return handler != NULL ? handler->ungetc(c, stream) : ungetc(c, stream);
}

long zlUrlFtell(FILE *stream)
{
    const zlUrlHandler *handler = handlerOfStream(stream);
    return handler != NULL ? handler->ftell(stream) : ftell(stream);
}
