/* Command-line scanning, preference options and the help listing. */
#include "zllib/zlcmd.h"

#include <stdio.h>
#include <string.h>

#include "zllib/zlpath.h"
#include "zllib/zlpref.h"
#include "zllib/zlstr.h"
#include "zlprefint.h"

/* A printed value longer than HELP_VALUE_MAX characters is cut to its first HELP_VALUE_CUT
   followed by "...", and descriptions are broken into pieces of at most HELP_PIECE columns. */
enum {
    HELP_VALUE_MAX = 70,
    HELP_VALUE_CUT = 26,
    HELP_PIECE = 58,
    HELP_LINE = 128
};

/* The name that options without a database prefix resolve to; it counts only while defaultChosen
   is set and defaultOff is clear, as activeDefaultDB checks. A NULL name still marks the default
   as chosen, so zlPrefHelp then derives none from the program path. */
static char defaultDB[ZL_PREF_NAME_MAX + 1];
static int defaultChosen;
static int defaultOff;

/* ---- scanning ---- */

/* Takes n arguments at position i out and puts them behind the rest. */
static void moveBehind(int *argc, char **argv, int i, int n)
{
    /* Both moved pointers are saved first because the memmove overwrites their slots; n is 1 or 2.
       Example: [prog, -a, x, f] with i 1 and n 2 becomes [prog, f, -a, x] and argc drops from 4 to
       2, leaving the taken pair just past the new end. */
    char *taken[2] = {argv[i], n > 1 ? argv[i + 1] : NULL};
    memmove(argv + i, argv + i + n, sizeof *argv * (size_t)(*argc - i - n));
    for (int k = 0; k < n; ++k)
        argv[*argc - n + k] = taken[k];
    *argc -= n;
}

int zlCmdScan(int *argc, char **argv, zlCmdHandlerFn handler, void *arg)
{
    /* Handler results: 1 takes the option out, 2 takes it and its value (the option alone when it
       is last), 3 leaves it and moves on, and anything else, 0 included, ends the scan with that
       result. Taken arguments shift the rest down, so i stays put after them. */
    int i = 1;
    while (i < *argc) {
        if (argv[i][0] != '-' && argv[i][0] != '+') {
            ++i;
            continue;
        }
        const char *next = i + 1 < *argc ? argv[i + 1] : NULL;
        int result = handler(argv[i], next, arg);
        if (result == 1)
            moveBehind(argc, argv, i, 1);
        else if (result == 2)
            moveBehind(argc, argv, i, next != NULL ? 2 : 1);
        else if (result == 3)
            ++i;
        else
            return result;
    }
    return 0;
}

/* ---- the default database ---- */

void zlPrefSetDefaultDB(const char *name)
{
    defaultChosen = 1;
    defaultOff = name == NULL;
    if (name != NULL)
        zlStrNCopy(defaultDB, name, ZL_PREF_NAME_MAX + 1);
}

void zlPrefDefaultDBFromProgram(const char *programPath)
{
    char name[ZL_PATH_SIZE];
    if (zlPathSplit(programPath, NULL, NULL, name, NULL) == ZL_PATH_OK)
        zlPrefSetDefaultDB(name);
}

int zlPrefDefaultDBChosen(void)
{
    return defaultChosen;
}

void zlPrefDefaultDBReset(void)
{
    defaultChosen = 0;
    defaultOff = 0;
    defaultDB[0] = '\0';
}

static const char *activeDefaultDB(void)
{
    return defaultChosen && !defaultOff ? defaultDB : NULL;
}

/* ---- preference options ---- */

/* The preference an option argument names, or NULL. */
static zlPref *optionPref(const char *argument)
{
    char database[ZL_PREF_NAME_MAX + 1];
    const char *body = argument + 1;
    const char *dot = strchr(body, '.');
    const char *option;
    /* A dot after at least one character splits "db.option". A leading dot, as in "-.verbose", or
       no dot at all falls to the default database, and without one the option is unknown. */
    if (dot != NULL && dot > body) {
        if (dot - body > ZL_PREF_NAME_MAX)
            return NULL;
        memcpy(database, body, (size_t)(dot - body));
        database[dot - body] = '\0';
        option = dot + 1;
    } else if (activeDefaultDB() != NULL) {
        strcpy(database, activeDefaultDB());
        option = body[0] == '.' ? body + 1 : body;
    } else {
        return NULL;
    }
    size_t length = strlen(option);
    if (length < 1 || length > ZL_PREF_NAME_MAX || zlPrefRegistry() == NULL)
        return NULL;
    char key[ZL_PREF_NAME_MAX + 1];
    strcpy(key, option);
    /* Database and option are looked up lowercased, so "-Sim.Steps" and "-sim.steps" name the same
       preference. */
    zlPrefDB *registered = zlHashGet(zlPrefRegistry(), zlStrLower(database));
    return registered != NULL ? zlPrefLookup(registered, zlStrLower(key)) : NULL;
}

int zlPrefCmdOption(const char *argument, const char *next, void *unused)
{
    (void)unused;
    zlPref *pref = optionPref(argument);
    if (pref == NULL)
        return 3;
    if (zlTypeIsBoolean(pref->type)) {
        zlPrefStore(pref, ZL_INT_VALUE(argument[0] == '+'), ZL_PREF_BY_COMMAND_LINE);
        return 1;
    }
    /* A value-taking option with nothing after it is left in place too; otherwise the next
       argument is parsed by the preference's type and result 2 moves both behind. */
    if (next == NULL)
        return 3;
    zlPrefStore(pref, zlTypeParse(pref->type, next), ZL_PREF_BY_COMMAND_LINE);
    return 2;
}

