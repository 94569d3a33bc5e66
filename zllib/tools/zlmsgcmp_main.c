/* zlmsgcmp SOURCE CATALOGUE: compiles a message source into a binary
 * catalogue, reporting every faulty line; any fault fails the build and
 * leaves no catalogue behind. */
#include <stdio.h>

#include "zllib/zldufsb.h"
#include "zllib/zlexc.h"
#include "zllib/zlfile.h"
#include "zllib/zlmsgcmp.h"

typedef struct Report {
    const char *source;
    int faults;
} Report;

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

static int reportLine(int status, int line, int number, const char *text, void *arg)
{
    Report *report = arg;
    if (status >= 0)
        return 0;
    ++report->faults;
    fprintf(stderr, "%s:%d: message %d: %s%s%s\n", report->source, line, number, describe(status),
            text[0] != '\0' ? ": " : "", text);
    return 1;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s SOURCE CATALOGUE\n", argv[0]);
        return 2;
    }
    FILE *source = fopen(argv[1], "r");
    if (source == NULL) {
        perror(argv[1]);
        return 1;
    }
    zlDufsB *catalogue = zlDufsBFopen(argv[2], "w");
    if (catalogue == NULL) {
        perror(argv[2]);
        fclose(source);
        return 1;
    }
    Report report = {argv[1], 0};
    int status = zlMsgCompile(source, catalogue, reportLine, &report);
    zlDufsBFclose(catalogue);
    fclose(source);
    if (status == 0 && report.faults == 0)
        return 0;
    zlFileRemove(argv[2], 3);
    return 1;
}
