/* A stand-in for the error-tracking library: it keeps the last text it was
 * given. */
#include <string.h>

#define EXPORT __attribute__((visibility("default")))

static char lastText[4096];

EXPORT void zwOfficeTrackErrors(const char *text)
{
    strncpy(lastText, text, sizeof lastText - 1);
}

EXPORT const char *zwTestLastText(void)
{
    return lastText;
}
