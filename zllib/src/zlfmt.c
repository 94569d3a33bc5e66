/* The printf-format parser: one regular expression for the conversion
 * syntax, applied at every '%'. */
#include "zllib/zlfmt.h"

#include <stdlib.h>
#include <string.h>

#include "zllib/zlexit.h"
#include "zllib/zlmem.h"
#include "zllib/zlregexp.h"

/* Groups: 2 value position, 3 flags, 4 width, 5 precision with its point,
 * 6 precision, 7 length modifier and letter. */
#define CONVERSION_SYNTAX                                                            \
    "^%(([1-9][0-9]?[0-9]?)\\$)?([-+ #0]*)?([0-9]*|\\*|\\*[1-9][0-9]?[0-9]?\\$)?" \
    "(\\.([0-9]*|\\*|\\*[1-9][0-9]?[0-9]?\\$))?([hlL]?[diouxX]|[hl]?n|l?[eEfgG]|[csp])"

/* Group 1 wraps the position together with its '$'; group 0 is the whole conversion. */
enum { G_POSITION = 2, G_FLAGS = 3, G_WIDTH = 4, G_POINT = 5, G_PRECISION = 6, G_LETTERS = 7 };

/* Compiled on first use and kept for later calls. */
static zlRegexpT *syntax;

static void freeSyntax(void)
{
    zlMemFree(syntax);
    syntax = NULL;
}

static const zlRegexpT *conversionSyntax(void)
{
    if (syntax == NULL) {
        syntax = zlRegexpCompile(CONVERSION_SYNTAX);
        zlOnExitNoArg(freeSyntax);
    }
    return syntax;
}

/* What the walk keeps between pieces. */
typedef struct Walk {
    /* One piece is filled again and again and handed to the visitor each time. */
    zlFmtPiece piece;
    const char *literalStart; /* NULL while no literal text is pending */
    int sequential;           /* sequential conversions counted */
    /* used[p] is set once position p appears as a value, width or precision; positions start at 1. */
    unsigned char used[ZL_FMT_MAX_POSITION + 1];
} Walk;

static void startPiece(Walk *walk, int kind, const char *start)
{
    zlFmtPiece *piece = &walk->piece;
    piece->kind = kind;
    piece->start = start;
    /* The write position returns to the buffer's start, so each new piece's texts overwrite the
       last one's. */
    piece->write = piece->buffer;
    piece->buffer[0] = '\0';
    piece->flags = NULL;
    piece->conversion = NULL;
    /* -1 means no explicit position, width or precision. */
    piece->argPos = piece->width = piece->precision = -1;
}

/* Copies n characters to the write position as one NUL-ended text. */
static char *store(zlFmtPiece *piece, const char *text, size_t n)
{
    char *copy = piece->write;
    memcpy(copy, text, n);
    copy[n] = '\0';
    /* The write position moves past the NUL, so the texts stored for one piece lie one after
       another without overlapping. */
    piece->write = copy + n + 1;
    return copy;
}

static int handInvalid(Walk *walk, const char *start, zlFmtVisitor visitor, void *arg)
{
    startPiece(walk, ZL_FMT_INVALID, start);
    return visitor(&walk->piece, arg);
}

static int handLiteral(Walk *walk, zlFmtVisitor visitor, void *arg)
{
    walk->piece.kind = ZL_FMT_LITERAL;
    walk->piece.start = walk->literalStart;
    walk->literalStart = NULL;
    /* Clearing literalStart makes the next literal character start a new piece. */
    return visitor(&walk->piece, arg);
}

static void addLiteral(Walk *walk, const char *at, char c)
{
    /* The first character of a literal run starts the piece; later ones are appended to its buffer
       text. */
    if (walk->literalStart == NULL) {
        startPiece(walk, ZL_FMT_LITERAL, at);
        walk->literalStart = at;
    }
    *walk->piece.write++ = c;
    *walk->piece.write = '\0';
}

static int groupLength(const zlRegexpMatch *match, int group)
{
    /* An unmatched group counts as length 0. */
    return match->start[group] == NULL ? 0 : (int)(match->end[group] - match->start[group]);
}

/* An explicit position: 1 when it may be used, 0 when the piece is
 * invalid. */
static int takePosition(Walk *walk, int position)
{
    /* Once a conversion has taken its value in order, no explicit position is allowed, and none
       above ZL_FMT_MAX_POSITION; the syntax already keeps positions at 1 or more. */
    if (walk->sequential > 0 || position > ZL_FMT_MAX_POSITION)
        return 0;
    walk->used[position] = 1;
    /* highest grows with the largest position seen; once it is above 0, a conversion without a
       position is refused. */
    if (position > walk->piece.highest)
        walk->piece.highest = position;
    return 1;
}

