/* Stand-in for error formatting until the error display module lands: the
 * severity conversions and the verbose chain text. */
#include "zllib/zlerrfmt.h"

#include <stdio.h>
#include <string.h>

#include "zllib/zlstr.h"
#include "zllib/zlstring.h"

/* '\0' is excluded because strchr would match the terminator; lowercase ASCII letters are folded
   by subtracting 32, the gap between 'a' and 'A'. */
int zlErrSeverityFromLetter(int letter)
{
    static const char letters[] = "ESIWFZD";
    const char *found = letter == '\0' ? NULL : strchr(letters, letter >= 'a' && letter <= 'z' ? letter - 32 : letter);
    return found == NULL ? ZL_SEV_ERROR : (int)(found - letters);
}

const char *zlErrSeverityName(int severity)
{
    static const char *const names[] = {"Error", "Status", "Note", "Warning", "Fatal", "Internal Error", "Disabled"};
    /* Severities outside 0 to ZL_SEV_DISABLED are named "Error". */
    return severity >= 0 && severity <= ZL_SEV_DISABLED ? names[severity] : names[0];
}

/* Always the verbose form, without consulting any style table: for catalogue "lib", Warning,
   number 12 the prefix is "lib: Warning 12: ". */
const char *zlErrFormat(const errorObject *chain)
{
    zlStrBuf *text = zlStrBufNew(128);
    for (const errorObject *error = chain; error != NULL; error = error->next) {
        if (error != chain)
            zlStrBufAppend(text, "\n+");
        if (!zlStrEq(error->catalogue, "USER_FORMATTED")) {
            /* The leading blank puts the number after the severity name; with number 0 the string
               stays empty and the name is followed directly by ": ". */
            char number[16] = "";
            if (error->number != 0)
                snprintf(number, sizeof number, " %d", (int)error->number);
            /* A null catalogue is written as an empty field, so the line starts with ": ". */
            zlStrBufAppendList(text, error->catalogue != NULL ? error->catalogue : "", ": ",
                               zlErrSeverityName(error->severity), number, ": ", NULL);
            if (error->location != NULL && error->location[0] != '\0')
                zlStrBufAppendList(text, error->location, ": ", NULL);
        }
        if (error->text != NULL)
            zlStrBufAppend(text, error->text);
    }
    const char *formatted = zlStrJoinStatic(zlStrBufText(text), NULL);
    zlStrBufFree(text);
    return formatted;
}
