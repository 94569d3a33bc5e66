/* Path arithmetic: composing, splitting, cleaning, canonical and relative
 * forms, the current directory and the program search. */
#include "zllib/zlpath.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zllib/zlexc.h"
#include "zllib/zlfile.h"
#include "zllib/zlhash.h"
#include "zllib/zlmsg.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"
#include "zllib/zlurl.h"
#include "zllib/zlwdir.h"
#include "zlhost.h"

/* ENV_BUFFER_SIZE sizes zlGetEnv's copy and each PATH entry. CACHE_SLOTS sizes the canonical-path
   table. */
enum {
    ENV_BUFFER_SIZE = 8096,
    CACHE_SLOTS = 257,
    MSG_CANNOT_SPLIT = 1041,
    JOIN_SIZE = 2 * ZL_PATH_SIZE /* two path texts side by side */
};

/* Linux has one root for every drive letter; the letter only colours the
 * texts the library hands out. */
static int currentDrive = 'C';
/* Exists only between zlPathCacheBatch(1) and a later call with another mode. It maps an input
   path text to its absolute form, or to "" for a failed one. */
static zlHashTable *canonicalCache;

static int endsWith(const char *text, char c)
{
    size_t length = strlen(text);
    return length > 0 && text[length - 1] == c;
}

/* The caller must leave room for one more character and the NUL. */
static void appendChar(char *text, char c)
{
    size_t length = strlen(text);
    text[length] = c;
    text[length + 1] = '\0';
}

static int isSeparator(char c)
{
    return c == '\\' || c == '/';
}

static int isNetworkPath(const char *path)
{
    return path[0] == '\\' && path[1] == '\\';
}

/* Copies a text that must stay below 255 characters. */
static int copyPath(const char *path, char *output)
{
    size_t length = strlen(path);
    if (length >= ZL_PATH_MAX)
        return ZL_PATH_TOO_LONG;
    memmove(output, path, length + 1);
    return ZL_PATH_OK;
}

/* ---- Environment and current directory ---- */

const char *zlGetEnv(const char *name)
{
    /* Each call reuses this static buffer. A value too long for it comes back as "" rather than
       cut, and an unset name gives NULL. */
    static char value[ENV_BUFFER_SIZE];
    const char *found = name == NULL ? NULL : getenv(name);
    if (found == NULL)
        return NULL;
    zlStrNCopy(value, strlen(found) < sizeof value ? found : "", sizeof value);
    return value;
}

int zlGetEnvInto(const char *name, char *buffer)
{
    const char *found = name == NULL ? NULL : getenv(name);
    if (found == NULL)
        return ZL_PATH_NOT_FOUND;
    zlStrNCopy(buffer, found, ZL_PATH_MAX);
    return ZL_PATH_OK;
}

/* A drive's current directory as read, without a trailing '\' added. */
static int driveCwd(int letter, char *buffer)
{
    /* Only ASCII letters name a drive; the letter is upper-cased before the host lookup. */
    if (letter > 127 || !isalpha(letter))
        return ZL_PATH_NO_CWD;
    return zlHostGetCwd(toupper(letter), buffer, ZL_PATH_MAX) == 0 ? ZL_PATH_OK : ZL_PATH_NO_CWD;
}

int zlGetCwd(char *buffer)
{
    if (driveCwd(currentDrive, buffer) != ZL_PATH_OK)
        return ZL_PATH_NO_CWD;
    /* The backslash is added only while the text stays within ZL_PATH_MAX. */
    if (!endsWith(buffer, '\\') && strlen(buffer) + 2 <= ZL_PATH_MAX)
        appendChar(buffer, '\\');
    return ZL_PATH_OK;
}

int zlDriveExists(int letter)
{
    char cwd[ZL_PATH_SIZE];
    return driveCwd(letter, cwd) == ZL_PATH_OK;
}

