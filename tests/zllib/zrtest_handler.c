/* A URL handler library for the tests: "http://host/a/b" (or "ftp:...")
 * reads the file a/b under the directory that ZRTEST_ROOT names. Built
 * once per scheme; ZR_TAG is the scheme's stream tag, and the ftp build
 * leaves out URL_Loop2. */
#define _GNU_SOURCE
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#define EXPORT __attribute__((visibility("default")))

typedef struct Stream {
    uint32_t tag;
    FILE *file;
} Stream;

static char lastPath[PATH_MAX];

/* The last path any entry point received. */
EXPORT const char *zrTestLastPath(void)
{
    return lastPath;
}

/* The local file of a URL: the root, then the URL after the scheme and
 * host. */
static const char *localFile(const char *url, char *out)
{
    snprintf(lastPath, sizeof lastPath, "%s", url);
    const char *at = strstr(url, "//");
    at = at == NULL ? url : strchr(at + 2, '/');
    snprintf(out, PATH_MAX, "%s%s", getenv("ZRTEST_ROOT") ? getenv("ZRTEST_ROOT") : "", at ? at : "/");
    return out;
}

EXPORT FILE *URL_Fopen(const char *path, const char *mode)
{
    char file[PATH_MAX];
    FILE *local = fopen(localFile(path, file), mode);
    if (local == NULL)
        return NULL;
    Stream *stream = malloc(sizeof *stream);
    stream->tag = ZR_TAG;
    stream->file = local;
    return (FILE *)stream;
}

static FILE *fileOf(FILE *stream)
{
    return ((Stream *)stream)->file;
}

EXPORT int URL_Fclose(FILE *stream)
{
    int result = fclose(fileOf(stream));
    free(stream);
    return result;
}

EXPORT size_t URL_Fread(void *buffer, size_t size, size_t count, FILE *stream)
{
    return fread(buffer, size, count, fileOf(stream));
}

EXPORT int URL_Fseek(FILE *stream, long offset, int whence)
{
    return fseek(fileOf(stream), offset, whence);
}

EXPORT char *URL_Fgets(char *buffer, int n, FILE *stream)
{
    return fgets(buffer, n, fileOf(stream));
}

EXPORT int URL_Fgetc(FILE *stream)
{
    return fgetc(fileOf(stream));
}

EXPORT int URL_Ungetc(int c, FILE *stream)
{
    return ungetc(c, fileOf(stream));
}

EXPORT long URL_Ftell(FILE *stream)
{
    return ftell(fileOf(stream));
}

EXPORT int URL_Info(const char *path, time_t *mtime, long *size, int *kind)
{
    char file[PATH_MAX];
    struct stat status;
    if (stat(localFile(path, file), &status) != 0)
        return 4;
    if (mtime != NULL)
        *mtime = status.st_mtime;
    if (size != NULL)
        *size = (long)status.st_size;
    if (kind != NULL)
        *kind = S_ISDIR(status.st_mode) ? 2 : 3;
    return 0;
}

/* Answers with the sum of the further arguments, to show they pass
 * unchanged. */
EXPORT int URL_InfoURL(const char *path, intptr_t a, intptr_t b, intptr_t c)
{
    char file[PATH_MAX];
    localFile(path, file);
    return (int)(a + b + c);
}

#ifndef ZR_WITHOUT_LOOP2
/* Hands the pattern itself to the callback when its file exists. */
EXPORT int URL_Loop2(const char *pattern, int kind, int (*callback)(const char *, void *), void *arg)
{
    (void)kind;
    if (URL_Info(pattern, NULL, NULL, NULL) != 0)
        return 4;
    if (callback != NULL)
        callback(pattern, arg);
    return 0;
}
#endif
