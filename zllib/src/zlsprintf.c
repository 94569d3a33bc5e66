/* The printf engine: the format parser splits the format, literal text and
 * texts are written here, numbers by the runtime's formatter and 64-bit
 * integers by the radix converter.
 *
 * A format with positional arguments runs twice: the first pass records
 * each argument's class and fetches the arguments in number order into
 * tables, the second prints from the tables. */
#include "zllib/zlsprintf.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "zllib/zlcvt.h"
#include "zllib/zlexc.h"
#include "zllib/zlfmt.h"
#include "zllib/zlmsg.h"
#include "zlstatic.h"

enum { MSG_BAD_FORMAT = 1600, STATIC_START = 512 };

typedef struct zlSprintfState {
    va_list args;
    char *buffer;
    int limit;       /* buffer size - 1 */
    int count;       /* characters the whole result has produced so far */
    int positional;  /* the first pass met an argument number */
    int secondPass;
    int fetched;     /* arguments taken in number order */
    int highest;
    int overflow;
    int invalid;     /* the parser found a fault */
    unsigned char argClass[ZL_FMT_MAX_POSITION + 1];
    /* Integers of every width (int, short, char, long and 64-bit). */
    int64_t integer[ZL_FMT_MAX_POSITION + 1];
    double real[ZL_FMT_MAX_POSITION + 1];
    void *pointer[ZL_FMT_MAX_POSITION + 1];
} zlSprintfState;

/* The rebuilt format and the text of one numeric conversion. */
static zlStaticBuf scratch;

/* ---- output ---- */

static void emit(zlSprintfState *s, const char *text, int length)
{
    if (!s->overflow) {
        int room = s->limit - s->count;
        int copied = length < room ? length : room;
        if (copied > 0) /* an empty text may be a null one */
            memcpy(s->buffer + s->count, text, (size_t)copied);
        s->buffer[s->count + copied] = '\0';
    }
    s->count += length;
    if (s->count > s->limit)
        s->overflow = 1;
}

static void emitText(zlSprintfState *s, const char *text)
{
    emit(s, text, text == NULL ? 0 : (int)strlen(text));
}

static void emitSpaces(zlSprintfState *s, int n)
{
    static const char spaces[] = "                                ";
    for (; n > 0; n -= (int)sizeof spaces - 1)
        emit(s, spaces, n < (int)sizeof spaces - 1 ? n : (int)sizeof spaces - 1);
}

/* ---- arguments ---- */

static int valueClass(const zlFmtPiece *piece)
{
    return zlFmtClass(piece) & ZL_FMT_CLASS_MASK;
}

static void fetchArgument(zlSprintfState *s, int position)
{
    switch (s->argClass[position]) {
    case ZL_FMT_LONG:
        s->integer[position] = va_arg(s->args, long);
        break;
    case ZL_FMT_INT64:
        s->integer[position] = va_arg(s->args, long long);
        break;
    case ZL_FMT_DOUBLE:
        s->real[position] = va_arg(s->args, double);
        break;
    case ZL_FMT_STRING:
    case ZL_FMT_POINTER:
    case ZL_FMT_COUNT:
    case ZL_FMT_COUNT_SHORT:
    case ZL_FMT_COUNT_LONG:
        s->pointer[position] = va_arg(s->args, void *);
        break;
    default: /* int, short and char travel as an int */
        s->integer[position] = va_arg(s->args, int);
        break;
    }
}

static void recordArgument(zlSprintfState *s, int position, int argClass)
{
    s->argClass[position] = (unsigned char)argClass;
    if (position > s->highest)
        s->highest = position;
}

/* First pass of a conversion with an argument number: note the classes,
 * then take every argument whose class is known, in number order. */
static void recordConversion(zlSprintfState *s, const zlFmtPiece *piece)
{
    s->positional = 1;
    recordArgument(s, zlFmtArgPos(piece), valueClass(piece));
    if ((zlFmtClass(piece) & ZL_FMT_WIDTH_ARG) && zlFmtWidth(piece) > 0)
        recordArgument(s, zlFmtWidth(piece), ZL_FMT_INT);
    if ((zlFmtClass(piece) & ZL_FMT_PRECISION_ARG) && piece->precision > 0)
        recordArgument(s, piece->precision, ZL_FMT_INT);
    while (s->fetched < s->highest && s->argClass[s->fetched + 1] != ZL_FMT_NONE)
        fetchArgument(s, ++s->fetched);
}

/* A width or precision given by an argument; negative counts as 0. */
static int amountArgument(zlSprintfState *s, int position)
{
    int amount = s->secondPass ? (int)s->integer[position] : va_arg(s->args, int);
    return amount < 0 ? 0 : amount;
}

/* The value of the conversion: from the list, or by number from the
 * tables. */
typedef struct Value {
    int64_t integer;
    double real;
    void *pointer;
} Value;