int zlChDir(const char *path)
{
    /* The length check guarantees the copy fits work. */
    if (path == NULL || path[0] == '\0' || strlen(path) > ZL_PATH_MAX - 1)
        return ZL_PATH_NO_ACCESS;
    char work[ZL_PATH_SIZE];
    strcpy(work, path);
    char device[2];
    char directory[ZL_PATH_SIZE];
    char name[ZL_PATH_SIZE];
    if (zlPathAbsolute(work) != ZL_PATH_OK || zlPathSplitNameExt(work, device, directory, name) != ZL_PATH_OK)
        return ZL_PATH_NO_ACCESS;
    /* A trailing backslash is dropped unless the directory is the root "\". */
    if (endsWith(work, '\\') && strcmp(directory, "\\") != 0)
        work[strlen(work) - 1] = '\0';
    /* When the split leaves no directory and no name, only the drive can change. No device leaves
       everything as it is; otherwise the drive must exist and becomes currentDrive. */
    if (directory[0] == '\0' && name[0] == '\0') {
        if (device[0] == '\0')
            return ZL_PATH_OK;
        if (!zlDriveExists(device[0]))
            return ZL_PATH_NO_ACCESS;
        currentDrive = toupper((unsigned char)device[0]);
        return ZL_PATH_OK;
    }
    return zlHostChdir(work) == 0 ? ZL_PATH_OK : ZL_PATH_NO_ACCESS;
}

/* ---- Cleaning and joining ---- */

int zlPathClean(const char *path, char *output)
{
    if (path == NULL || output == NULL)
        return ZL_PATH_TOO_LONG;
    if (zlIsUrl(path))
        return copyPath(path, output);
    char cleaned[ZL_PATH_SIZE];
    size_t length = 0;
    /* A separator followed by another is skipped, except at the first character, and '/' becomes
       '\'. "a//b" becomes "a\b", while "//x" becomes "\\x", which is then a network path. The
       result is built locally, holds at most ZL_PATH_MAX - 1 characters, and reaches output only
       on success. */
    for (size_t i = 0; path[i] != '\0'; ++i) {
        if (i > 0 && isSeparator(path[i]) && isSeparator(path[i + 1]))
            continue;
        if (length + 1 >= ZL_PATH_MAX)
            return ZL_PATH_TOO_LONG;
        cleaned[length++] = path[i] == '/' ? '\\' : path[i];
    }
    cleaned[length] = '\0';
    memcpy(output, cleaned, length + 1);
    return ZL_PATH_OK;
}

int zlPathAppendDir(char *path, const char *component)
{
    if (component == NULL || component[0] == '\0')
        return ZL_PATH_OK;
    size_t length = strlen(path);
    size_t componentLength = strlen(component);
    /* A separator goes in unless the path is empty or ends in '\' or ':'. The result always ends
       in '\': "C:" plus "dir" gives "C:dir\", and "a\" plus "b\" gives "a\b\". withoutFinal is the
       new length without that final backslash, so the whole stays within ZL_PATH_MAX. */
    int separator = length > 0 && path[length - 1] != '\\' && path[length - 1] != ':';
    int trailing = component[componentLength - 1] != '\\';
    size_t withoutFinal = length + (size_t)separator + componentLength - (trailing ? 0 : 1);
    if (withoutFinal > ZL_PATH_MAX - 1)
        return ZL_PATH_TOO_LONG;
    if (separator)
        appendChar(path, '\\');
    strcat(path, component);
    if (trailing)
        appendChar(path, '\\');
    return ZL_PATH_OK;
}

/* Cuts a result back to before its last "\component". */
static void dropLastComponent(char *result)
{
    /* "\a\b" becomes "\a", and "\a" becomes "". An empty result stays empty, so ".." at the root
       is ignored. */
    char *last = strrchr(result, '\\');
    *(last == NULL ? result : last) = '\0';
}

/* base and relative are joined as they stand, so base needs its trailing '\' and no device, as
   baseDirectory prepares it. On failure relative is unchanged. */
int zlPathJoinNormalize(const char *base, char *relative)
{
    char joined[JOIN_SIZE];
    char result[JOIN_SIZE + 2];
    size_t baseLength = strlen(base);
    snprintf(joined, sizeof joined, "%s%s", base, relative);
    if (isNetworkPath(base)) {
        /* A network base is not normalised. The base alone is kept only when it has under three
           characters and relative under two; otherwise the plain join is kept. */
        int keepBase = baseLength < 3 && strlen(relative) < 2;
        snprintf(result, sizeof result, "%s", keepBase ? base : joined);
    } else {
        result[0] = '\0';
        char component[JOIN_SIZE];
        const char *next = joined;
        while ((next = zlStrToken(next, component, sizeof component, "\\")) != NULL) {
            if (strcmp(component, ".") == 0)
                continue;
            if (strcmp(component, "..") == 0) {
                dropLastComponent(result);
                continue;
            }
            /* Each kept component is written after a backslash, so the result starts with '\'. "."
               is dropped and ".." removes the component before it. */
            appendChar(result, '\\');
            strcat(result, component);
        }
        if (endsWith(joined, '\\'))
            appendChar(result, '\\');
    }
    if (strlen(result) > ZL_PATH_MAX)
        return ZL_PATH_TOO_LONG;
    strcpy(relative, result);
    return ZL_PATH_OK;
}

