/* zlmsgcmp [options] SOURCE CATALOGUE: compiles a message source into a
 * binary catalogue, reporting every faulty line. A fault fails the build
 * and leaves no catalogue behind, unless "+skip" leaves the faulty messages
 * out instead.
 *
 * The options are preferences of the database "zlmsgcmp", set with the
 * library's own syntax ("+skip" on, "-skip" off) and listed by "-help". */
#include <stdio.h>

#include "zllib/zlcmd.h"
#include "zllib/zldufsb.h"
#include "zllib/zlfile.h"
#include "zllib/zlmsgcmp.h"
#include "zllib/zlpref.h"

static const char OPTIONS[] = "zlmsgcmp";

enum { EXIT_FAULTS = 1, EXIT_USAGE = 2 };

typedef struct Report {
    const char *source;
    int skip;
    int verbose;
    int faults;
} Report;

static zlPrefDB *declareOptions(void)
{
    zlPrefSetDefaultDB(OPTIONS);
    zlPrefDB *options = zlPrefDBOpen(OPTIONS);
    zlPrefAddEntry(options, "skip", &zlOnOffVT,
                   "Leave faulty messages out of the catalogue instead of failing.",
                   ZL_INT_VALUE(0));
    zlPrefAddEntry(options, "verbose", &zlOnOffVT, "Report every compiled message too.",
                   ZL_INT_VALUE(0));
    return options;
}

static const char *describe(int status)
{
    switch (status) {
    case ZL_MSGCMP_BAD_LITERAL: return "the text is not a valid quoted literal";
    case ZL_MSGCMP_NO_FILES: return "no source or no catalogue";
    case ZL_MSGCMP_WRITE_FAILED: return "writing the catalogue failed";
    case ZL_MSGCMP_BAD_CONVERSION: return "invalid conversion or argument position";
    case ZL_MSGCMP_OPEN_COMMENT: return "the comment holding the text is not closed";
    case ZL_MSGCMP_BAD_VERSION: return "the version is not three dot-separated numbers";
    case ZL_MSGCMP_POSITION_GAP: return "the argument positions have a gap";
    case ZL_MSGCMP_DUPLICATE: return "the message number occurs twice";
    case ZL_MSGCMP_BAD_SEVERITY: return "unknown severity letter";
    default: return "fault";
    }
}

/* A duplicate number is never skipped: both entries would stay in the
 * index. */
static int reportLine(int status, int line, int number, const char *text, void *arg)
{
    Report *report = arg;
    if (status == ZL_MSGCMP_COMPILED && report->verbose)
        printf("%s:%d: message %d: compiled\n", report->source, line, number);
    if (status >= 0)
        return 0;
    ++report->faults;
    fprintf(stderr, "%s:%d: message %d: %s%s%s\n", report->source, line, number, describe(status),
            text[0] != '\0' ? ": " : "", text);
    return !report->skip || status == ZL_MSGCMP_DUPLICATE;
}

/* The exit status: 0 for a catalogue written. */
static int compile(const char *sourceName, const char *catalogueName, Report *report)
{
    FILE *source = fopen(sourceName, "r");
    if (source == NULL) {
        perror(sourceName);
        return EXIT_FAULTS;
    }
    zlDufsB *catalogue = zlDufsBFopen(catalogueName, "w");
    if (catalogue == NULL) {
        perror(catalogueName);
        fclose(source);
        return EXIT_FAULTS;
    }
    int status = zlMsgCompile(source, catalogue, reportLine, report);
    zlDufsBFclose(catalogue);
    fclose(source);
    if (status == 0 && (report->faults == 0 || report->skip))
        return 0;
    zlFileRemove(catalogueName, 3);
    return EXIT_FAULTS;
}

int main(int argc, char **argv)
{
    zlPrefDB *options = declareOptions();
    if (zlPrefHelp(&argc, argv))
        return 0;
    zlPrefInit(NULL, &argc, argv);
    if (argc != 3) {
        fprintf(stderr, "usage: %s [+skip] [+verbose] SOURCE CATALOGUE (-help lists the options)\n",
                argv[0]);
        return EXIT_USAGE;
    }
    Report report = {argv[1], ZL_VALUE_INT(zlPrefValue(options, "skip")),
                     ZL_VALUE_INT(zlPrefValue(options, "verbose")), 0};
    return compile(argv[1], argv[2], &report);
}