/* ---- help ---- */

static void printDescription(const char *description)
{
    const char *rest = strncmp(description, "~~", 2) == 0 ? description + 2 : description;
    while (*rest != '\0') {
        size_t length = strlen(rest);
        /* A piece ends at a newline within the first HELP_PIECE characters, else, for longer text,
           at the last blank at or before that column; a word with no blank before it runs on to
           the next blank. The separator is skipped, so 70 characters with a space at 50 print as
           lines of 50 and 19. */
        const char *newline = memchr(rest, '\n', length < HELP_PIECE ? length : HELP_PIECE);
        size_t cut = length;
        if (newline != NULL) {
            cut = (size_t)(newline - rest);
        } else if (length > HELP_PIECE) {
            cut = HELP_PIECE;
            while (cut > 0 && strchr(" \n\t", rest[cut]) == NULL)
                --cut;
            if (cut == 0 && strchr(" \n\t", rest[0]) == NULL) {
                cut = HELP_PIECE + strcspn(rest + HELP_PIECE, " \n\t");
            }
        }
        printf("%20s%.*s\n", "", (int)cut, rest);
        rest += cut;
        if (*rest != '\0')
            ++rest;
    }
}

static int printHelpEntry(void *arg, zlPrefDB *database, const char *databaseName, const char *name,
                          const char *description, zlTypespec *type, zlValue value,
                          zlValue defaultValue, int isSet)
{
    (void)arg;
    (void)database;
    (void)defaultValue;
    (void)isSet;
    char fullName[2 * ZL_PREF_NAME_MAX + 2];
    /* Preferences of the active default database are listed bare, the form optionPref accepts for
       them; others as "db.name". */
    if (activeDefaultDB() != NULL && strcmp(databaseName, activeDefaultDB()) == 0)
        snprintf(fullName, sizeof fullName, "%s", name);
    else
        snprintf(fullName, sizeof fullName, "%s.%s", databaseName, name);
    char argumentText[HELP_LINE];
    /* Booleans show their first enum word in parentheses; other types show their name in angle
       brackets without a trailing "_t", so "int_t" prints as "<int>". */
    if (zlTypeIsBoolean(type)) {
        snprintf(argumentText, sizeof argumentText, "(%s)",
                 ((const zlEnumWords *)type->parameter)->words[0]);
    } else {
        size_t length = strlen(type->name);
        if (length >= 2 && strcmp(type->name + length - 2, "_t") == 0)
            length -= 2;
        snprintf(argumentText, sizeof argumentText, "<%.*s>", (int)length, type->name);
    }
    zlString printed = zlTypePrintDup(type, value);
    if (strlen(printed) > HELP_VALUE_MAX)
        strcpy(printed + HELP_VALUE_CUT, "...");
    char line[sizeof fullName + sizeof argumentText + 32];
    snprintf(line, sizeof line, "%s%-25s %s", "-", fullName, argumentText);
    printf("%-47s [%s]\n", line, printed);
    zlStrFree(printed);
    printDescription(description);
    return 1;
}

int zlPrefHelp(int *argc, char **argv)
{
    /* Without a chosen default, the program name becomes it first, so the listing shows that
       database's names bare. */
    if (*argc > 0 && !defaultChosen)
        zlPrefDefaultDBFromProgram(argv[0]);
    for (int i = 1; i < *argc; ++i) {
        /* Any help word after the program name prints the listing and returns 1; the arguments are
           left untouched. */
        if (zlStrEq(argv[i], "-usage") || zlStrEq(argv[i], "-?") || zlStrEq(argv[i], "-help")) {
            printf("Options for %s\n", argv[0]);
            zlPrefVisitAllShown(NULL, printHelpEntry, NULL);
            return 1;
        }
    }
    return 0;
}

/* ---- generic options ---- */

int zlCmdParseOptions(int *argc, char **argv, const char *const *valueWords, int valueCount,
                      const char **values, const char *const *flagWords, int flagCount, int *flags)
{
    int i = 1;
    /* Only leading options are parsed: the first argument without '-' or matching no word ends the
       loop. A value word that is the last argument is tried as a flag instead. */
    while (i < *argc && argv[i][0] == '-') {
        int value = zlStrAbbrevCase(argv[i] + 1, valueWords, valueCount);
        if (value >= 0 && i + 1 < *argc) {
            values[value] = argv[i + 1];
            i += 2;
            continue;
        }
        int flag = zlStrAbbrevCase(argv[i] + 1, flagWords, flagCount);
        if (flag < 0)
            break;
        flags[flag] = 1;
        ++i;
    }
    /* The consumed options are closed up behind argv[0]: [p, -o, out, -v, file] with value word
       "o" and flag "v" becomes [p, file], returning 3. */
    int consumed = i - 1;
    memmove(argv + 1, argv + i, sizeof *argv * (size_t)(*argc - i));
    *argc -= consumed;
    return consumed;
}

char *zlCmdRemove(int *argc, char **argv, const char *word, int withValue)
{
    int taken = withValue ? 2 : 1;
    /* Scanning starts at argv[0] and takes only the first exact match with room for its value
       after it; the value, or the word itself when withValue is 0, is returned, and argv is
       NULL-terminated after the close-up. */
    for (int i = 0; i + taken <= *argc; ++i) {
        if (zlStrCmp(argv[i], word) != 0)
            continue;
        char *removed = argv[i + taken - 1];
        memmove(argv + i, argv + i + taken, sizeof *argv * (size_t)(*argc - i - taken));
        *argc -= taken;
        argv[*argc] = NULL;
        return removed;
    }
    return NULL;
}