/* ---- Composing and splitting ---- */

typedef struct Span {
    const char *text;
    size_t length;
} Span;

/* NULL gives an empty span. Leading and trailing white space is left out without copying anything. */
static Span trimmed(const char *part)
{
    Span span = {"", 0};
    if (part == NULL)
        return span;
    while (isspace((unsigned char)*part))
        ++part;
    span.text = part;
    span.length = strlen(part);
    while (span.length > 0 && isspace((unsigned char)part[span.length - 1]))
        --span.length;
    return span;
}

/* Writes no NUL; the caller ends the text. */
static char *put(char *out, Span span)
{
    memcpy(out, span.text, span.length);
    return out + span.length;
}

int zlPathMake(char *output, const char *device, const char *directory, const char *name,
               const char *extension)
{
    Span dev = trimmed(device);
    Span dir = trimmed(directory);
    Span base = trimmed(name);
    Span ext = trimmed(extension);
    /* A colon follows a device whose second character is not already ':', and a separator follows
       a directory not ending in '\'. ("C", "dir", "f", "txt") gives "C:dir\f.txt". */
    int colon = dev.length > 0 && (dev.length < 2 || dev.text[1] != ':');
    int separator = dir.length > 0 && dir.text[dir.length - 1] != '\\';
    size_t length = dev.length + (size_t)colon + dir.length + (size_t)separator + base.length;
    /* The length check counts a dot whenever extension is non-NULL, though the dot is written only
       when name and extension are both non-empty. */
    if (extension != NULL)
        length += ext.length + 1;
    if (length >= ZL_PATH_MAX)
        return ZL_PATH_TOO_LONG;
    char made[ZL_PATH_SIZE];
    char *out = put(made, dev);
    if (colon)
        *out++ = ':';
    out = put(out, dir);
    if (separator)
        *out++ = '\\';
    out = put(out, base);
    if (base.length > 0 && ext.length > 0) {
        *out++ = '.';
        out = put(out, ext);
    }
    *out = '\0';
    /* The text is built in a local buffer, so output may be the same buffer as an input. */
    strcpy(output, made);
    return ZL_PATH_OK;
}

typedef struct PathParts {
    /* One drive letter and its NUL. */
    char device[2];
    char directory[ZL_PATH_SIZE];
    char name[ZL_PATH_SIZE];
    char extension[ZL_PATH_SIZE];
    char file[ZL_PATH_SIZE]; /* name with extension */
} PathParts;

static void copyOut(char *output, const char *part)
{
    /* NULL outputs are skipped, so callers ask only for the parts they want. */
    if (output != NULL)
        strcpy(output, part);
}

/* The file part cut into name and extension at its last '.' (all name when
 * it has none). */
static void cutAtLastDot(PathParts *parts)
{
    /* "a.tar.gz" gives the name "a.tar" and the extension "gz"; "a." gives "a" and "". */
    strcpy(parts->name, parts->file);
    parts->extension[0] = '\0';
    char *dot = strrchr(parts->name, '.');
    if (dot == NULL)
        return;
    strcpy(parts->extension, dot + 1);
    *dot = '\0';
}

/* A local file part is all name when its only '.' is its first character,
 * and "." and ".." are names. */
static void cutLocalExtension(PathParts *parts)
{
    const char *dot = strrchr(parts->file, '.');
    if (dot == parts->file || strcmp(parts->file, "..") == 0) {
        strcpy(parts->name, parts->file);
        parts->extension[0] = '\0';
        return;
    }
    cutAtLastDot(parts);
}

/* A URL: no device, the directory before the last '/', the file after it.
 * Returns 0 when the URL has no '/'. */
