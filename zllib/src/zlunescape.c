/* The literal reader: backslash escapes resolved the way string literals
 * write them. */
#include <string.h>

#include "zllib/zlstr.h"

enum { OCTAL_DIGITS = 3, BYTE_MAX = 255 };

/* Resolves the escape after a backslash at *at (which points behind the
 * backslash); returns the character, or -1 for a line continuation. */
static int resolveEscape(const char **at)
{
    static const char named[] = "bfnrtv";
    static const char values[] = "\b\f\n\r\t\v";
    char c = **at;
    if (c == '\0')
        return -1;
    ++*at;
    const char *name = strchr(named, c);
    if (name != NULL)
        return values[name - named];
    if (c == '\n')
        return -1;
    if (c < '0' || c > '7')
        return (unsigned char)c;
    int value = c - '0';
    for (int digits = 1; digits < OCTAL_DIGITS && **at >= '0' && **at <= '7'; ++digits) {
        int next = value * 8 + (**at - '0');
        if (next > BYTE_MAX)
            break;
        value = next;
        ++*at;
    }
    return value;
}

char *zlStrUnescape(const char *source, char *destination, size_t size, int delimiter, int quote)
{
    if (source == NULL || destination == NULL || size < 1)
        return NULL;
    int end = 0; /* the end character, 0 for the end of the string */
    if (delimiter != 0) {
        const char *first = strchr(source, delimiter);
        source = first == NULL ? source + strlen(source) : first + 1;
        end = delimiter;
    } else if (quote != 0) {
        end = quote;
    } else if (source[0] == '\'' || source[0] == '"') {
        end = source[0];
        ++source;
    }
    const char *at = source;
    size_t written = 0;
    destination[0] = '\0';
    if (size < 2)
        return (char *)at;
    for (;;) {
        if (*at == '\0') {
            destination[written] = '\0';
            return end != 0 ? NULL : (char *)at;
        }
        if (end != 0 && *at == end) {
            destination[written] = '\0';
            return (char *)(at + 1);
        }
        if (written == size - 1) {
            destination[written] = '\0';
            return (char *)at;
        }
        if (*at != '\\') {
            destination[written++] = *at++;
            continue;
        }
        ++at;
        int c = resolveEscape(&at);
        if (c >= 0)
            destination[written++] = (char)c;
    }
}
