/* Process identity kept by the library: the identification banner that a
 * program prints at start, and the workspace origin directory that
 * data-file lookups consult. */
#ifndef ZLLIB_ZLIDENT_H
#define ZLLIB_ZLIDENT_H

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

/* A banner holds at most ZL_BANNER_SIZE - 1 characters; zlProgBanner's
 * output buffer must hold ZL_BANNER_SIZE. */
#define ZL_BANNER_SIZE 260

/* The product a program belongs to, as its banner names it. The program
 * sets it; fields left NULL keep their neutral defaults. The copyright
 * line reads "Copyright (c) <first year>-<build year> <holder>". */
typedef struct zlProductIdent {
    const char *name;
    const char *releaseYear;
    const char *releaseNumber;
    const char *patchLevel; /* "0": no patch suffix */
    const char *copyrightFirstYear;
    const char *copyrightHolder;
} zlProductIdent;
void zlProgSetProduct(const zlProductIdent *product); /* NULL: defaults */

/* "tool - V1.4; <product> <year>.<release>[.<patch>] (<build date>)\n"
 * followed by the copyright line and "\n". Keeps copies of the banner and
 * the program name. */
void zlProgBanner(char *output, const char *program, const char *version);
/* Prints the banner on standard output only when that is a terminal; the
 * copies are kept either way. */
void zlProgBannerPrint(const char *program, const char *version);
void zlProgSetIdent(const char *program, const char *banner);
const char *zlProgIdentName(void);
const char *zlProgIdentBanner(void);

/* The library's build date as the compiler gives it ("Jan  5 2010"), and
 * such a date in the banner's form ("05Jan10"; output of 8 bytes). */
const char *zlProgBuildDate(void);
void zlProgDateStamp(const char *buildDate, char *output);

/* 0 stored (NULL clears); 7 for 255 characters or more, nothing stored. */
int zlWsOriginSpecSet(const char *directory);
const char *zlWsOriginSpecGet(void);

ZL_END_DECLS

#endif
