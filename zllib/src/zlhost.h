/* The library's operating-system calls on paths. Each takes a system path
 * text and maps it onto the Linux file system with the platform's one
 * mapping (kvMapPath) at the call; results come back in the system's
 * grammar. Failures return -1 with errno set (ENAMETOOLONG when the mapped
 * path does not fit the host's limit). */
#ifndef ZLLIB_SRC_ZLHOST_H
#define ZLLIB_SRC_ZLHOST_H

#include <stddef.h>
#include <stdio.h>
#include <sys/stat.h>

#include "zllib/zlbase.h"

typedef struct zlHostDir zlHostDir;

int zlHostStat(const char *path, struct stat *status);
int zlHostUnlink(const char *path);
int zlHostRmdir(const char *path);
int zlHostRename(const char *from, const char *to);
int zlHostChdir(const char *path);
FILE *zlHostFopen(const char *path, const char *mode);
/* Rewrites a file through the platform's one rewrite (kvRewriteFile: a
 * unique temporary file, flushed and renamed over the file): 0, or -1 with
 * errno set and the old file untouched. */
int zlHostRewriteFile(const char *path, int (*write)(FILE *out, void *context), void *context);
/* Runs update (a read of the file and its rewrite) under the file's lock
 * (kvUpdateFileLocked), so that writers in other processes take turns:
 * update's result, or -1 with errno set when the lock cannot be taken. */
int zlHostUpdateFileLocked(const char *path, int (*update)(void *context), void *context);
int zlHostMkdir(const char *path);
/* Creates an empty file that must not exist yet (EEXIST when it does). */
int zlHostCreateExclusive(const char *path);

/* The current directory as the given drive's: the letter, ':' and the
 * Linux directory with '/' turned into '\' ("C:\home\ann"). ERANGE when it
 * does not fit the buffer. A Linux name holding '\' cannot be told apart
 * from a separator there. */
int zlHostGetCwd(int drive, char *buffer, size_t size);

/* Directory streams: NULL at the end of the listing. */
zlHostDir *zlHostOpenDir(const char *directory);
/* *isDirectory gets what the listing itself tells of the entry: 1 a
 * directory, 0 something else, -1 unknown (a symbolic link, or a file
 * system that does not say) so only a status can tell. */
const char *zlHostReadDir(zlHostDir *dir, int *isDirectory);
/* The status of an entry of the open directory, symbolic links followed. */
int zlHostStatEntry(zlHostDir *dir, const char *name, struct stat *status);
void zlHostCloseDir(zlHostDir *dir);

/* A status says read-only when the owner's write bit is clear: the nearest
 * Linux counterpart of the read-only attribute, and one that holds for the
 * superuser too. */
int zlHostIsReadOnly(const struct stat *status);

/* Loads a library where the platform's loader finds it (kvLoadLibrary: a
 * relative folder and a bare name from the program's folder, never from the
 * current directory). NULL when it does not load, with errno set. */
void *zlHostLoadLibrary(const char *path);
zlAnyFn zlHostLibrarySymbol(void *module, const char *name);
/* 0 when freed. */
int zlHostFreeLibrary(void *module);

#endif