static int splitUrl(const char *path, PathParts *parts)
{
    /* With no '/', only device is set, and splitInto then leaves every other output unwritten. */
    const char *slash = strrchr(path, '/');
    parts->device[0] = '\0';
    if (slash == NULL)
        return 0;
    memcpy(parts->directory, path, (size_t)(slash - path));
    parts->directory[slash - path] = '\0';
    strcpy(parts->file, slash + 1);
    cutAtLastDot(parts);
    return 1;
}

/* Paths are read with either separator; the directory part is handed out
 * with backslashes, so callers compare and compose one spelling. */
static const char *lastSeparator(const char *path)
{
    const char *last = NULL;
    for (const char *c = path; *c != '\0'; ++c)
        if (isSeparator(*c))
            last = c;
    return last;
}

static void splitLocal(const char *path, PathParts *parts)
{
    parts->device[0] = '\0';
    parts->device[1] = '\0';
    /* A device exists only when the second character is ':', and its letter keeps its case.
       "c:/tmp/x.y" gives the device "c", the directory "\tmp\", the name "x" and the extension
       "y". */
    if (path[0] != '\0' && path[1] == ':') {
        parts->device[0] = path[0];
        path += 2;
    }
    const char *last = lastSeparator(path);
    size_t directoryLength = last == NULL ? 0 : (size_t)(last - path) + 1;
    for (size_t i = 0; i < directoryLength; ++i)
        parts->directory[i] = isSeparator(path[i]) ? '\\' : path[i];
    parts->directory[directoryLength] = '\0';
    strcpy(parts->file, path + directoryLength);
    cutLocalExtension(parts);
}

/* Splits into the outputs asked for; file receives the name with its
 * extension. Long URLs are refused like long paths, since the outputs are
 * path buffers. */
static int splitInto(const char *path, char *device, char *directory, char *name, char *extension,
                     char *file)
{
    /* The outputs are path buffers, so only paths shorter than ZL_PATH_MAX are split. */
    if (path == NULL || strlen(path) >= ZL_PATH_MAX)
        return ZL_PATH_TOO_LONG;
    PathParts parts;
    if (zlIsUrl(path)) {
        if (device != NULL)
            device[0] = '\0';
        if (!splitUrl(path, &parts))
            return ZL_PATH_OK;
    } else {
        splitLocal(path, &parts);
        copyOut(device, parts.device);
    }
    copyOut(directory, parts.directory);
    copyOut(name, parts.name);
    copyOut(extension, parts.extension);
    copyOut(file, parts.file);
    return ZL_PATH_OK;
}

int zlPathSplit(const char *path, char *device, char *directory, char *name, char *extension)
{
    return splitInto(path, device, directory, name, extension, NULL);
}

int zlPathSplitNameExt(const char *path, char *device, char *directory, char *nameExtension)
{
    return splitInto(path, device, directory, NULL, NULL, nameExtension);
}

void zlPathSplitOrRaise(const char *path, char *device, char *directory, char *name,
                        char *extension)
{
    /* zlPathSplit fails only on a NULL or too-long path, and that failure is raised. */
    if (zlPathSplit(path, device, directory, name, extension) != ZL_PATH_OK)
        zlRaiseMsg(ZL_EXC_POSTCONDITION, zlMsgLocRoutine("zlPathSplit"), zlMsgZslib(),
                   MSG_CANNOT_SPLIT, path);
}

/* ---- Canonical and relative forms ---- */

/* "~" or "~\..." with the cleaned home directory in place of the '~'. */
static int expandHome(char *path)
{
    if (path[0] != '~')
        return ZL_PATH_OK;
    /* "~name" forms are refused with ZL_PATH_TOO_LONG. An unset or empty HOME gives
       ZL_PATH_NOT_FOUND, because cleaning NULL fails. */
    if (path[1] != '\0' && path[1] != '\\')
        return ZL_PATH_TOO_LONG;
    char home[ZL_PATH_SIZE];
    if (zlPathClean(zlGetEnv("HOME"), home) != ZL_PATH_OK || home[0] == '\0')
        return ZL_PATH_NOT_FOUND;
    const char *rest = path + 1;
    if (endsWith(home, '\\') && rest[0] == '\\')
        ++rest;
    if (strlen(home) + strlen(rest) >= ZL_PATH_MAX)
        return ZL_PATH_TOO_LONG;
    strcat(home, rest);
    strcpy(path, home);
    return ZL_PATH_OK;
}

