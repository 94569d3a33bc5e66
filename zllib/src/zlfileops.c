/* Removing and renaming files and directories, and temporary files. */
#define _XOPEN_SOURCE 700
#include "zllib/zlfile.h"

#include <errno.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "zllib/zlpath.h"
#include "zllib/zlwdir.h"
#include "zlhost.h"

enum {
    TEMP_PREFIX_LENGTH = 9, /* '\' and "zlXXXXXX" */
    TEMP_RANDOM_LENGTH = 6,
    TEMP_ATTEMPTS = 1000
};

static int accessCode(int error)
{
    return error == EACCES ? ZL_PATH_NO_ACCESS : ZL_PATH_NOT_FOUND;
}

int zlFileRemove(const char *path, int kind)
{
    if (path == NULL || strlen(path) >= ZL_PATH_MAX)
        return ZL_PATH_TOO_LONG;
    char target[ZL_PATH_SIZE];
    strcpy(target, path);
    size_t length = strlen(target);
    if (kind == ZL_KIND_DIR && length > 0 && target[length - 1] == '\\')
        target[--length] = '\0';
    struct stat status;
    if (zlHostStat(target, &status) != 0)
        return accessCode(errno);
    if (!S_ISDIR(status.st_mode) && zlHostIsReadOnly(&status))
        return ZL_PATH_NO_ACCESS;
    if (kind != ZL_KIND_FILE && length > 0 && target[length - 1] == '\\')
        target[length - 1] = '\0';
    int failed = kind == ZL_KIND_FILE ? zlHostUnlink(target) : zlHostRmdir(target);
    return failed ? accessCode(errno) : ZL_PATH_OK;
}

/* Linux replaces the destination in the same step, so nothing is removed
 * beforehand and a failed rename loses no file. A read-only destination is
 * refused, as its removal would have been. */
int zlRename(const char *oldPath, const char *newPath)
{
    if (oldPath == NULL || newPath == NULL)
        return ZL_PATH_TOO_LONG;
    struct stat status;
    if (zlHostStat(newPath, &status) == 0 && !S_ISDIR(status.st_mode) && zlHostIsReadOnly(&status))
        return ZL_PATH_NO_ACCESS;
    if (zlHostRename(oldPath, newPath) == 0)
        return ZL_PATH_OK;
    if (errno == EACCES)
        return ZL_PATH_NO_ACCESS;
    return errno == ENOENT ? ZL_PATH_NOT_FOUND : ZL_PATH_TOO_LONG;
}

/* Six characters of [a-z0-9] from a state that moves on with every draw. */
static void fillRandom(char *out)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static unsigned long long state;
    if (state == 0)
        state = ((unsigned long long)getpid() << 32) ^ (unsigned long long)time(NULL) ^ 0x9E3779B97F4A7C15ull;
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    unsigned long long bits = state >> 16;
    for (int i = 0; i < TEMP_RANDOM_LENGTH; ++i) {
        out[i] = alphabet[bits % (sizeof alphabet - 1)];
        bits /= sizeof alphabet - 1;
    }
}

/* The name is chosen and the file created in one exclusive step, so no
 * other process can take the name in between. */
int zlTempName(char *directory)
{
    int code = zlPathAbsolute(directory);
    if (code != ZL_PATH_OK)
        return code;
    if (zlFileExists(directory, ZL_KIND_DIR) != ZL_PATH_OK)
        return ZL_PATH_NOT_FOUND;
    size_t length = strlen(directory);
    if (length + TEMP_PREFIX_LENGTH >= ZL_PATH_MAX)
        return ZL_PATH_TOO_LONG;
    if (length == 0 || directory[length - 1] != '\\')
        directory[length++] = '\\';
    strcpy(directory + length, "zlXXXXXX");
    char *letters = directory + length + 2;
    for (int attempt = 0; attempt < TEMP_ATTEMPTS; ++attempt) {
        fillRandom(letters);
        if (zlHostCreateExclusive(directory) == 0)
            return ZL_PATH_OK;
        if (errno != EEXIST)
            return ZL_PATH_NO_WRITE;
    }
    return ZL_PATH_NOT_FOUND;
}
