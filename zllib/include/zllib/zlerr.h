/* Error records: reference-counted, chained newest first. */
#ifndef ZLLIB_ZLERR_H
#define ZLLIB_ZLERR_H

#include <stdarg.h>
#include <stdint.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

typedef struct zlMsgFile zlMsgFile;

/* Severity codes kept in the int32_t severity field run from 0 to 6; because ZL_SEV_ERROR is 0, a
   zero-filled record reads as an error. */
enum zlErrSeverity {
    ZL_SEV_ERROR = 0,
    ZL_SEV_STATUS = 1,
    ZL_SEV_NOTE = 2,
    ZL_SEV_WARNING = 3,
    ZL_SEV_FATAL = 4,
    ZL_SEV_INTERNAL = 5,
    ZL_SEV_DISABLED = 6
};

/* Records link through next into a chain, newest first, and refs counts the holders of a record. */
typedef struct errorObject {
    char *catalogue; /* pooled copy or NULL */
    char *location;  /* pooled copy or NULL */
    char *text;      /* pooled copy or NULL, without the severity prefix */
    /* Points at the next older record in the chain, or NULL at the end. */
    struct errorObject *next;
    int32_t number;
    int32_t severity;
    int32_t refs;
} errorObject;

/* Creation: each returns a new record with one reference and no next. */
errorObject *zlErrNew(const char *location, const char *catalogue, int number, int severity,
                      int unused, const char *text);
/* Unlike zlErrNew, this takes no location and no number. */
errorObject *zlErrNewText(const char *catalogue, int severity, const char *text);
errorObject *zlErrBuildVa(const char *location, zlMsgFile *catalogue, int number, va_list args);
/* The variadic form of zlErrBuildVa: the message arguments follow number. */
errorObject *zlErrBuild(const char *location, zlMsgFile *catalogue, int number, ...);

/* Chains. */
errorObject *zlErrRetain(errorObject *chain);
void zlErrRelease(errorObject *chain);
/* Takes the head by address, so it can change the caller's head pointer. */
void zlErrUnwindTo(errorObject **head, errorObject *stop);
errorObject *zlErrAppend(errorObject *a, errorObject *b);
void zlErrAppendLine(errorObject *error, const char *line);
int zlErrContains(const errorObject *chain, const errorObject *record);

const char *zlErrCatalogue(const errorObject *error);
const char *zlErrLocation(const errorObject *error);
const char *zlErrText(const errorObject *error);
int zlErrNumber(const errorObject *error);
int zlErrSeverity(const errorObject *error);

typedef int (*zlErrVisitor)(errorObject *error, void *arg);
typedef int (*zlErrVisitor2)(errorObject *error, void *arg1, void *arg2);
int zlErrVisit(errorObject *chain, zlErrVisitor visitor, void *arg);
int zlErrVisit2(errorObject *chain, zlErrVisitor2 visitor, void *arg1, void *arg2);

ZL_END_DECLS

#endif