static Value conversionValue(zlSprintfState *s, const zlFmtPiece *piece)
{
    Value value = {0, 0.0, NULL};
    int position = zlFmtArgPos(piece);
    if (!s->secondPass) {
        position = 0;
        s->argClass[0] = (unsigned char)valueClass(piece);
        fetchArgument(s, 0);
    }
    value.integer = s->integer[position];
    value.real = s->real[position];
    value.pointer = s->pointer[position];
    return value;
}

/* ---- conversions ---- */

typedef struct Field {
    int width;     /* -1: none */
    int precision; /* -1: none */
} Field;

static void storeRoomLeft(zlSprintfState *s, int argClass, void *target)
{
    int room = s->limit - s->count - 1;
    if (target == NULL)
        return;
    if (argClass == ZL_FMT_COUNT_SHORT)
        *(short *)target = (short)room;
    else if (argClass == ZL_FMT_COUNT_LONG)
        *(long *)target = room;
    else
        *(int *)target = room;
}

static void printText(zlSprintfState *s, const zlFmtPiece *piece, Field field, const char *text)
{
    int length = text == NULL ? 0 : (int)strlen(text);
    if (field.precision >= 0 && field.precision < length)
        length = field.precision;
    int fill = field.width > length ? field.width - length : 0;
    int left = zlFmtFlags(piece) != NULL && strchr(zlFmtFlags(piece), '-') != NULL;
    if (!left)
        emitSpaces(s, fill);
    emit(s, text, length);
    if (left)
        emitSpaces(s, fill);
}

static int hasFlag(const zlFmtPiece *piece, int flag)
{
    return zlFmtFlags(piece) != NULL && strchr(zlFmtFlags(piece), flag) != NULL;
}

static void printInt64(zlSprintfState *s, const zlFmtPiece *piece, Field field, int64_t value)
{
    int flags = hasFlag(piece, '-') ? ZL_CVT_LEFT : hasFlag(piece, '0') ? ZL_CVT_ZERO_FILL : 0;
    flags |= hasFlag(piece, '+') ? ZL_CVT_PLUS : hasFlag(piece, ' ') ? ZL_CVT_SPACE : 0;
    flags |= hasFlag(piece, '#') ? ZL_CVT_ALTERNATE : 0;
    int radix = 10;
    switch (zlFmtConversion(piece)[1]) {
    case 'u':
        flags |= ZL_CVT_UNSIGNED;
        break;
    case 'o':
        radix = 8;
        flags |= ZL_CVT_UNSIGNED;
        break;
    case 'X':
        flags |= ZL_CVT_UPPER;
        /* fall through */
    case 'x':
        radix = 16;
        flags |= ZL_CVT_UNSIGNED;
        break;
    default:
        break;
    }
    uint64_t bits = (uint64_t)value;
    emitText(s, zlCvtInt64ToText((uint32_t)bits, (uint32_t)(bits >> 32), radix,
                                 field.width < 0 ? 0 : field.width,
                                 field.precision < 0 ? 1 : field.precision, flags));
}

/* Rebuilds the conversion as a runtime format at the scratch buffer's
 * start; returns its length. */
static int rebuildFormat(const zlFmtPiece *piece, Field field, int isPointer)
{
    const char *flags = zlFmtFlags(piece) == NULL ? "" : zlFmtFlags(piece);
    const char *letters = isPointer ? "lx" : zlFmtConversion(piece);
    const char *alternate = isPointer && strchr(flags, '#') == NULL ? "#" : "";
    char width[16] = "";
    char precision[16] = "";
    if (field.width > 0)
        snprintf(width, sizeof width, "%d", field.width);
    if (field.precision == 0)
        strcpy(precision, ".");
    else if (field.precision > 0)
        snprintf(precision, sizeof precision, ".%d", field.precision);
    int length = snprintf(NULL, 0, "%%%s%s%s%s%s", flags, alternate, width, precision, letters);
    zlStaticBufReserve(&scratch, (size_t)length + 1);
    return snprintf(scratch.text, (size_t)length + 1, "%%%s%s%s%s%s", flags, alternate, width,
                    precision, letters);
}

/* Renders one value with the rebuilt format behind it in the scratch
 * buffer, which grows to the text's whole length first. */
#define RENDER_NUMBER(s, formatLength, value)                                               \
    do {                                                                                    \
        int textLength = snprintf(NULL, 0, scratch.text, value);                            \
        zlStaticBufReserve(&scratch, (size_t)(formatLength) + 1 + (size_t)textLength + 1);  \
        char *text = scratch.text + (formatLength) + 1;                                     \
        snprintf(text, (size_t)textLength + 1, scratch.text, value);                        \
        emit((s), text, textLength);                                                        \
    } while (0)

