/* What the preference modules share: the records and the registries. */
#ifndef ZLLIB_SRC_ZLPREFINT_H
#define ZLLIB_SRC_ZLPREFINT_H

#include "zllib/zlhash.h"
#include "zllib/zlpref.h"

enum { ZL_PREF_NAME_MAX = 80 };

struct zlPrefDB {
    char *key;
    char *displayName;
    int refs;
    zlHashTable *prefs;
};

struct zlPref {
    zlTypespec *type;
    char *key;
    char *name;
    zlMsgFile *catalogue;
    char *sourceFile;
    char *description; /* without a catalogue */
    int message;       /* with a catalogue */
    int line;
    long order;
    zlValue defaultValue;
    zlValue value;
    unsigned flags;
};

/* The registered databases (NULL before the first zlPrefDBOpen). */
zlHashTable *zlPrefRegistry(void);
zlPref *zlPrefLookup(const zlPrefDB *database, const char *key);
/* Frees the old value when set, stores the new one (not copied) and adds
 * the flags. */
void zlPrefStore(zlPref *pref, zlValue value, unsigned flags);
/* A database outside the registered registry, and its release. */
zlPrefDB *zlPrefDatabaseNew(const char *name);
void zlPrefDatabaseFree(zlPrefDB *database);
/* The preferences in creation order, NULL-terminated (free with
 * zlMemFree). */
zlPref **zlPrefSorted(const zlPrefDB *database);
/* The description as shown ("" for none). */
const char *zlPrefDescription(const zlPref *pref);
int zlPrefIsHidden(const zlPref *pref);
/* 0 for a heap-typed preference whose value is NULL: there is nothing to
 * print. */
int zlPrefHoldsValue(const zlPref *pref);

#endif
