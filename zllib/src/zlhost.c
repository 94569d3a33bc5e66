/* Operating-system calls on system path texts, through the platform's path
 * mapping. */
#define _GNU_SOURCE
#include "zlhost.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <win32/filerewrite_c.h>
#include <win32/module_c.h>
#include <win32/paths_c.h>

/* A zlHostDir is the runtime's DIR, kept opaque to the library. */

/* The Linux path of a system path into out (PATH_MAX bytes). */
static int mapped(const char *path, char *out)
{
    /* A mapped length of PATH_MAX or more means the path did not fit in out, so it fails with
       ENAMETOOLONG and no caller runs its call on a cut path. */
    if (kvMapPath(path, out, PATH_MAX) >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    return 0;
}

int zlHostStat(const char *path, struct stat *status)
{
    char host[PATH_MAX];
    /* When mapping fails the result is -1 with errno from the mapping; otherwise it is the runtime
       call's own result and errno. */
    return mapped(path, host) != 0 ? -1 : stat(host, status);
}

int zlHostUnlink(const char *path)
{
    char host[PATH_MAX];
    return mapped(path, host) != 0 ? -1 : unlink(host);
}

int zlHostRmdir(const char *path)
{
    char host[PATH_MAX];
    return mapped(path, host) != 0 ? -1 : rmdir(host);
}

int zlHostRename(const char *from, const char *to)
{
    char hostFrom[PATH_MAX];
    char hostTo[PATH_MAX];
    /* Both paths are mapped before anything is renamed, so either failing leaves the files
       untouched. */
    if (mapped(from, hostFrom) != 0 || mapped(to, hostTo) != 0)
        return -1;
    return rename(hostFrom, hostTo);
}

int zlHostChdir(const char *path)
{
    char host[PATH_MAX];
    return mapped(path, host) != 0 ? -1 : chdir(host);
}

int zlHostCreateExclusive(const char *path)
{
    char host[PATH_MAX];
    if (mapped(path, host) != 0)
        return -1;
    /* O_EXCL makes open fail when the path already exists, so success means this call created the
       file; the descriptor is closed at once and close's result is returned. */
    int fd = open(host, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd < 0 ? -1 : close(fd);
}

int zlHostGetCwd(int drive, char *buffer, size_t size)
{
    char host[PATH_MAX];
    if (getcwd(host, sizeof host) == NULL)
        return -1;
    size_t length = strlen(host);
    /* The buffer needs the drive letter, the colon, the text and its terminator: with drive 'C',
       "/tmp" (length 4) needs 7 bytes and becomes "C:\tmp". */
    if (size < 3 || length + 3 > size) {
        errno = ERANGE;
        return -1;
    }
    buffer[0] = (char)drive;
    buffer[1] = ':';
    for (size_t i = 0; i <= length; ++i)
        buffer[i + 2] = host[i] == '/' ? '\\' : host[i];
    return 0;
}

zlHostDir *zlHostOpenDir(const char *directory)
{
    char host[PATH_MAX];
    if (mapped(directory, host) != 0)
        return NULL;
    /* An empty mapped path opens the current directory. */
    return (zlHostDir *)opendir(host[0] == '\0' ? "." : host);
}

const char *zlHostReadDir(zlHostDir *dir, int *isDirectory)
{
    const struct dirent *entry = readdir((DIR *)dir);
    /* At the end of the directory NULL is returned and *isDirectory is left unchanged; otherwise
       it is 1 for a directory, -1 for an unknown type or a link the caller must stat, and 0 for
       anything else. */
    if (entry == NULL)
        return NULL;
    *isDirectory = entry->d_type == DT_DIR ? 1 : entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK ? -1 : 0;
    return entry->d_name;
}

int zlHostStatEntry(zlHostDir *dir, const char *name, struct stat *status)
{
    /* The name is taken relative to the open directory and is not mapped; links are followed. */
    return fstatat(dirfd((DIR *)dir), name, status, 0);
}

void zlHostCloseDir(zlHostDir *dir)
{
    closedir((DIR *)dir);
}

int zlHostIsReadOnly(const struct stat *status)
{
    return (status->st_mode & S_IWUSR) == 0;
}

FILE *zlHostFopen(const char *path, const char *mode)
{
    char host[PATH_MAX];
    return mapped(path, host) != 0 ? NULL : fopen(host, mode);
}

int zlHostRewriteFile(const char *path, int (*write)(FILE *out, void *context), void *context)
{
    return kvRewriteFile(path, write, context);
}

int zlHostUpdateFileLocked(const char *path, int (*update)(void *context), void *context)
{
    return kvUpdateFileLocked(path, update, context);
}

int zlHostMkdir(const char *path)
{
    char host[PATH_MAX];
    return mapped(path, host) != 0 ? -1 : mkdir(host, 0777);
}

void *zlHostLoadLibrary(const char *path)
{
    /* errno is cleared so that a failure the loader leaves undescribed is reported as ENOENT. */
    errno = 0;
    void *module = kvLoadLibrary(path);
    if (module == NULL && errno == 0)
        errno = ENOENT;
    return module;
}

zlAnyFn zlHostLibrarySymbol(void *module, const char *name)
{
    return kvGetProcAddress(module, name);
}

int zlHostFreeLibrary(void *module)
{
    return kvFreeLibrary(module) ? 0 : -1;
}