static void printNumber(zlSprintfState *s, const zlFmtPiece *piece, Field field, int argClass,
                        Value value)
{
    int formatLength = rebuildFormat(piece, field, argClass == ZL_FMT_POINTER);
    switch (argClass) {
    case ZL_FMT_DOUBLE:
        RENDER_NUMBER(s, formatLength, value.real);
        break;
    case ZL_FMT_LONG:
        RENDER_NUMBER(s, formatLength, (long)value.integer);
        break;
    case ZL_FMT_SHORT:
        RENDER_NUMBER(s, formatLength, (int)(short)value.integer);
        break;
    case ZL_FMT_POINTER:
        RENDER_NUMBER(s, formatLength, (unsigned long)(uintptr_t)value.pointer);
        break;
    default:
        RENDER_NUMBER(s, formatLength, (int)value.integer);
        break;
    }
}

static void printConversion(zlSprintfState *s, const zlFmtPiece *piece)
{
    int argClass = valueClass(piece);
    Field field = {zlFmtWidth(piece), piece->precision};
    if (zlFmtClass(piece) & ZL_FMT_WIDTH_ARG)
        field.width = amountArgument(s, zlFmtWidth(piece));
    if (zlFmtClass(piece) & ZL_FMT_PRECISION_ARG)
        field.precision = amountArgument(s, piece->precision);
    Value value = conversionValue(s, piece);
    switch (argClass) {
    case ZL_FMT_COUNT:
    case ZL_FMT_COUNT_SHORT:
    case ZL_FMT_COUNT_LONG:
        storeRoomLeft(s, argClass, value.pointer);
        break;
    case ZL_FMT_CHAR: {
        char text[2] = {(char)value.integer, '\0'};
        printText(s, piece, field, text);
        break;
    }
    case ZL_FMT_STRING:
        printText(s, piece, field, value.pointer);
        break;
    case ZL_FMT_INT64:
        printInt64(s, piece, field, value.integer);
        break;
    default:
        printNumber(s, piece, field, argClass, value);
        break;
    }
}

static int handlePiece(const zlFmtPiece *piece, void *arg)
{
    zlSprintfState *s = arg;
    switch (zlFmtKind(piece)) {
    case ZL_FMT_LITERAL:
        if (s->secondPass || !s->positional)
            emitText(s, zlFmtText(piece));
        return 1;
    case ZL_FMT_CONVERSION:
        if (!s->secondPass && zlFmtArgPos(piece) > 0)
            recordConversion(s, piece);
        else
            printConversion(s, piece);
        return 1;
    default:
        s->invalid = 1;
        return 0;
    }
}

/* ---- entry points ---- */

static void terminate(zlSprintfState *s)
{
    s->buffer[s->count < s->limit ? s->count : s->limit] = '\0';
}

int zlVsnprintfSize(char *buffer, int size, int *needed, const char *format, va_list args)
{
    if (buffer == NULL || size < 1 || format == NULL)
        return -1;
    zlSprintfState *s = &(zlSprintfState){.buffer = buffer, .limit = size - 1};
    buffer[0] = '\0';
    va_copy(s->args, args);
    zlFmtParse(format, handlePiece, s);
    if (s->positional && !s->invalid) {
        s->secondPass = 1;
        s->count = 0;
        s->overflow = 0;
        zlFmtParse(format, handlePiece, s);
    }
    va_end(s->args);
    terminate(s);
    if (needed != NULL)
        *needed = s->count + 1;
    if (s->invalid)
        zlRaiseMsg(ZL_EXC_POSTCONDITION, zlMsgLocRoutine("zlSprintf"), zlMsgZllib(), MSG_BAD_FORMAT,
                   format);
    return s->count < size ? 0 : -1;
}

int zlSnprintfSize(char *buffer, int size, int *needed, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = zlVsnprintfSize(buffer, size, needed, format, args);
    va_end(args);
    return result;
}

int zlVsnprintf(char *buffer, int size, const char *format, va_list args)
{
    return zlVsnprintfSize(buffer, size, NULL, format, args);
}

int zlSnprintf(char *buffer, int size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = zlVsnprintfSize(buffer, size, NULL, format, args);
    va_end(args);
    return result;
}

const char *zlVsprintfStatic(const char *format, va_list args)
{
    static zlStaticBuf working;
    static zlStaticBuf result;
    if (format == NULL)
        return NULL;
    zlStaticBufReserve(&working, STATIC_START);
    int needed = 0;
    /* The result goes apart from the previous one, which may be an
     * argument. */
    while (zlVsnprintfSize(working.text, (int)working.size, &needed, format, args) == -1)
        zlStaticBufReserve(&working, 2 * (size_t)needed);
    zlStaticBufReserve(&result, working.size);
    memcpy(result.text, working.text, (size_t)needed);
    return result.text;
}

const char *zlSprintfStatic(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const char *text = zlVsprintfStatic(format, args);
    va_end(args);
    return text;
}

zlString zlVsprintfDup(const char *format, va_list args)
{
    return zlStrDup(zlVsprintfStatic(format, args));
}

zlString zlSprintfDup(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    zlString text = zlVsprintfDup(format, args);
    va_end(args);
    return text;
}