/* A width or precision group: digits, "*" or "*N$". Returns 0 for an
 * invalid piece. */
static int takeAmount(Walk *walk, const zlRegexpMatch *match, int group, int emptyValue,
                      int argumentBit, int *amount)
{
    const char *text = match->start[group];
    if (text == NULL)
        return 1;
    if (text[0] != '*') {
        *amount = groupLength(match, group) == 0 ? emptyValue : atoi(text);
        return 1;
    }
    /* The bit rides in kind beside the kind proper; zlFmtKind masks it off and zlFmtClass passes
       it on. */
    walk->piece.kind |= argumentBit;
    if (groupLength(match, group) == 1)
        return walk->piece.highest <= 0;
    *amount = atoi(text + 1);
    /* For "*3$" the amount becomes 3 and position 3 is marked used. */
    return takePosition(walk, *amount);
}

static int lettersHoldAnyOf(const zlFmtPiece *piece, const char *letters)
{
    return strpbrk(piece->conversion, letters) != NULL;
}

/* Fills the piece from a matched conversion: 1 when it is valid. */
static int takeConversion(Walk *walk, const char *at, const zlRegexpMatch *match)
{
    zlFmtPiece *piece = &walk->piece;
    startPiece(walk, ZL_FMT_CONVERSION, at);
    if (match->start[G_POSITION] != NULL) {
        piece->argPos = atoi(match->start[G_POSITION]);
        if (!takePosition(walk, piece->argPos))
            return 0;
    } else if (piece->highest > 0) {
        return 0;
    } else {
        /* Counting it makes every later positional form invalid. */
        ++walk->sequential;
    }
    if (!takeAmount(walk, match, G_WIDTH, -1, ZL_FMT_WIDTH_ARG, &piece->width))
        return 0;
    if (match->start[G_POINT] != NULL &&
        !takeAmount(walk, match, G_PRECISION, 0, ZL_FMT_PRECISION_ARG, &piece->precision))
        return 0;
    /* The whole conversion is stored first, so for "%-5.2f" the buffer holds "%-5.2f", then "-",
       then "f". */
    store(piece, at, (size_t)(match->end[0] - at));
    if (groupLength(match, G_FLAGS) > 0)
        piece->flags = store(piece, match->start[G_FLAGS], (size_t)groupLength(match, G_FLAGS));
    piece->conversion = store(piece, match->start[G_LETTERS], (size_t)groupLength(match, G_LETTERS));
    /* '#' is accepted only when the letters contain o, x, X, e, E, f, g or G; the length modifier
       is part of them, as in "lx". */
    if (piece->flags != NULL && strchr(piece->flags, '#') != NULL && !lettersHoldAnyOf(piece, "oxXeEfgG"))
        return 0;
    /* A precision is accepted only with numeric conversions and 's', so "%.3c" is invalid. */
    return match->start[G_POINT] == NULL || lettersHoldAnyOf(piece, "diouxXeEfgGs");
}

static int positionsComplete(const Walk *walk)
{
    /* Every position from 1 to highest must have been used; "%2$d" alone is made invalid here. */
    for (int position = 1; position <= walk->piece.highest; ++position)
        if (!walk->used[position])
            return 0;
    return 1;
}

static int walkFormat(Walk *walk, zlFmtVisitor visitor, void *arg)
{
    const char *format = walk->piece.format;
    int result = 0;
    /* An empty format yields one empty literal piece. */
    if (format[0] == '\0') {
        startPiece(walk, ZL_FMT_LITERAL, format);
        return visitor(&walk->piece, arg);
    }
    const char *at = format;
    while (*at != '\0') {
        /* "%%" joins the literal as a single '%' and moves two characters on. */
        if (at[0] != '%' || at[1] == '%') {
            addLiteral(walk, at, at[0]);
            at += at[0] == '%' ? 2 : 1;
            continue;
        }
        /* Pending literal text goes to the visitor before the conversion; a visitor answer of 0
           stops the walk. */
        if (walk->literalStart != NULL && (result = handLiteral(walk, visitor, arg)) == 0)
            return 0;
        zlRegexpMatch match;
        if (!zlRegexpExec(conversionSyntax(), &match, at))
            return handInvalid(walk, at, visitor, arg);
        if (!takeConversion(walk, at, &match))
            return handInvalid(walk, at, visitor, arg);
        if ((result = visitor(&walk->piece, arg)) == 0)
            return 0;
        at = match.end[0];
    }
    /* The position check can run only after every piece is known, so the invalid piece then starts
       at the format's beginning. */
    if (!positionsComplete(walk))
        return handInvalid(walk, format, visitor, arg);
    if (walk->literalStart != NULL)
        return handLiteral(walk, visitor, arg);
    /* The result is the answer to the last piece handed over. */
    return result;
}