/* The directory a relative path hangs from, without its device, and the
 * device the canonical form gets. */
static int baseDirectory(const PathParts *parts, char *base, char *device)
{
    device[0] = parts->device[0];
    device[1] = '\0';
    /* A rooted directory needs no base and takes currentDrive when no device is given. An explicit
       device uses that drive's directory, without any "X:" and with a trailing '\'. Otherwise the
       current directory is split to give both base and device. */
    if (parts->directory[0] == '\\') {
        base[0] = '\0';
        if (device[0] == '\0')
            device[0] = (char)currentDrive;
        return ZL_PATH_OK;
    }
    if (device[0] != '\0') {
        device[0] = (char)toupper((unsigned char)device[0]);
        if (driveCwd(device[0], base) != ZL_PATH_OK)
            return ZL_PATH_NOT_FOUND;
        if (base[1] == ':')
            memmove(base, base + 2, strlen(base + 2) + 1);
        if (!endsWith(base, '\\'))
            appendChar(base, '\\');
        return ZL_PATH_OK;
    }
    if (zlGetCwd(base) != ZL_PATH_OK)
        return ZL_PATH_NOT_FOUND;
    if (!endsWith(base, '\\')) {
        if (strlen(base) + 1 > ZL_PATH_MAX)
            return ZL_PATH_TOO_LONG;
        appendChar(base, '\\');
    }
    return splitInto(base, device, base, NULL, NULL, NULL) == ZL_PATH_OK ? ZL_PATH_OK : ZL_PATH_TOO_LONG;
}

int zlPathCanonical(const char *path, char *output)
{
    if (path == NULL || output == NULL)
        return ZL_PATH_TOO_LONG;
    if (zlIsUrl(path))
        return copyPath(path, output);
    char cleaned[ZL_PATH_SIZE];
    if (zlPathClean(path, cleaned) != ZL_PATH_OK)
        return ZL_PATH_TOO_LONG;
    int code = expandHome(cleaned);
    if (code != ZL_PATH_OK)
        return code;
    /* zlPathMake drops a trailing dot, because "a." splits to the name "a" and an empty extension.
       The flag restores it, so "dir\a." stays "dir\a.". */
    int endsWithDot = endsWith(cleaned, '.');
    PathParts parts;
    char work[ZL_PATH_SIZE];
    if (splitInto(cleaned, parts.device, parts.directory, parts.name, parts.extension, NULL) != ZL_PATH_OK ||
        zlPathMake(work, NULL, parts.directory, parts.name, parts.extension) != ZL_PATH_OK)
        return ZL_PATH_TOO_LONG;
    if (endsWithDot && !endsWith(work, '.'))
        appendChar(work, '.');
    char base[ZL_PATH_SIZE];
    char device[2];
    code = baseDirectory(&parts, base, device);
    if (code != ZL_PATH_OK)
        return code;
    /* A network path keeps the deviceless text rebuilt from its cleaned form; no base is joined to
       it. */
    if (!isNetworkPath(cleaned)) {
        code = zlPathJoinNormalize(base, work);
        if (code != ZL_PATH_OK)
            return code;
        int joinedDot = endsWith(work, '.');
        /* The normalised text is split again so zlPathMake can put the chosen device in front. */
        if (splitInto(work, NULL, parts.directory, parts.name, parts.extension, NULL) != ZL_PATH_OK ||
            zlPathMake(work, device, parts.directory, parts.name, parts.extension) != ZL_PATH_OK)
            return ZL_PATH_TOO_LONG;
        if (joinedDot && !endsWith(work, '.')) {
            if (strlen(work) + 2 > ZL_PATH_MAX)
                return ZL_PATH_TOO_LONG;
            appendChar(work, '.');
        }
    }
    strcpy(output, work);
    return ZL_PATH_OK;
}

static void freeText(void *text)
{
    zlStrFree(text);
}

