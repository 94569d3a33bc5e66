/* The rules for legal file names. */
#include "zllib/zlfile.h"

#include <string.h>

#include "zllib/zlpath.h"

/* Letters, digits and the listed punctuation only. The terminator is excluded explicitly because
   strchr would otherwise find the list's own '\0'. */
static int isLegalChar(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return 1;
    return c != '\0' && strchr("_-#$~!%^&()'+@`", c) != NULL;
}

static int isLegalText(const char *text)
{
    /* NULL, empty, and texts longer than ZL_PATH_MAX characters are all illegal. */
    if (text == NULL || text[0] == '\0' || strlen(text) > ZL_PATH_MAX)
        return 0;
    for (; *text != '\0'; ++text)
        if (!isLegalChar((unsigned char)*text))
            return 0;
    return 1;
}

/* Keeps the first 255 characters and turns every illegal one into '$'. */
static int makeLegalText(char *text)
{
    /* An empty or NULL text is left as it is and reported with ZL_PATH_TOO_LONG. */
    if (text == NULL || text[0] == '\0')
        return ZL_PATH_TOO_LONG;
    if (strlen(text) > ZL_PATH_MAX)
        text[ZL_PATH_MAX] = '\0';
    for (; *text != '\0'; ++text)
        if (!isLegalChar((unsigned char)*text))
            *text = '$';
    return ZL_PATH_OK;
}

int zlIsLegalBaseName(const char *name)
{
    return isLegalText(name);
}

int zlIsLegalExtension(const char *extension)
{
    return isLegalText(extension);
}

int zlMakeLegalBaseName(char *name)
{
    return makeLegalText(name);
}

int zlMakeLegalExtension(char *extension)
{
    return makeLegalText(extension);
}

int zlIsLegalFileName(const char *path)
{
    char name[ZL_PATH_SIZE];
    char extension[ZL_PATH_SIZE];
    /* The directory and device parts are not checked; only the name and the extension must pass. */
    return zlPathSplit(path, NULL, NULL, name, extension) == ZL_PATH_OK && isLegalText(name) &&
           isLegalText(extension);
}

/* Splits the path, repairs the name and the extension in place, then rebuilds the path into the
   same buffer. A name "a b" comes back as "a$b". A failure at any step returns ZL_PATH_TOO_LONG. */
int zlMakeLegalFileName(char *path)
{
    char device[2];
    char directory[ZL_PATH_SIZE];
    char name[ZL_PATH_SIZE];
    char extension[ZL_PATH_SIZE];
    if (zlPathSplit(path, device, directory, name, extension) != ZL_PATH_OK ||
        makeLegalText(name) != ZL_PATH_OK || makeLegalText(extension) != ZL_PATH_OK ||
        zlPathMake(path, device, directory, name, extension) != ZL_PATH_OK)
        return ZL_PATH_TOO_LONG;
    return ZL_PATH_OK;
}
