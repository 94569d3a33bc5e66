/* Text lines with CR LF folding, character-accurate text seeks, and the
 * creation of files and directories with their parents. */
#include <stdio.h>
#include <string.h>

#include "zllib/zldufsb.h"
#include "zllib/zlfile.h"
#include "zllib/zlpath.h"
#include "zllib/zlurl.h"
#include "zlhost.h"
#include "zlstatic.h"

/* Starting size of zlReadLine's line buffer. */
enum { LINE_START = 100 };

/* Reads one character and folds a CR LF pair into a single '\n'; a lone CR is returned as '\r',
   and the character after it is pushed back. */
int zlFgetcCrLf(FILE *stream)
{
    int c = zlUrlFgetc(stream);
    if (c != '\r')
        return c;
    int next = zlUrlFgetc(stream);
    if (next == '\n')
        return '\n';
    if (next != EOF)
        zlUrlUngetc(next, stream);
    return '\r';
}

/* Turns a trailing CR LF into a single '\n'. When the buffer fills just after a CR, the next
   character is read: an LF is consumed and the CR becomes '\n', anything else is pushed back. */
char *zlFgetsCrLf(char *buffer, int size, FILE *stream)
{
    if (zlUrlFgets(buffer, size, stream) == NULL)
        return NULL;
    size_t length = strlen(buffer);
    if (length >= 2 && buffer[length - 2] == '\r' && buffer[length - 1] == '\n') {
        buffer[length - 2] = '\n';
        buffer[length - 1] = '\0';
    } else if ((int)length == size - 1 && length > 0 && buffer[length - 1] == '\r') {
        int next = zlUrlFgetc(stream);
        if (next == '\n')
            buffer[length - 1] = '\n';
        else if (next != EOF)
            zlUrlUngetc(next, stream);
    }
    return buffer;
}

/* Reads a line of any length into one static buffer shared by all calls, valid until the next
   call. A pass that fills the buffer without a newline doubles the usable space and continues at
   the current length: 99 characters and no newline grow the buffer to 198 bytes. NULL is returned
   only when nothing at all was read. */
char *zlReadLine(FILE *stream)
{
    static zlStaticBuf line;
    zlStaticBufReserve(&line, LINE_START);
    size_t length = 0;
    while (zlFgetsCrLf(line.text + length, (int)(line.size - length), stream) != NULL) {
        length += strlen(line.text + length);
        /* A short read means the line or the file has ended; a full read that ends in '\n' is a
           complete line. */
        if (length < line.size - 1 || line.text[length - 1] == '\n')
            return line.text;
        zlStaticBufReserve(&line, (line.size - 1) * 2);
    }
    return length == 0 ? NULL : line.text;
}

void zlDrainRewind(FILE *stream)
{
    while (zlUrlFgetc(stream) != EOF)
        ;
    zlUrlFseek(stream, 0, SEEK_SET);
}

/* Characters to the end of the stream, a CR LF pair counting one. */
static long charactersToEnd(FILE *stream)
{
    long count = 0;
    while (zlFgetcCrLf(stream) != EOF)
        ++count;
    return count;
}

static void skipCharacters(FILE *stream, long count)
{
    for (; count > 0 && zlFgetcCrLf(stream) != EOF; --count)
        ;
}

/* Offsets count characters, each CR LF as one, and every whence ends by rewinding and reading
   forward offset characters. SEEK_CUR subtracts the characters left from here and then adds the
   total: 50 in all, at 20 (30 left), offset 5 gives 5 - 30 + 50 = 25. An unknown whence returns 2. */
int zlTextSeek(FILE *stream, long offset, int whence)
{
    switch (whence) {
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset -= charactersToEnd(stream);
        /* fall through */
    case SEEK_END:
        zlDrainRewind(stream);
        offset += charactersToEnd(stream);
        break;
    default:
        return 2;
    }
    zlDrainRewind(stream);
    /* A negative offset leaves the stream at the start, and one past the end leaves it at end of
       file; 0 is returned either way. */
    skipCharacters(stream, offset);
    return 0;
}

/* ---- creation ---- */

static int isDirectory(const char *path)
{
    int kind = 0;
    return zlFileInfo(path, NULL, NULL, &kind) == ZL_PATH_OK && kind == ZL_KIND_DIR;
}

/* Drops one trailing backslash by writing into path, creates the directory, and judges success by
   whether a directory exists afterwards, so one that already existed also gives ZL_PATH_OK. */
int zlMakeDir(char *path)
{
    if (path == NULL || path[0] == '\0')
        return -1;
    size_t length = strlen(path);
    if (path[length - 1] == '\\')
        path[length - 1] = '\0';
    zlHostMkdir(path);
    return isDirectory(path) ? ZL_PATH_OK : ZL_PATH_NO_ACCESS;
}

int zlMakeEntry(const char *path, int kind)
{
    if (path == NULL || strlen(path) > ZL_PATH_MAX)
        return ZL_PATH_NO_ACCESS;
    if (kind == ZL_KIND_DIR) {
        char copy[ZL_PATH_SIZE];
        strcpy(copy, path);
        return zlMakeDir(copy) == ZL_PATH_OK ? ZL_PATH_OK : ZL_PATH_NO_ACCESS;
    }
    /* "w+" is tried first and then "w"; either way an existing file is emptied, and success means
       the file can be looked up afterwards. */
    FILE *file = zlHostFopen(path, "w+");
    if (file == NULL)
        file = zlHostFopen(path, "w");
    if (file == NULL)
        return ZL_PATH_NO_WRITE;
    fclose(file);
    return zlFileInfo(path, NULL, NULL, NULL) == ZL_PATH_OK ? ZL_PATH_OK : ZL_PATH_NO_ACCESS;
}

static int entryExists(const char *path, int kind)
{
    int found = 0;
    return zlFileInfo(path, NULL, NULL, &found) == ZL_PATH_OK && found == kind;
}

/* Canonicalises the path, answers ZL_PATH_NO_WRITE when an entry of the same kind already exists,
   then creates each parent directory from the top down before the entry itself. */
int zlMakePath(const char *path, int kind)
{
    char full[ZL_PATH_SIZE];
    char device[ZL_PATH_SIZE];
    char directory[ZL_PATH_SIZE];
    char name[ZL_PATH_SIZE];
    char parents[ZL_PATH_SIZE];
    if (path == NULL || zlPathCanonical(path, full) != ZL_PATH_OK)
        return ZL_PATH_NO_ACCESS;
    if (entryExists(full, kind))
        return ZL_PATH_NO_WRITE;
    if (zlPathSplitNameExt(full, device, directory, name) != ZL_PATH_OK ||
        zlPathMake(parents, device, directory, NULL, NULL) != ZL_PATH_OK)
        return ZL_PATH_NO_ACCESS;
    /* Skips a drive prefix and leading backslashes, so the first cut comes after the first
       directory name and not at the root. */
    char *at = parents[0] != '\0' && parents[1] == ':' ? parents + 2 : parents;
    while (*at == '\\')
        ++at;
    for (; (at = strchr(at, '\\')) != NULL; ++at) {
        char parent[ZL_PATH_SIZE];
        memcpy(parent, parents, (size_t)(at - parents));
        parent[at - parents] = '\0';
        /* Only ZL_PATH_NO_ACCESS stops the walk; a directory that already exists counts as
           success. */
        if (zlMakeDir(parent) == ZL_PATH_NO_ACCESS)
            return ZL_PATH_NO_ACCESS;
    }
    return zlMakeEntry(full, kind);
}
