/* Path arithmetic for the system's path texts.
 *
 * Paths are the system's own texts: '\' separates ('/' is read alike by
 * zlPathClean and zlPathSplit, which hand out '\'), an optional device
 * letter comes first ("C:"), and a path fits a caller buffer of
 * ZL_PATH_SIZE bytes (255 characters and a NUL). Every operation answers
 * with a return code and writes only caller buffers.
 *
 * On Linux every drive letter names the one file-system root, and each
 * drive's current directory is the process's one current directory: the
 * current directory reads back as the current drive's letter, ':' and the
 * Linux directory with '/' turned into '\' ("C:\home\ann\"). The current
 * drive is 'C' until zlChDir selects another. */
#ifndef ZLLIB_ZLPATH_H
#define ZLLIB_ZLPATH_H

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

#define ZL_PATH_SIZE 256
#define ZL_PATH_MAX 255 /* characters in a path buffer, without the NUL */

/* Return codes of the path, file and directory functions. */
enum zlPathCode {
    ZL_PATH_OK = 0,
    ZL_PATH_NO_CWD = 1,    /* current directory unreadable; PATH entry too long */
    ZL_PATH_TOO_LONG = 2,  /* too long, not splittable, or a missing argument */
    ZL_PATH_NOT_FOUND = 4,
    ZL_PATH_NO_WRITE = 5,  /* a file cannot be opened for writing */
    ZL_PATH_NO_ACCESS = 7
};

/* Environment and current directory. */
const char *zlGetEnv(const char *name); /* static buffer; NULL when unset */
int zlGetEnvInto(const char *name, char *buffer);
int zlGetCwd(char *buffer);
int zlChDir(const char *path);
int zlDriveExists(int letter);

/* Cleaning and joining. */
int zlPathClean(const char *path, char *output);
int zlPathAppendDir(char *path, const char *component);
int zlPathJoinNormalize(const char *base, char *relative);

/* Composing and splitting; every part may be NULL. Device outputs need two
 * bytes, the others ZL_PATH_SIZE. */
int zlPathMake(char *output, const char *device, const char *directory, const char *name,
               const char *extension);
int zlPathSplit(const char *path, char *device, char *directory, char *name, char *extension);
int zlPathSplitNameExt(const char *path, char *device, char *directory, char *nameExtension);
void zlPathSplitOrRaise(const char *path, char *device, char *directory, char *name,
                        char *extension);

/* Canonical and relative forms. */
int zlPathCanonical(const char *path, char *output);
int zlPathAbsolute(char *path);
int zlPathCacheBatch(int mode);
int zlPathRelative(char *path);
int zlPathRelativeCopy(const char *path, char *output);

/* The program's canonical path through PATH (split at ':', no suffix
 * added). */
int zlPathSearch(const char *program, char *output);

ZL_END_DECLS

#endif