int zlFmtParse(const char *format, zlFmtVisitor visitor, void *arg)
{
    if (format == NULL || visitor == NULL)
        return 0;
    Walk *walk = zlMemCalloc(1, sizeof *walk, "zlFmtParse");
    walk->piece.format = format;
    /* Room for the largest piece, a whole conversion stored with its flags and letters, each ended
       by a NUL; twice the format's length plus 5 covers these. */
    walk->piece.bufferSize = 2 * strlen(format) + 5;
    walk->piece.buffer = zlMemAlloc(walk->piece.bufferSize, "zlFmtParse");
    walk->piece.highest = 0;
    int result = walkFormat(walk, visitor, arg);
    zlMemFree(walk->piece.buffer);
    zlMemFree(walk);
    return result;
}

int zlFmtKind(const zlFmtPiece *piece)
{
    return piece->kind & ZL_FMT_KIND_MASK;
}

int zlFmtClass(const zlFmtPiece *piece)
{
    if (zlFmtKind(piece) != ZL_FMT_CONVERSION)
        return ZL_FMT_NONE;
    const char *letters = piece->conversion;
    /* "lf" and the like are classed by their letter, so "lf" is a double, while "Ld" is a 64-bit
       integer. */
    if (letters[0] == 'l' && letters[1] != '\0' && strchr("eEfgG", letters[1]) != NULL)
        ++letters;
    int argumentBits = piece->kind & (ZL_FMT_WIDTH_ARG | ZL_FMT_PRECISION_ARG);
    switch (letters[0]) {
    case 'e': case 'E': case 'f': case 'g': case 'G':
        return ZL_FMT_DOUBLE | argumentBits;
    case 'L':
        return ZL_FMT_INT64 | argumentBits;
    case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
        return ZL_FMT_INT | argumentBits;
    case 'c':
        return ZL_FMT_CHAR | argumentBits;
    case 's':
        return ZL_FMT_STRING | argumentBits;
    case 'p':
        return ZL_FMT_POINTER | argumentBits;
    case 'n':
        return ZL_FMT_COUNT | argumentBits;
    case 'h':
        return (letters[1] == 'n' ? ZL_FMT_COUNT_SHORT : ZL_FMT_SHORT) | argumentBits;
    case 'l':
        return (letters[1] == 'n' ? ZL_FMT_COUNT_LONG : ZL_FMT_LONG) | argumentBits;
    default:
        return ZL_FMT_NONE;
    }
}

const char *zlFmtFormat(const zlFmtPiece *piece)
{
    return piece->format;
}

const char *zlFmtText(const zlFmtPiece *piece)
{
    switch (zlFmtKind(piece)) {
    case ZL_FMT_INVALID:
        return piece->start;
    case ZL_FMT_LITERAL:
    case ZL_FMT_CONVERSION:
        return piece->buffer;
    default:
        return NULL;
    }
}

const char *zlFmtFlags(const zlFmtPiece *piece)
{
    return zlFmtKind(piece) == ZL_FMT_CONVERSION ? piece->flags : NULL;
}

const char *zlFmtConversion(const zlFmtPiece *piece)
{
    return zlFmtKind(piece) == ZL_FMT_CONVERSION ? piece->conversion : NULL;
}

int zlFmtArgPos(const zlFmtPiece *piece)
{
    return zlFmtKind(piece) == ZL_FMT_CONVERSION ? piece->argPos : -1;
}

int zlFmtWidth(const zlFmtPiece *piece)
{
    return zlFmtKind(piece) == ZL_FMT_CONVERSION ? piece->width : -1;
}

int zlFmtPrecision(const zlFmtPiece *piece)
{
    if (zlFmtKind(piece) != ZL_FMT_CONVERSION)
        return -1;
    /* A precision of 0 with 'g' or 'G', as in "%.0g" or "%.g", is reported as 1. */
    if (piece->precision == 0 && lettersHoldAnyOf(piece, "gG"))
        return 1;
    return piece->precision;
}
