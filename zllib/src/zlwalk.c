/* Wildcard walks: which files or directories match a path whose last
 * component may hold '*' and '?'. */
#include "zllib/zlwalk.h"

#include <string.h>

#include "zllib/zlfile.h"
#include "zllib/zlpath.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"
#include "zllib/zlurl.h"

/* An empty text never ends with anything. */
static int endsWith(const char *text, char c)
{
    size_t length = strlen(text);
    return length > 0 && text[length - 1] == c;
}

/* Any kind other than ZL_KIND_DIR or ZL_KIND_FILE accepts both files and directories. */
static int acceptsKind(int kind, int isDirectory)
{
    if (kind == ZL_KIND_DIR)
        return isDirectory;
    if (kind == ZL_KIND_FILE)
        return !isDirectory;
    return 1;
}

/* The pattern with its device and directory made canonical. */
static int fullPattern(const char *pattern, char *full, char *name, char *extension)
{
    char device[2];
    char directory[ZL_PATH_SIZE];
    char located[ZL_PATH_SIZE];
    /* Only the device and directory pass through zlPathCanonical. The name and extension are put
       back untouched at the end, so '*' and '?' never reach it. */
    int code = zlPathSplit(pattern, device, directory, name, extension);
    if (code == ZL_PATH_OK)
        code = zlPathMake(located, device, directory, NULL, NULL);
    if (code == ZL_PATH_OK)
        code = zlPathCanonical(located, located);
    if (code != ZL_PATH_OK)
        return code;
    /* The trailing separator makes the second split read all of located as the directory rather
       than taking its last component as a name. */
    if (!endsWith(located, '\\') && (code = zlPathAppendDir(located, "\\")) != ZL_PATH_OK)
        return code;
    code = zlPathSplit(located, device, directory, NULL, NULL);
    return code != ZL_PATH_OK ? code : zlPathMake(full, device, directory, name, extension);
}

int zlFileLoop(const char *pattern, int kind, zlFileLoopFn callback, void *arg)
{
    if (pattern != NULL && zlIsUrl(pattern))
        return zlUrlLoop2(pattern, kind, callback, arg);
    char full[ZL_PATH_SIZE];
    char name[ZL_PATH_SIZE];
    char extension[ZL_PATH_SIZE];
    int code = fullPattern(pattern, full, name, extension);
    if (code != ZL_PATH_OK)
        return code;
    /* An empty name means the pattern names a directory. Asking for files then gives
       ZL_PATH_TOO_LONG, and otherwise only directories are accepted. */
    if (name[0] == '\0') {
        if (kind == ZL_KIND_FILE)
            return ZL_PATH_TOO_LONG;
        kind = ZL_KIND_DIR;
    }
    char device[2];
    char directory[ZL_PATH_SIZE];
    zlPathSplit(full, device, directory, NULL, NULL);
    /* A bare root is reported once, if its drive exists or no drive is given. It returns
       ZL_PATH_OK even when the callback is skipped. */
    if (strcmp(directory, "\\") == 0 && name[0] == '\0' && extension[0] == '\0') {
        if (callback != NULL && (device[0] == '\0' || zlDriveExists(device[0])))
            callback(full, arg);
        return ZL_PATH_OK;
    }
    /* A wildcard anywhere in the full path hands the walk to zsDirWalk, which takes arg first. */
    if (strpbrk(full, "*?") != NULL)
        return zsDirWalk(arg, full, kind, callback);
    time_t mtime = 0;
    int found = 0;
    /* A time of 0 or 1 also counts as not found, as does a kind other than the one asked for. */
    if (zlFileInfo(full, &mtime, NULL, &found) != ZL_PATH_OK || mtime <= 1 ||
        (kind != ZL_KIND_ANY && kind != found))
        return ZL_PATH_NOT_FOUND;
    if (callback != NULL)
        callback(full, arg);
    return ZL_PATH_OK;
}

int zlFileLoopNoArg(const char *pattern, int kind, zlFileLoopFn callback)
{
    return zlFileLoop(pattern, kind, callback, NULL);
}

/* Visits the open listing's entries that match; 2 for an entry path too
 * long, else whether anything matched. */
static int visitEntries(zlDir *dir, const char *directory, const char *namePattern, int kind,
                        zlFileLoopFn callback, void *arg)
{
    int matched = 0;
    int goOn = 1;
    /* The walk stops once the callback returns anything but 1. With no callback it stops after the
       first accepted entry, which still counts as a match. */
    while (goOn && zlReadDir(dir) != NULL) {
        const char *entry = zlDirEntryName(dir);
        /* Entries are matched by name before their kind is checked. "." and ".." are never
           reported. */
        if (strcmp(entry, ".") == 0 || strcmp(entry, "..") == 0 || !zlStrMatchNoCase(namePattern, entry))
            continue;
        char path[ZL_PATH_SIZE];
        if (zlPathMake(path, NULL, directory, entry, NULL) != ZL_PATH_OK)
            return ZL_PATH_TOO_LONG;
        if (!acceptsKind(kind, zlDirEntryIsDirectory(dir)))
            continue;
        matched = 1;
        goOn = callback != NULL && callback(path, arg) == 1;
    }
    return matched ? ZL_PATH_OK : ZL_PATH_NOT_FOUND;
}

int zsDirWalk(void *arg, const char *path, int kind, zlFileLoopFn callback)
{
    char device[2];
    char directory[ZL_PATH_SIZE];
    char name[ZL_PATH_SIZE];
    char extension[ZL_PATH_SIZE];
    if (zlPathSplit(path, device, directory, name, extension) != ZL_PATH_OK)
        return ZL_PATH_TOO_LONG;
    if (strcmp(directory, "\\") == 0 && name[0] == '\0' && extension[0] == '\0' && kind != ZL_KIND_FILE) {
        if (callback != NULL)
            callback(path, arg);
        return ZL_PATH_OK;
    }
    char trimmed[ZL_PATH_SIZE];
    strcpy(trimmed, path);
    /* Dropping the trailing separator and splitting again makes the last directory component the
       name to match, and its parent the directory to list. */
    if (endsWith(trimmed, '\\')) {
        trimmed[strlen(trimmed) - 1] = '\0';
        if (zlPathSplit(trimmed, device, directory, name, extension) != ZL_PATH_OK)
            return ZL_PATH_TOO_LONG;
    }
    char namePattern[ZL_PATH_SIZE];
    char listed[ZL_PATH_SIZE];
    if (zlPathMake(namePattern, NULL, NULL, name, extension) != ZL_PATH_OK ||
        zlPathMake(listed, device, directory, NULL, NULL) != ZL_PATH_OK)
        return ZL_PATH_TOO_LONG;
    /* A path ending in '.' keeps that dot in namePattern, which the split name and extension may
       not end with. The length check keeps strcat within the buffer. */
    if (endsWith(trimmed, '.') && !endsWith(namePattern, '.')) {
        if (strlen(namePattern) + 1 >= ZL_PATH_MAX)
            return ZL_PATH_TOO_LONG;
        strcat(namePattern, ".");
    }
    /* The listing is closed after visitEntries, whatever that returns. */
    zlDir *dir = zlOpenDir(listed);
    if (dir == NULL)
        return ZL_PATH_NOT_FOUND;
    int code = visitEntries(dir, listed, namePattern, kind, callback, arg);
    zlCloseDir(dir);
    return code;
}
