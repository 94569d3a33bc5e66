/* Directory listings in the style of opendir and readdir, with Windows
 * attribute bits made up from the Linux status. Open handles are kept in a
 * table, so a closed or foreign handle is recognised without reading
 * through it. */
#define _XOPEN_SOURCE 700
#include "zllib/zlfile.h"

#include <errno.h>
#include <string.h>

#include "zllib/zlhash.h"
#include "zllib/zlmem.h"
#include "zllib/zlpath.h"
#include "zllib/zlstring.h"
#include "zlhost.h"

enum { OPEN_TABLE_SLOTS = 17, ATTRIBUTES_UNKNOWN = -1 };

struct zlFindData {
    const char *name;
    long attributes; /* ATTRIBUTES_UNKNOWN until asked for */
    int isDirectory; /* -1 until known */
};

static zlHashTable *openHandles;

static int isOpen(const zlDir *dir)
{
    if (dir == NULL || openHandles == NULL || zlHashGet(openHandles, dir) == NULL ||
        dir->magic != ZL_DIR_MAGIC) {
        errno = EBADF;
        return 0;
    }
    return 1;
}

/* "dir\*.*", or "*.*" right after an empty directory, ':', '\' or '/'. */
static zlString searchPattern(const char *directory)
{
    size_t length = strlen(directory);
    int bare = length == 0 || strchr(":\\/", directory[length - 1]) != NULL;
    return zlStrCat(directory, bare ? "*.*" : "\\*.*");
}

/* Reads the next entry into the find data; 0 at the end. */
static int nextEntry(zlDir *dir)
{
    dir->data->name = zlHostReadDir(dir->handle, &dir->data->isDirectory);
    dir->data->attributes = ATTRIBUTES_UNKNOWN;
    return dir->data->name != NULL;
}

zlDir *zlOpenDir(const char *directory)
{
    if (directory == NULL) {
        errno = ENOENT;
        return NULL;
    }
    zlString pattern = searchPattern(directory);
    /* The search lists the directory the pattern's "*.*" stands in. */
    char *listed = zlStrDup(pattern);
    listed[strlen(listed) - 3] = '\0';
    zlHostDir *handle = zlHostOpenDir(listed);
    zlStrFree(listed);
    if (handle == NULL) {
        zlStrFree(pattern);
        return NULL;
    }
    zlDir *dir = zlMemAlloc(sizeof *dir, "zlDir");
    dir->pattern = pattern;
    dir->data = zlMemAlloc(sizeof *dir->data, "zlDir");
    dir->handle = handle;
    dir->pending = 1;
    dir->magic = ZL_DIR_MAGIC;
    if (!nextEntry(dir)) {
        dir->magic = 0;
        zlHostCloseDir(handle);
        zlMemFree(dir->data);
        zlStrFree(pattern);
        zlMemFree(dir);
        errno = ENOENT;
        return NULL;
    }
    if (openHandles == NULL)
        openHandles = zlHashCreate(OPEN_TABLE_SLOTS, zlHashIdentity, zlHashWordEq, zlHashIdentityCopy,
                                   zlHashNoFree);
    zlHashPut(openHandles, dir, dir);
    return dir;
}

zlDir *zlReadDir(zlDir *dir)
{
    if (!isOpen(dir))
        return NULL;
    if (dir->pending) {
        dir->pending = 0;
        return dir;
    }
    return nextEntry(dir) ? dir : NULL;
}

const char *zlDirEntryName(const zlDir *dir)
{
    return isOpen(dir) ? dir->data->name : NULL;
}

static unsigned attributesOf(zlHostDir *handle, const char *name)
{
    unsigned attributes = 0;
    struct stat status;
    if (zlHostStatEntry(handle, name, &status) == 0) {
        if (S_ISDIR(status.st_mode))
            attributes |= ZL_ATTR_DIRECTORY;
        if (zlHostIsReadOnly(&status))
            attributes |= ZL_ATTR_READONLY;
    }
    if (name[0] == '.' && strcmp(name, ".") != 0 && strcmp(name, "..") != 0)
        attributes |= ZL_ATTR_HIDDEN;
    return attributes == 0 ? ZL_ATTR_NORMAL : attributes;
}

unsigned zlDirEntryAttributes(const zlDir *dir)
{
    if (!isOpen(dir) || dir->data->name == NULL)
        return 0;
    if (dir->data->attributes == ATTRIBUTES_UNKNOWN)
        dir->data->attributes = (long)attributesOf(dir->handle, dir->data->name);
    return (unsigned)dir->data->attributes;
}

int zlDirEntryIsDirectory(const zlDir *dir)
{
    if (!isOpen(dir) || dir->data->name == NULL)
        return 0;
    /* The listing answers for most entries; a status only where it cannot. */
    if (dir->data->isDirectory < 0)
        dir->data->isDirectory = (zlDirEntryAttributes(dir) & ZL_ATTR_DIRECTORY) != 0;
    return dir->data->isDirectory;
}

int zlCloseDir(zlDir *dir)
{
    if (!isOpen(dir))
        return -1;
    zlHashRemove(openHandles, dir);
    dir->magic = 0;
    zlStrFree(dir->pattern);
    zlMemFree(dir->data);
    zlHostCloseDir(dir->handle);
    zlMemFree(dir);
    return 0;
}
