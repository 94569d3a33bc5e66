/* Plain string functions. */
#include "zllib/zlstr.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <kvkernel/BaseKernel.h>
#include "zllib/zlmem.h"
#include "zltoken.h"

/* ASCII-only upper-casing: 'a' to 'z' move down by 32 (e.g. 'q' 113 becomes 'Q' 81), and every
   other value, including bytes above 127, comes back unchanged whatever the locale. */
static int upperAscii(int c)
{
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

static int lowerAscii(int c)
{
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

/* The cast to unsigned char keeps high-bit bytes non-negative, since isspace is undefined for
   negative values other than EOF. */
static int isWhite(char c)
{
    return isspace((unsigned char)c);
}

/* The terminator is never a member: strchr would find the NUL of any set, so c == '\0' is rejected
   first. A NULL set contains nothing. */
int zlStrInSet(const char *set, int c)
{
    return c != '\0' && set != NULL && strchr(set, c) != NULL;
}

/* Null ordering: NULL sorts first; returns 2 when neither is NULL. */
static int nullOrder(const char *a, const char *b)
{
    if (a == b)
        return 0;
    if (a == NULL)
        return -1;
    if (b == NULL)
        return 1;
    /* 2 lies outside the -1/0/1 results, so callers can tell "compare the text" apart from an
       order already decided by NULLs. */
    return 2;
}

int zlStrEq(const char *a, const char *b)
{
    /* The same pointer, including two NULLs, is equal; exactly one NULL is unequal. */
    if (a == b)
        return 1;
    return a != NULL && b != NULL && strcmp(a, b) == 0;
}

int zlStrEqKey(const char *a, const char *b)
{
    if (a == b)
        return 1;
    return a != NULL && b != NULL && BaseKernelStrCompare(a, b) == 0;
}

/* NULL sorts before any string and two NULLs are equal; otherwise the order is
   BaseKernelStrCompare's. */
int zlStrCmp(const char *a, const char *b)
{
    int order = nullOrder(a, b);
    return order != 2 ? order : BaseKernelStrCompare(a, b);
}

/* Compares at most n characters after folding each to ASCII upper case, so the sign follows
   upper-case codes: 'a' against '_' compares 'A' (65) with '_' (95) and is negative. */
int zlStrNCaseCmp(const char *a, const char *b, size_t n)
{
    /* n == 0 counts as equal even when one side is NULL, because this test comes before the NULL
       ordering. */
    if (n == 0)
        return 0;
    int order = nullOrder(a, b);
    if (order != 2)
        return order;
    for (size_t i = 0; i < n; ++i) {
        int ca = upperAscii((unsigned char)a[i]);
        int cb = upperAscii((unsigned char)b[i]);
        if (ca != cb)
            return ca - cb;
        /* The two characters are equal here, so a NUL means both strings ended together before n
           characters. */
        if (ca == '\0')
            break;
    }
    return 0;
}

int zlStrHasChar(const char *text, int c)
{
    return text != NULL && zlStrInSet(text, c);
}

/* Accepts an optional leading sign, digits with at most one dot, and one exponent with its own
   optional sign: "-1.5e+3" passes, while "1e", "e5", "1.2.3" and "1e2.5" all fail. */
int zlStrIsNumber(const char *text)
{
    if (text == NULL || text[0] == '\0')
        return 0;
    int seenDot = 0;
    int seenExponent = 0;
    for (size_t i = 0; text[i] != '\0'; ++i) {
        char c = text[i];
        /* last marks the final character, which may be neither an exponent letter nor a sign. */
        int last = text[i + 1] == '\0';
        if (c >= '0' && c <= '9')
            continue;
        if (c == '.') {
            if (seenDot || seenExponent)
                return 0;
            seenDot = 1;
        } else if (c == 'e' || c == 'E') {
            if (seenExponent || i == 0 || last)
                return 0;
            seenExponent = 1;
        } else if (c == '+' || c == '-') {
            /* A sign is allowed only as the first character or straight after e/E. */
            int afterExponent = i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E');
            if ((i != 0 && !afterExponent) || last)
                return 0;
        } else {
            return 0;
        }
    }
    return 1;
}

/* Glob match in which '*' is any run (even an empty one) and '?' is any one character; every other
   pattern character must equal the text exactly, so "a*c" matches "abbc" and "ac" but not "ab". */
static int matchFrom(const char *pattern, const char *text)
{
    for (;;) {
        if (*pattern == '*') {
            /* A run of stars behaves like one star. */
            while (*pattern == '*')
                ++pattern;
            /* A trailing star matches the whole rest of the text. */
            if (*pattern == '\0')
                return 1;
            /* Tries each text position where the character after the star can match and recurses
               on the remainder; an empty rest of text is not tried, because a non-empty pattern
               left after the star needs at least one character. */
            for (; *text != '\0'; ++text)
                if ((*pattern == '?' || *pattern == *text) && matchFrom(pattern + 1, text + 1))
                    return 1;
            return 0;
        }
        if (*pattern == '\0')
            return *text == '\0';
        if (*text == '\0' || (*pattern != '?' && *pattern != *text))
            return 0;
        ++pattern;
        ++text;
    }
}

int zlStrMatch(const char *pattern, const char *text)
{
    /* Two NULLs match each other; a single NULL matches nothing. */
    if (pattern == NULL || text == NULL)
        return pattern == text;
    return matchFrom(pattern, text);
}

char *zlStrChr(const char *text, int c)
{
    return text == NULL ? NULL : strchr(text, c);
}

char *zlStrRChr(const char *text, int c)
{
    return text == NULL ? NULL : strrchr(text, c);
}

char *zlStrPBrk(const char *text, const char *set)
{
    return text == NULL || set == NULL ? NULL : strpbrk(text, set);
}

char *zlStrStr(const char *text, const char *part)
{
    /* A part longer than the text cannot occur, so the length test returns early; an empty part
       makes strstr return text itself. */
    if (text == NULL || part == NULL || strlen(part) > strlen(text))
        return NULL;
    return strstr(text, part);
}

/* Slides a window of part's length along the text and compares each window with zlStrNCaseCmp, so
   only ASCII letters fold. The leftmost match wins, and an empty part matches at offset 0. */
char *zlStrCaseStr(const char *text, const char *part)
{
    if (text == NULL || part == NULL)
        return NULL;
    size_t partLength = strlen(part);
    size_t textLength = strlen(text);
    if (partLength > textLength)
        return NULL;
    for (size_t i = 0; i + partLength <= textLength; ++i)
        if (zlStrNCaseCmp(text + i, part, partLength) == 0)
            return (char *)text + i;
    return NULL;
}

/* Searches backwards from the last byte; a length of 0 finds nothing. */
void *zlMemRChr(const void *block, int byte, size_t length)
{
    if (block == NULL)
        return NULL;
    const unsigned char *bytes = block;
    for (size_t i = length; i > 0; --i)
        if (bytes[i - 1] == (unsigned char)byte)
            return (void *)(bytes + i - 1);
    return NULL;
}

/* Returns a pointer into the same text, not a copy. */
char *zlStrSkipSpace(const char *text)
{
    if (text == NULL)
        return NULL;
    while (isWhite(*text))
        ++text;
    return (char *)text;
}

/* Copies at most n-1 characters and always terminates, so destination must hold n bytes; a NULL
   source gives an empty string and n == 0 writes nothing. E.g. n = 4 and "hello" give "hel". */
char *zlStrNCopy(char *destination, const char *source, size_t n)
{
    if (n == 0)
        return destination;
    size_t length = source == NULL ? 0 : strnlen(source, n - 1);
    memcpy(destination, source == NULL ? "" : source, length);
    destination[length] = '\0';
    return destination;
}

char *zlStrLower(char *text)
{
    /* A NULL text is returned unchanged. */
    for (char *p = text; p != NULL && *p != '\0'; ++p)
        *p = (char)lowerAscii((unsigned char)*p);
    return text;
}

/* Only ASCII letters change, so multibyte characters stay whole. */
char *zlStrUpper(char *text)
{
    for (char *p = text; p != NULL && *p != '\0'; ++p)
        *p = (char)upperAscii((unsigned char)*p);
    return text;
}

/* Swaps bytes pairwise from both ends; with an odd length the middle byte stays where it is. */
char *zlStrReverse(char *text)
{
    if (text == NULL)
        return NULL;
    size_t length = strlen(text);
    for (size_t i = 0; i < length / 2; ++i) {
        char c = text[i];
        text[i] = text[length - 1 - i];
        text[length - 1 - i] = c;
    }
    return text;
}

/* Cuts trailing white space in place by writing a terminator, then returns a pointer past the
   leading white space, which may lie inside the buffer rather than at its start. E.g. "  ab  " is
   cut after index 3 and text+2, "ab", is returned. */
char *zlStrTrim(char *text)
{
    if (text == NULL || text[0] == '\0')
        return text;
    size_t end = strlen(text);
    /* The loop stops at 1 and leaves the first character to zlStrSkipSpace, which steps over it if
       it is white: "   " is cut to " " and its empty tail is returned. */
    while (end > 1 && isWhite(text[end - 1]))
        --end;
    text[end] = '\0';
    return zlStrSkipSpace(text);
}

/* Returns a zlMemAlloc copy, not a pool string like zlStrDup's, so it has no prefix byte for
   zlStrFree to read. */
char *zlStrCpy(const char *text)
{
    if (text == NULL)
        return NULL;
    size_t size = strlen(text) + 1;
    char *copy = zlMemAlloc(size, "zlStrCpy");
    memcpy(copy, text, size);
    return copy;
}

/* Builds a C-literal escaped form in a new zlStrBuf: named escapes for six control characters, a
   backslash before a quote or a backslash, and three octal digits for any other byte below 32 or
   above 126 (byte 200 becomes \310). NULL text gives NULL. */
zlStrBuf *zlStrEscapeC(const char *text)
{
    if (text == NULL)
        return NULL;
    zlStrBuf *buffer = zlStrBufNew(16);
    for (const unsigned char *p = (const unsigned char *)text; *p != '\0'; ++p) {
        /* *p is non-zero here, so strchr cannot hit the set's terminator; the offset found picks
           the letter at the same position in "btnvfr". */
        const char *named = strchr("\b\t\n\v\f\r", *p);
        if (named != NULL) {
            zlStrBufAppendChar(buffer, '\\');
            zlStrBufAppendChar(buffer, "btnvfr"[named - "\b\t\n\v\f\r"]);
        } else if (*p == '"' || *p == '\\') {
            zlStrBufAppendChar(buffer, '\\');
            zlStrBufAppendChar(buffer, *p);
        } else if (*p < 32 || *p > 126) {
            /* A backslash, three octal digits and the NUL fill five bytes, since a byte is at most
               377 octal. */
            char octal[5];
            snprintf(octal, sizeof octal, "\\%03o", *p);
            zlStrBufAppend(buffer, octal);
        } else {
            zlStrBufAppendChar(buffer, *p);
        }
    }
    return buffer;
}

typedef int (*zlPrefixCompare)(const char *a, const char *b, size_t n);

static int caseInsensitivePrefix(const char *a, const char *b, size_t n)
{
    return zlStrNCaseCmp(a, b, n);
}

/* Returns the index of an exact match, else the index of the only entry that starts with the word,
   -1 when none do and -2 when several do. E.g. with the case-insensitive prefix test, "o" against
   {"Off", "On"} gives -2 and "of" gives 0. */
static int abbreviation(const char *word, const char *const *list, int length,
                        int (*whole)(const char *, const char *), zlPrefixCompare prefix)
{
    if (word == NULL || length < 1)
        return -1;
    /* The word is lowered before any comparison, so under strcmp and strncmp only entries written
       in lower case can match it; the copy is a pool string, released with zlStrFree. */
    char *lowered = zlStrLower(zlStrDup(word));
    size_t wordLength = strlen(lowered);
    int found = -1;
    int candidates = 0;
    /* A NULL entry ends the list early, even when length is larger. */
    for (int i = 0; i < length && list[i] != NULL; ++i) {
        /* An exact match wins at once, even over prefix candidates found earlier. */
        if (whole(list[i], lowered) == 0) {
            found = i;
            candidates = 1;
            break;
        }
        if (prefix(list[i], lowered, wordLength) == 0) {
            found = i;
            ++candidates;
        }
    }
    zlStrFree(lowered);
    if (candidates == 0)
        return -1;
    return candidates == 1 ? found : -2;
}

int zlStrAbbrev(const char *word, const char *const *list, int length)
{
    return abbreviation(word, list, length, BaseKernelStrCompare, caseInsensitivePrefix);
}

int zlStrAbbrevCase(const char *word, const char *const *list, int length)
{
    return abbreviation(word, list, length, strcmp, strncmp);
}

/* The start of the next token after any delimiters; NULL when the text is
 * NULL or holds no further token. */
static const char *nextToken(const char *text, const char *delimiters)
{
    if (text == NULL)
        return NULL;
    while (zlStrInSet(delimiters, *text))
        ++text;
    return *text == '\0' ? NULL : text;
}

/* Copies the next delimiter-bounded token into destination, truncated to size-1 characters but
   consumed whole, and returns the position just after it. Only delimiters or NULL text return NULL
   with destination emptied first. E.g. "  ab,c" with delimiters " ," gives "ab" and returns the
   position of ",c". */
char *zlStrToken(const char *text, char *destination, size_t size, const char *delimiters)
{
    destination[0] = '\0';
    text = nextToken(text, delimiters);
    if (text == NULL)
        return NULL;
    size_t length = 0;
    for (; *text != '\0' && !zlStrInSet(delimiters, *text); ++text)
        if (length + 1 < size)
            destination[length++] = *text;
    destination[length] = '\0';
    return (char *)text;
}

const char *zlStrScanQuoted(const char *text, const char *delimiters, int backslashes,
                            zlTokenSink emit, void *sink)
{
    text = nextToken(text, delimiters);
    if (text == NULL)
        return NULL;
    /* A token that opens with a double quote runs to the closing quote, delimiters included, and
       the quotes themselves are not emitted; an unquoted token ends at the first delimiter. */
    int quoted = *text == '"';
    if (quoted)
        ++text;
    while (*text != '\0') {
        char c = *text;
        /* In quoted mode only a closing quote ends the token, and it is consumed; without one the
           token runs to the end of the text. */
        if (quoted ? c == '"' : zlStrInSet(delimiters, c)) {
            if (quoted)
                ++text;
            break;
        }
        ++text;
        if (!backslashes || c != '\\' || *text == '\0' || (!quoted && zlStrInSet(delimiters, *text))) {
            emit(sink, c);
            continue;
        }
        /* A backslash marks the next character; it is dropped only before
         * another backslash or a double quote. */
        char marked = *text++;
        /* E.g. backslash then q emits both characters, while backslash then a quote emits just the
           quote. */
        if (marked != '\\' && marked != '"')
            emit(sink, '\\');
        emit(sink, marked);
    }
    /* Trailing delimiters are skipped, so the result points at the next token or at the
       terminator. */
    while (zlStrInSet(delimiters, *text))
        ++text;
    return text;
}

/* size is the caller's buffer size in bytes; length counts characters written and stays below
   size, so the terminator always fits. */
typedef struct BoundedSink {
    char *destination;
    size_t size;
    size_t length;
} BoundedSink;

static void emitBounded(void *sink, char c)
{
    BoundedSink *bounded = sink;
    /* Characters past size-1 are dropped, but the scan goes on, so the returned position still
       lies past the whole token. */
    if (bounded->length + 1 < bounded->size)
        bounded->destination[bounded->length++] = c;
}

/* Terminates even when no token is found, because sink.length is still 0 then; size must be at
   least 1. */
static char *tokenQuoted(const char *text, char *destination, size_t size, const char *delimiters,
                         int backslashes)
{
    BoundedSink sink = {destination, size, 0};
    const char *next = zlStrScanQuoted(text, delimiters, backslashes, emitBounded, &sink);
    destination[sink.length] = '\0';
    return (char *)next;
}

char *zlStrTokenQuoted(const char *text, char *destination, size_t size, const char *delimiters)
{
    return tokenQuoted(text, destination, size, delimiters, 1);
}

/* Backslashes are ordinary characters here; only quotes and delimiters have a meaning. */
char *zlStrTokenQuotedRaw(const char *text, char *destination, size_t size, const char *delimiters)
{
    return tokenQuoted(text, destination, size, delimiters, 0);
}

/* The rest of the text zlStrLex reads; NULL before the first text. */
static const char *lexPosition;

/* Stateful lexer: a non-NULL text restarts there and NULL continues from lexPosition. Skip
   characters before a token are passed over, a stop character is a one-character token, and
   otherwise characters up to the next stop are copied, so "a b" with skip " " and no stops is one
   token. E.g. "a=b" with stop "=" gives "a", "=", "b", then NULL. */
char *zlStrLex(const char *text, char *destination, size_t size, const char *stop, const char *skip)
{
    if (text != NULL)
        lexPosition = text;
    /* A token needs room for one character and its terminator. */
    if (lexPosition == NULL || size < 2)
        return NULL;
    while (zlStrInSet(skip, *lexPosition))
        ++lexPosition;
    if (*lexPosition == '\0')
        return NULL;
    size_t length = 0;
    if (zlStrInSet(stop, *lexPosition)) {
        destination[length++] = *lexPosition++;
    } else {
        /* A token cut off at size-1 leaves its rest for the next call, since lexPosition stops
           where copying stopped. */
        while (*lexPosition != '\0' && !zlStrInSet(stop, *lexPosition) && length + 1 < size)
            destination[length++] = *lexPosition++;
    }
    destination[length] = '\0';
    return destination;
}

/* Pushes back one character: looking back from the current position past skip characters, if the
   nearest other character is c, lexPosition moves onto it and 1 is returned; otherwise the
   position stays and 0 is returned. E.g. after "=" is read from "a=b", pushing back '=' makes the
   next call return "=" again. */
int zlStrLexBack(const char *start, int c, const char *skip)
{
    if (lexPosition == NULL || lexPosition <= start)
        return 0;
    const char *p = lexPosition - 1;
    while (zlStrInSet(skip, *p)) {
        /* Reaching start ends the search, so the scan never reads before the text's first
           character. */
        if (p == start)
            return 0;
        --p;
    }
    if (*p != c)
        return 0;
    lexPosition = p;
    return 1;
}
