/* Backslash escapes of quoted texts: reading them and writing them. */
#include <string.h>

#include "zllib/zlcmd.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"

enum { UNESCAPE_BUFFER = 16 };

/* An end character that no text holds: the reader then runs to the end. */
enum { NO_END_CHARACTER = 256 };

zlStrBuf *zlStrUnescapeBuf(const char *text)
{
    if (text == NULL)
        return NULL;
    zlStrBuf *buffer = zlStrBufNew(UNESCAPE_BUFFER);
    /* Room is made for at least the whole text before unescaping into it. */
    zlStrBufGrow(buffer, (int)strlen(text));
    zlStrUnescape(text, buffer->text, (size_t)buffer->capacity + 1, 0, NO_END_CHARACTER);
    /* The length is recounted from the terminator zlStrUnescape wrote. */
    buffer->length = (int)strlen(buffer->text);
    return buffer;
}

char *zlStrEscape(const char *text, char *destination, size_t size)
{
    /* Pairs of a control character and its escape letter; only even positions are source
       characters, so a plain 'n' in an odd position is never escaped. */
    static const char controls[] = "\bb\tt\nn\vv\ff\rr";
    if (text == NULL || destination == NULL || size < 1)
        return NULL;
    size_t written = 0;
    /* With the loop stopping at the terminator, strchr never sees '\0', and '\n' at position 4
       becomes "\n" with letter 'n'. */
    for (const unsigned char *p = (const unsigned char *)text; *p != '\0'; ++p) {
        char item[5];
        size_t length;
        const char *control = strchr(controls, *p);
        if (control != NULL && (control - controls) % 2 == 0) {
            item[0] = '\\';
            item[1] = control[1];
            length = 2;
        } else if (*p == '"' || *p == '\\') {
            item[0] = '\\';
            item[1] = (char)*p;
            length = 2;
        } else if (*p >= 32 && *p <= 126) {
            item[0] = (char)*p;
            length = 1;
        } else {
            /* Other bytes become three octal digits: 233 is 3*64 + 5*8 + 1 and so gives "\351",
               and 127 gives "\177". */
            item[0] = '\\';
            item[1] = (char)('0' + (*p >> 6));
            item[2] = (char)('0' + ((*p >> 3) & 7));
            item[3] = (char)('0' + (*p & 7));
            length = 4;
        }
        /* An item that does not fit whole is left out with everything after it, so an escape is
           never split and the result is always terminated; a size of 1 gives "". */
        if (written + length + 1 > size)
            break;
        memcpy(destination + written, item, length);
        written += length;
    }
    destination[written] = '\0';
    return destination;
}