int zlPathAbsolute(char *path)
{
    if (path == NULL)
        return ZL_PATH_TOO_LONG;
    if (zlIsUrl(path))
        return ZL_PATH_OK;
    /* A cached "" marks an earlier failure and always gives ZL_PATH_NOT_FOUND. Cached results are
       reused until the batch ends, whatever the current directory is then. */
    if (canonicalCache != NULL) {
        const char *cached = zlHashGet(canonicalCache, path);
        if (cached != NULL) {
            if (cached[0] == '\0')
                return ZL_PATH_NOT_FOUND;
            strcpy(path, cached);
            return ZL_PATH_OK;
        }
    }
    char result[ZL_PATH_SIZE];
    int code = zlPathCanonical(path, result);
    /* The result keeps a trailing backslash only when the input had one. path is rewritten only on
       success. */
    if (code == ZL_PATH_OK && !endsWith(path, '\\') && endsWith(result, '\\'))
        result[strlen(result) - 1] = '\0';
    if (canonicalCache != NULL)
        zlHashPut(canonicalCache, path, zlStrDup(code == ZL_PATH_OK ? result : ""));
    if (code == ZL_PATH_OK)
        strcpy(path, result);
    return code;
}

int zlPathCacheBatch(int mode)
{
    /* With QMB_NO_BATCH set, this returns 0 and nothing changes. Mode 1 creates the cache once;
       any other mode destroys it with its stored texts. Otherwise the result is 1. */
    if (getenv("QMB_NO_BATCH") != NULL)
        return 0;
    if (mode == 1) {
        if (canonicalCache == NULL)
            canonicalCache = zlHashCreate(CACHE_SLOTS, zlSymStHash, zlHashStrKeyEq, zlHashStrKeyCopy,
                                          zlHashStrKeyFree);
    } else if (canonicalCache != NULL) {
        zlHashDestroy(canonicalCache, freeText);
        canonicalCache = NULL;
    }
    return 1;
}

/* A path at or below the current directory loses the current directory; a
 * parent of it, or any other path, stays absolute. */
int zlPathRelative(char *path)
{
    char cwd[ZL_PATH_SIZE];
    int code = zlGetCwd(cwd);
    if (code == ZL_PATH_OK)
        code = zlPathAbsolute(path);
    if (code != ZL_PATH_OK)
        return code;
    size_t length = strlen(cwd);
    if (endsWith(cwd, '\\'))
        --length;
    /* The current directory is compared without its trailing '\'. With "C:\w\", "C:\w\a\b" becomes
       "a\b", "C:\w" becomes "", and "C:\wx" stays as it is. */
    if (strncmp(path, cwd, length) != 0)
        return ZL_PATH_OK;
    if (path[length] == '\0')
        path[0] = '\0';
    else if (path[length] == '\\')
        memmove(path, path + length + 1, strlen(path + length + 1) + 1);
    return ZL_PATH_OK;
}

int zlPathRelativeCopy(const char *path, char *output)
{
    /* The copy must fit a path buffer; the relative form is then made in output itself. */
    if (path == NULL || output == NULL || copyPath(path, output) != ZL_PATH_OK)
        return ZL_PATH_TOO_LONG;
    return zlPathRelative(output);
}

/* ---- Search ---- */

int zlPathSearch(const char *program, char *output)
{
    if (program == NULL || output == NULL)
        return ZL_PATH_TOO_LONG;
    const char *value = zlGetEnv("PATH");
    if (value == NULL)
        return ZL_PATH_NO_ACCESS;
    /* The lookups below read the environment again. */
    zlString directories = zlStrDup(value);
    char entry[ENV_BUFFER_SIZE];
    int code = ZL_PATH_NOT_FOUND;
    const char *next = directories;
    /* Each ':'-separated PATH entry is cleaned and joined with the program, and the first file
       zlFileFind reports wins. An entry that cannot be cleaned or joined gives ZL_PATH_NO_CWD and
       ends the search. An unset PATH gives ZL_PATH_NO_ACCESS. */
    while (code == ZL_PATH_NOT_FOUND && (next = zlStrToken(next, entry, sizeof entry, ":")) != NULL) {
        char directory[ZL_PATH_SIZE];
        char candidate[ZL_PATH_SIZE];
        if (zlPathClean(entry, directory) != ZL_PATH_OK ||
            zlPathMake(candidate, NULL, directory, program, NULL) != ZL_PATH_OK)
            code = ZL_PATH_NO_CWD;
        else if (zlFileFind(candidate, ZL_KIND_FILE, output) == ZL_PATH_OK)
            code = ZL_PATH_OK;
    }
    zlStrFree(directories);
    return code;
}
