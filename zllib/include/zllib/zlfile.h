/* File status, opendir-style directory listings, removing and renaming,
 * temporary files and legal file names. */
#ifndef ZLLIB_ZLFILE_H
#define ZLLIB_ZLFILE_H

#include <stdint.h>
#include <time.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

/* Entry kinds; any other filter value accepts every entry. */
enum zlFileKind { ZL_KIND_DIR = 2, ZL_KIND_FILE = 3, ZL_KIND_ANY = 4 };

/* Status: 0 found, 4 not found (outputs untouched); each output may be
 * NULL. Times are seconds since 1970 less the runtime's time-zone offset. */
int zlFileInfo(const char *path, time_t *mtime, long *size, int *kind);
int zlFileInfoURL(const char *path, intptr_t a, intptr_t b, intptr_t c);
/* Frees a status-cache record; NULL is ignored. */
void zlStatRecordFree(void *record);
/* Nested batch sections keep a status cache (not with QMB_NO_BATCH). */
int zlStatCacheBatch(int mode);

/* Attribute bits of a listing entry, in the Windows numbering. Linux has
 * none of them: a directory is a directory, read-only means the owner's
 * write bit is clear, hidden means a name beginning with '.', and normal
 * stands alone when no other bit applies. */
#define ZL_ATTR_READONLY 0x01u
#define ZL_ATTR_HIDDEN 0x02u
#define ZL_ATTR_DIRECTORY 0x10u
#define ZL_ATTR_NORMAL 0x80u

typedef struct zlFindData zlFindData;

/* An open listing; a closed or unknown handle sets errno to EBADF. */
typedef struct zlDir {
    char *pattern;        /* "dir\*.*" */
    zlFindData *data;     /* the current entry */
    void *handle;         /* the host's directory stream */
    unsigned char pending; /* 1 while the first entry has not been handed out */
    unsigned char magic;  /* ZL_DIR_MAGIC while open */
} zlDir;
#define ZL_DIR_MAGIC 221

zlDir *zlOpenDir(const char *directory);
zlDir *zlReadDir(zlDir *dir);
const char *zlDirEntryName(const zlDir *dir);
unsigned zlDirEntryAttributes(const zlDir *dir);
/* 1 when the entry is a directory (symbolic links followed); cheaper than
 * the attributes, which need the entry's status. */
int zlDirEntryIsDirectory(const zlDir *dir);
int zlCloseDir(zlDir *dir);

/* File operations. */
int zlFileRemove(const char *path, int kind);
int zlRename(const char *oldPath, const char *newPath);
int zlTempName(char *directory);

/* Legal names: letters, digits and _-#$~!%^&()'+@` only, 1 to 255 of them. */
int zlIsLegalBaseName(const char *name);
int zlIsLegalExtension(const char *extension);
int zlMakeLegalBaseName(char *name);
int zlMakeLegalExtension(char *extension);
int zlIsLegalFileName(const char *path);
int zlMakeLegalFileName(char *path);

ZL_END_DECLS

#endif
