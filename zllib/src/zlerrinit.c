/* The preference database "err": how a program's errors are shown and
 * logged, set from preference files and the command line. */
#include <stdio.h>

#include "zllib/zlerrdlv.h"
#include "zllib/zlerrfmt.h"
#include "zllib/zlexit.h"
#include "zllib/zlmsg.h"
#include "zllib/zlpref.h"

/* Values stored by the action and style preferences; a style of 1 selects the verbose prefix. */
enum { ACTION_STATUS_LINE = 0, ACTION_ALERT_BOX = 1, STYLE_TERSE = 0, STYLE_VERBOSE = 1 };

typedef struct ErrPref {
    const char *name;
    zlTypespec *type;
    int help; /* message of the library's catalogue */
    int byDefault;
} ErrPref;

/* Each entry is registered with its default, and its help text is expanded from the library's
   message catalogue. */
static const ErrPref ERR_PREFS[] = {
    {"action_status", &zlErrActionVT, 1144, ACTION_STATUS_LINE},
    {"action_note", &zlErrActionVT, 1145, ACTION_ALERT_BOX},
    {"action_warning", &zlErrActionVT, 1146, ACTION_ALERT_BOX},
    {"action_error", &zlErrActionVT, 1147, ACTION_ALERT_BOX},
    {"style_stderr", &zlErrStyleVT, 1148, STYLE_VERBOSE},
    {"style_statusLine", &zlErrStyleVT, 1149, STYLE_TERSE},
    {"style_alertBox", &zlErrStyleVT, 1150, STYLE_TERSE},
    {"stdout", &zlOnOffVT, 1151, 1},
    {"logging", &zlOnOffVT, 1152, 1},
    {"keep_logfiles", &zlUnsignedIntVT, 1153, 0},
};

/* The actions' preferences by the severity they set. */
static const struct {
    int severity;
    const char *name;
} ACTIONS[] = {
    {ZL_SEV_STATUS, "action_status"},
    {ZL_SEV_NOTE, "action_note"},
    {ZL_SEV_WARNING, "action_warning"},
    {ZL_SEV_ERROR, "action_error"},
};

/* The styles' preferences in the order of ErrorStyles. */
static const char *const STYLES[] = {"style_stderr", "style_statusLine", "style_alertBox"};

static zlPrefDB *errPrefs;

static int valueOf(const char *name)
{
    return ZL_VALUE_INT(zlPrefValue(errPrefs, name));
}

/* The error stream is reset to stderr on every call, while the database is opened and filled only
   once. */
void zlErrInit(int *argc, char **argv)
{
    zlErrSetStream(stderr);
    if (errPrefs != NULL)
        return;
    /* The program name, used for the log file's name, is taken from argv[0] when there is one. */
    if (*argc > 0)
        zlErrLogSetProgram(argv[0]);
    errPrefs = zlPrefDBOpen("err");
    zlOnExit((zlExitFn)ZL_ANY_FN(zlPrefDBClose), errPrefs);
    for (size_t i = 0; i < sizeof ERR_PREFS / sizeof ERR_PREFS[0]; ++i) {
        const ErrPref *pref = &ERR_PREFS[i];
        zlPrefAddEntry(errPrefs, pref->name, pref->type, zlMsgExpand(zlMsgZllib(), pref->help),
                       ZL_INT_VALUE(pref->byDefault));
    }
    /* Preference files and the command line are read before zlErrLoadPrefs copies the values out. */
    zlPrefInit(NULL, argc, argv);
    zlErrLoadPrefs();
}

/* Without an opened database nothing changes; a later call applies the current values again. */
void zlErrLoadPrefs(void)
{
    if (errPrefs == NULL)
        return;
    for (size_t i = 0; i < sizeof ACTIONS / sizeof ACTIONS[0]; ++i)
        ErrorActions[ACTIONS[i].severity] = valueOf(ACTIONS[i].name);
    for (size_t style = 0; style < sizeof STYLES / sizeof STYLES[0]; ++style)
        ErrorStyles[style] = valueOf(STYLES[style]);
    /* The "stdout" preference picks the stream used by zlErrPrintf on a console. */
    zlErrSetStream(valueOf("stdout") ? stdout : stderr);
    /* The keep count is set before logging is enabled, since enabling may open the log at once. */
    zlErrLogSetKeep(valueOf("keep_logfiles"));
    zlErrLogEnable(valueOf("logging"));
}
