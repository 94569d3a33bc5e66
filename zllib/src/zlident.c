/* Program identification banner and workspace origin. */
#include "zllib/zlident.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "zllib/zlexit.h"
#include "zllib/zlmem.h"
#include "zllib/zlpath.h"
#include "zllib/zlsprintf.h"
#include "zllib/zlstring.h"

/* ---- banner ---- */

static const zlProductIdent defaultProduct = {
    .name = "Utility Library",
    .releaseYear = "1",
    .releaseNumber = "0",
    .patchLevel = "0",
    .copyrightFirstYear = NULL, /* the build year */
    .copyrightHolder = "the authors",
};
/* Starts zeroed; a NULL name marks a product not yet set, and zlProgBanner fills in the defaults
   the first time it sees that. */
static zlProductIdent product;

/* Heap copies owned here, handed out by the two getters below and released at exit through
   freeCopy. */
static zlString bannerCopy;
static zlString programCopy;
/* Keeps the exit handlers from being registered twice when the identity is set more than once. */
static int copiesRegistered;

static const char *orDefault(const char *value, const char *fallback)
{
    return value != NULL ? value : fallback;
}

void zlProgSetProduct(const zlProductIdent *settings)
{
    const zlProductIdent *given = settings != NULL ? settings : &defaultProduct;
    product.name = orDefault(given->name, defaultProduct.name);
    product.releaseYear = orDefault(given->releaseYear, defaultProduct.releaseYear);
    product.releaseNumber = orDefault(given->releaseNumber, defaultProduct.releaseNumber);
    product.patchLevel = orDefault(given->patchLevel, defaultProduct.patchLevel);
    product.copyrightFirstYear = given->copyrightFirstYear;
    product.copyrightHolder = orDefault(given->copyrightHolder, defaultProduct.copyrightHolder);
}

const char *zlProgBuildDate(void)
{
    /* The compile date of this file, in the "Mmm dd yyyy" form the two readers below index into. */
    return __DATE__;
}

/* Writes seven characters and a terminator, so output needs 8 bytes: the two day digits (a leading
   blank becomes '0'), the month's three letters, then the last two year digits. */
void zlProgDateStamp(const char *buildDate, char *output)
{
    /* "Mmm dd yyyy": month, blank-padded day, four-digit year. */
    output[0] = buildDate[4] == ' ' ? '0' : buildDate[4];
    output[1] = buildDate[5];
    memcpy(output + 2, buildDate, 3);
    memcpy(output + 5, buildDate + 9, 2);
    output[7] = '\0';
}

static void freeCopy(void *copy)
{
    /* The pointer is cleared as well, so the getters return NULL after exit cleanup rather than a
       freed text. */
    zlStrFree(*(zlString *)copy);
    *(zlString *)copy = NULL;
}

/* The old copies are freed before the new ones are made; until the first call both getters return
   NULL. */
void zlProgSetIdent(const char *program, const char *banner)
{
    if (!copiesRegistered) {
        zlOnExit(freeCopy, &bannerCopy);
        zlOnExit(freeCopy, &programCopy);
        copiesRegistered = 1;
    }
    zlStrFree(bannerCopy);
    zlStrFree(programCopy);
    bannerCopy = zlStrDup(banner);
    programCopy = zlStrDup(program);
}

const char *zlProgIdentName(void)
{
    return programCopy;
}

const char *zlProgIdentBanner(void)
{
    return bannerCopy;
}

void zlProgBanner(char *output, const char *program, const char *version)
{
    /* Lets a banner be made without any earlier zlProgSetProduct call. */
    if (product.name == NULL)
        zlProgSetProduct(NULL);
    const char *buildDate = zlProgBuildDate();
    /* Points at the four year digits inside the date text. */
    const char *buildYear = buildDate + 7;
    char stamp[8];
    zlProgDateStamp(buildDate, stamp);
    /* The patch level appears only when it is not "0": release "1", number "0" and patch "2" print
       as 1.0.2, while patch "0" prints as 1.0. */
    int patched = strcmp(product.patchLevel, "0") != 0;
    zlSnprintf(output, ZL_BANNER_SIZE, "%s - V%s; %s %s.%s%s%s (%s)\nCopyright (c) %s-%s %s\n",
               program, version, product.name, product.releaseYear, product.releaseNumber,
               patched ? "." : "", patched ? product.patchLevel : "", stamp,
               orDefault(product.copyrightFirstYear, buildYear), buildYear,
               product.copyrightHolder);
    /* Every banner made also becomes the stored identity, whether or not it is ever printed. */
    zlProgSetIdent(program, output);
}

void zlProgBannerPrint(const char *program, const char *version)
{
    char banner[ZL_BANNER_SIZE];
    zlProgBanner(banner, program, version);
    /* The banner goes to stdout only when it is a terminal, so redirected output stays free of it;
       the identity is recorded either way. */
    if (isatty(STDOUT_FILENO)) {
        printf("%s", banner);
        fflush(stdout);
    }
}

/* ---- workspace origin ---- */

static char *origin;

/* NULL releases the stored directory. A text of ZL_PATH_MAX characters or more is refused with
   ZL_PATH_NO_ACCESS and leaves the earlier one in place. The buffer is allocated on first use and
   reused afterwards. */
int zlWsOriginSpecSet(const char *directory)
{
    if (directory == NULL) {
        zlMemFree(origin);
        origin = NULL;
        return ZL_PATH_OK;
    }
    if (strlen(directory) >= ZL_PATH_MAX)
        return ZL_PATH_NO_ACCESS;
    if (origin == NULL)
        origin = zlMemAlloc(ZL_PATH_SIZE, "WS Origin Spec");
    strcpy(origin, directory);
    return ZL_PATH_OK;
}

const char *zlWsOriginSpecGet(void)
{
    /* NULL until a directory has been set, or after it has been cleared. */
    return origin;
}
