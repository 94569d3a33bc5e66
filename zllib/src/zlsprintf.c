/* The printf engine: a format is taken apart once by the format parser
 * (and kept, see zlfmtprog.h); literal text and texts are written here,
 * numbers by the runtime's formatter and 64-bit integers by the radix
 * converter, each conversion rendered once.
 *
 * A format with positional arguments runs twice: the first pass records
 * each argument's class and fetches the arguments in number order into
 * tables, the second prints from the tables.
 *
 * The runtime renders a number with its width and precision straight into
 * the output. Widths past the width cap are padded here and precisions past
 * what a value can show are filled here, so the memory a conversion needs
 * does not grow with either, and the count of what the whole result
 * produces is 64-bit. */
#include "zllib/zlsprintf.h"

#include <limits.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "zllib/zlcvt.h"
#include "zllib/zlexc.h"
#include "zllib/zlfmt.h"
#include "zllib/zlmsg.h"
#include "zlfmtprog.h"
#include "zlstatic.h"

enum {
    MSG_BAD_FORMAT = 1600,
    STATIC_START = 512,
    /* Precisions past the caps (zlfmtprog.h) show only zeros. */
    INTEGER_PRECISION_CAP = ZL_FMT_INTEGER_PRECISION_CAP,
    REAL_PRECISION_CAP = ZL_FMT_REAL_PRECISION_CAP,
    RENDER_SIZE = 1536
};

/* A value of each kind; only the one of its argument's class is set. */
typedef struct Value {
    int64_t integer;
    double real;
    void *pointer;
} Value;

typedef struct zlSprintfState {
    va_list args;
    char *buffer;
    long long limit; /* buffer size - 1 */
    long long count; /* characters the whole result has produced so far */
    int positional;  /* the first pass met an argument number */
    int secondPass;
    int fetched;     /* arguments taken in number order */
    int highest;
    int overflow;
    int cleared;     /* the tables are zero up to this number */
    /* By argument number: the class recorded and the value fetched
     * (integers of every width, doubles, pointers). */
    unsigned char argClass[ZL_FMT_MAX_POSITION + 1];
    Value values[ZL_FMT_MAX_POSITION + 1];
} zlSprintfState;

/* ---- output ---- */

/* Copies what still fits; everything counts. */
static void emit(zlSprintfState *s, const char *text, long long length)
{
    if (!s->overflow && length > 0) {
        long long room = s->limit - s->count;
        memcpy(s->buffer + s->count, text, (size_t)(length < room ? length : room));
    }
    s->count += length;
    if (s->count > s->limit)
        s->overflow = 1;
}

static void emitFill(zlSprintfState *s, char c, long long n)
{
    if (!s->overflow && n > 0) {
        long long room = s->limit - s->count;
        memset(s->buffer + s->count, c, (size_t)(n < room ? n : room));
    }
    if (n > 0)
        s->count += n;
    if (s->count > s->limit)
        s->overflow = 1;
}

/* ---- arguments ---- */

static Value fetchValue(zlSprintfState *s, int argClass)
{
    Value value = {0, 0.0, NULL};
    switch (argClass) {
    case ZL_FMT_LONG:
        value.integer = va_arg(s->args, long);
        break;
    case ZL_FMT_INT64:
        value.integer = va_arg(s->args, long long);
        break;
    case ZL_FMT_DOUBLE:
        value.real = va_arg(s->args, double);
        break;
    case ZL_FMT_STRING:
    case ZL_FMT_POINTER:
    case ZL_FMT_COUNT:
    case ZL_FMT_COUNT_SHORT:
    case ZL_FMT_COUNT_LONG:
        value.pointer = va_arg(s->args, void *);
        break;
    default: /* int, short and char travel as an int */
        value.integer = va_arg(s->args, int);
        break;
    }
    return value;
}

/* The tables start at zero; they are cleared as far as a format uses them,
 * so a format without positions pays nothing for them. */
static void recordArgument(zlSprintfState *s, int position, int argClass)
{
    for (; s->cleared < position; ++s->cleared) {
        s->argClass[s->cleared + 1] = ZL_FMT_NONE;
        s->values[s->cleared + 1] = (Value){0, 0.0, NULL};
    }
    s->argClass[position] = (unsigned char)argClass;
    if (position > s->highest)
        s->highest = position;
}

/* First pass of a conversion with an argument number: note the classes,
 * then take every argument whose class is known, in number order. */
static void recordConversion(zlSprintfState *s, const zlFmtStep *step)
{
    s->positional = 1;
    recordArgument(s, step->argPos, step->argClass);
    if ((step->amountBits & ZL_FMT_WIDTH_ARG) && step->width > 0)
        recordArgument(s, step->width, ZL_FMT_INT);
    if ((step->amountBits & ZL_FMT_PRECISION_ARG) && step->precision > 0)
        recordArgument(s, step->precision, ZL_FMT_INT);
    while (s->fetched < s->highest && s->argClass[s->fetched + 1] != ZL_FMT_NONE) {
        ++s->fetched;
        s->values[s->fetched] = fetchValue(s, s->argClass[s->fetched]);
    }
}

/* A width or precision given by an argument; negative counts as 0. */
static int amountArgument(zlSprintfState *s, int position)
{
    int amount = s->secondPass ? (int)s->values[position].integer : va_arg(s->args, int);
    return amount < 0 ? 0 : amount;
}

/* The value of the conversion: from the list, or by number from the
 * tables. */
static Value conversionValue(zlSprintfState *s, const zlFmtStep *step)
{
    return s->secondPass ? s->values[step->argPos] : fetchValue(s, step->argClass);
}

/* ---- conversions ---- */

typedef struct Field {
    int width;     /* -1: none */
    int precision; /* -1: none */
} Field;

static void storeRoomLeft(zlSprintfState *s, int argClass, void *target)
{
    long long room = s->limit - s->count - 1;
    if (target == NULL)
        return;
    if (argClass == ZL_FMT_COUNT_SHORT)
        *(short *)target = (short)room;
    else if (argClass == ZL_FMT_COUNT_LONG)
        *(long *)target = (long)room;
    else
        *(int *)target = (int)room;
}

static void printText(zlSprintfState *s, const zlFmtStep *step, Field field, const char *text)
{
    size_t length = 0;
    if (text != NULL)
        length = field.precision >= 0 ? strnlen(text, (size_t)field.precision) : strlen(text);
    long long fill = field.width > (long long)length ? field.width - (long long)length : 0;
    if (!(step->flags & ZL_STEP_LEFT))
        emitFill(s, ' ', fill);
    emit(s, text, (long long)length);
    if (step->flags & ZL_STEP_LEFT)
        emitFill(s, ' ', fill);
}

/* A rendered number laid out in its field: the fill goes before it, behind
 * it, or as zeros behind its sign and radix prefix (the first `head`
 * characters); `zeros` more zeros stand at `zerosAt`, for a precision
 * longer than the rendering. */
typedef struct Number {
    const char *text;
    int length;
    int head;
    int zerosAt;
    long long zeros;
    int zeroFill;
} Number;

static void emitNumber(zlSprintfState *s, const zlFmtStep *step, Field field, Number n)
{
    long long total = n.length + n.zeros;
    long long fill = field.width > total ? field.width - total : 0;
    int left = (step->flags & ZL_STEP_LEFT) != 0;
    int zeroFill = n.zeroFill && !left;
    if (!left && !zeroFill)
        emitFill(s, ' ', fill);
    emit(s, n.text, n.head);
    if (zeroFill)
        emitFill(s, '0', fill);
    emit(s, n.text + n.head, n.zerosAt - n.head);
    emitFill(s, '0', n.zeros);
    emit(s, n.text + n.zerosAt, n.length - n.zerosAt);
    if (left)
        emitFill(s, ' ', fill);
}

/* The sign, then "0x" or "0X" of a hexadecimal rendering. */
static int headOf(const char *text, int isHex)
{
    int head = text[0] == '-' || text[0] == '+' || text[0] == ' ';
    if (isHex && text[head] == '0' && (text[head + 1] == 'x' || text[head + 1] == 'X'))
        head += 2;
    return head;
}

static int isHexLetter(char letter)
{
    return letter == 'x' || letter == 'X' || letter == 'p';
}

/* A precision past the cap is rendered at the cap; the rest are zeros. */
static int cappedPrecision(int precision, int cap, long long *zeros)
{
    *zeros = precision > cap ? (long long)precision - cap : 0;
    return precision > cap ? cap : precision;
}

/* What is left of the output for the runtime to render into, terminator
 * included; nothing once the output is full, when the runtime only
 * counts. */
static char *outputLeft(const zlSprintfState *s, size_t *room)
{
    *room = s->overflow ? 0 : (size_t)(s->limit - s->count) + 1;
    return s->overflow ? NULL : s->buffer + s->count;
}

/* A number the runtime rendered straight into the output. */
static void countRendered(zlSprintfState *s, int length)
{
    if (length > 0)
        s->count += length;
    if (s->count > s->limit)
        s->overflow = 1;
}

/* Whether the runtime lays the number out whole: the text's layout, or
 * amounts from the arguments within the caps. */
static int laidOutByRuntime(const zlFmtStep *step, Field field, int precisionCap)
{
    return step->fixedLayout || (field.width <= ZL_FMT_WIDTH_CAP && field.precision <= precisionCap);
}

/* A number by the runtime: the value alone for a text with its layout
 * written in, else the width and precision first. */
#define RENDER(out, size, step, field, value)                                                                  \
    ((step)->fixedLayout ? snprintf(out, size, (step)->text, value)                                           \
                         : snprintf(out, size, (step)->text, (field).width < 0 ? 0 : (field).width,           \
                                    (field).precision, value))

static void printInt64(zlSprintfState *s, const zlFmtStep *step, Field field, int64_t value)
{
    int flags = (step->flags & ZL_STEP_PLUS) ? ZL_CVT_PLUS : (step->flags & ZL_STEP_SPACE) ? ZL_CVT_SPACE : 0;
    flags |= (step->flags & ZL_STEP_ALTERNATE) ? ZL_CVT_ALTERNATE : 0;
    int radix = 10;
    switch (step->letter) {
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
    Number n = {0};
    int precision = cappedPrecision(field.precision < 0 ? 1 : field.precision, INTEGER_PRECISION_CAP, &n.zeros);
    uint64_t bits = (uint64_t)value;
    n.text = zlCvtInt64ToText((uint32_t)bits, (uint32_t)(bits >> 32), radix, 0, precision, flags);
    n.length = (int)strlen(n.text);
    n.head = n.zerosAt = headOf(n.text, radix == 16);
    /* The converter fills with zeros whether or not a precision is given. */
    n.zeroFill = (step->flags & ZL_STEP_ZERO) != 0;
    emitNumber(s, step, field, n);
}

static void printReal(zlSprintfState *s, const zlFmtStep *step, Field field, double value)
{
    if (laidOutByRuntime(step, field, REAL_PRECISION_CAP)) {
        size_t room;
        char *output = outputLeft(s, &room);
        countRendered(s, RENDER(output, room, step, field, value));
        return;
    }
    char text[RENDER_SIZE];
    Number n = {text, 0, 0, 0, 0, 0};
    Field capped = {0, cappedPrecision(field.precision, REAL_PRECISION_CAP, &n.zeros)};
    n.length = RENDER(text, sizeof text, step, capped, value);
    if (n.length < 0 || n.length >= RENDER_SIZE)
        n.length = n.length < 0 ? 0 : RENDER_SIZE - 1;
    int finite = isfinite(value);
    /* %g drops trailing zeros unless # keeps them. */
    if (!finite || ((step->letter == 'g' || step->letter == 'G') && !(step->flags & ZL_STEP_ALTERNATE)))
        n.zeros = 0;
    n.head = headOf(text, 0);
    const char *exponent = strpbrk(text, "eE");
    n.zerosAt = exponent != NULL ? (int)(exponent - text) : n.length;
    /* Infinity and NaN are filled with spaces. */
    n.zeroFill = (step->flags & ZL_STEP_ZERO) && finite;
    emitNumber(s, step, field, n);
}

/* int, short, long and pointer by the runtime's formatter. */
static int renderInteger(char *text, size_t size, const zlFmtStep *step, Field field, Value value)
{
    switch (step->argClass) {
    case ZL_FMT_LONG:
        return RENDER(text, size, step, field, (long)value.integer);
    case ZL_FMT_SHORT:
        return RENDER(text, size, step, field, (int)(short)value.integer);
    case ZL_FMT_POINTER:
        return RENDER(text, size, step, field, (unsigned long)(uintptr_t)value.pointer);
    default:
        return RENDER(text, size, step, field, (int)value.integer);
    }
}

static void printInteger(zlSprintfState *s, const zlFmtStep *step, Field field, Value value)
{
    if (laidOutByRuntime(step, field, INTEGER_PRECISION_CAP)) {
        size_t room;
        char *output = outputLeft(s, &room);
        countRendered(s, renderInteger(output, room, step, field, value));
        return;
    }
    char text[RENDER_SIZE];
    Number n = {text, 0, 0, 0, 0, 0};
    Field capped = {0, cappedPrecision(field.precision, INTEGER_PRECISION_CAP, &n.zeros)};
    n.length = renderInteger(text, sizeof text, step, capped, value);
    if (n.length < 0)
        n.length = 0;
    n.head = n.zerosAt = headOf(text, isHexLetter(step->letter));
    /* A precision turns the zero fill off, as in C. */
    n.zeroFill = (step->flags & ZL_STEP_ZERO) && field.precision < 0;
    emitNumber(s, step, field, n);
}

/* Two joined numbers (zlfmtprog.h) by one runtime call: each value passed
 * as its own conversion takes it. */
static int intArgument(const zlFmtStep *step, Value value)
{
    return step->argClass == ZL_FMT_SHORT ? (int)(short)value.integer : (int)value.integer;
}

static int renderPair(char *text, size_t size, const zlFmtStep *first, Value a, const zlFmtStep *second, Value b)
{
    enum { INT_ARGUMENT, LONG_ARGUMENT, DOUBLE_ARGUMENT };
#define ARGUMENT_KIND(step)                                                                                   \
    ((step)->argClass == ZL_FMT_DOUBLE ? DOUBLE_ARGUMENT                                                      \
                                       : (step)->argClass == ZL_FMT_LONG ? LONG_ARGUMENT : INT_ARGUMENT)
    switch (ARGUMENT_KIND(first) * 3 + ARGUMENT_KIND(second)) {
#undef ARGUMENT_KIND
    case INT_ARGUMENT * 3 + INT_ARGUMENT:
        return snprintf(text, size, first->text, intArgument(first, a), intArgument(second, b));
    case INT_ARGUMENT * 3 + LONG_ARGUMENT:
        return snprintf(text, size, first->text, intArgument(first, a), (long)b.integer);
    case INT_ARGUMENT * 3 + DOUBLE_ARGUMENT:
        return snprintf(text, size, first->text, intArgument(first, a), b.real);
    case LONG_ARGUMENT * 3 + INT_ARGUMENT:
        return snprintf(text, size, first->text, (long)a.integer, intArgument(second, b));
    case LONG_ARGUMENT * 3 + LONG_ARGUMENT:
        return snprintf(text, size, first->text, (long)a.integer, (long)b.integer);
    case LONG_ARGUMENT * 3 + DOUBLE_ARGUMENT:
        return snprintf(text, size, first->text, (long)a.integer, b.real);
    case DOUBLE_ARGUMENT * 3 + INT_ARGUMENT:
        return snprintf(text, size, first->text, a.real, intArgument(second, b));
    case DOUBLE_ARGUMENT * 3 + LONG_ARGUMENT:
        return snprintf(text, size, first->text, a.real, (long)b.integer);
    default:
        return snprintf(text, size, first->text, a.real, b.real);
    }
}

/* The values are taken in order, as separate conversions would take them. */
static void printPair(zlSprintfState *s, const zlFmtStep *first, const zlFmtStep *second)
{
    Value a = fetchValue(s, first->argClass);
    Value b = fetchValue(s, second->argClass);
    size_t room;
    char *output = outputLeft(s, &room);
    countRendered(s, renderPair(output, room, first, a, second, b));
}

static void printConversion(zlSprintfState *s, const zlFmtStep *step)
{
    Field field = {step->width, step->precision};
    if (step->amountBits & ZL_FMT_WIDTH_ARG)
        field.width = amountArgument(s, step->width);
    if (step->amountBits & ZL_FMT_PRECISION_ARG)
        field.precision = amountArgument(s, step->precision);
    Value value = conversionValue(s, step);
    switch (step->argClass) {
    case ZL_FMT_COUNT:
    case ZL_FMT_COUNT_SHORT:
    case ZL_FMT_COUNT_LONG:
        storeRoomLeft(s, step->argClass, value.pointer);
        break;
    case ZL_FMT_CHAR: {
        char text[2] = {(char)value.integer, '\0'};
        printText(s, step, field, text);
        break;
    }
    case ZL_FMT_STRING:
        printText(s, step, field, value.pointer);
        break;
    case ZL_FMT_INT64:
        printInt64(s, step, field, value.integer);
        break;
    case ZL_FMT_DOUBLE:
        printReal(s, step, field, value.real);
        break;
    default:
        printInteger(s, step, field, value);
        break;
    }
}

/* One walk over the program: 0 when it met a fault. */
static int runSteps(zlSprintfState *s, const zlFmtProgram *program)
{
    for (const zlFmtStep *step = program->steps; step < program->steps + program->count; ++step) {
        switch (step->kind) {
        case ZL_FMT_LITERAL:
            if (s->secondPass || !s->positional)
                emit(s, step->text, step->length);
            break;
        case ZL_FMT_CONVERSION:
            if (!s->secondPass && step->argPos > 0) {
                recordConversion(s, step);
            } else if (step->joined > 0) {
                printPair(s, step, step + step->joined);
                step += step->joined;
            } else {
                printConversion(s, step);
            }
            break;
        default:
            return 0;
        }
    }
    return 1;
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
    const zlFmtProgram *program = zlFmtProgramFor(format);
    /* Only the counters start cleared: the tables are big and cleared as
     * far as they are used. */
    zlSprintfState state;
    zlSprintfState *s = &state;
    s->buffer = buffer;
    s->limit = size - 1;
    s->count = 0;
    s->positional = s->secondPass = s->fetched = s->highest = s->overflow = s->cleared = 0;
    va_copy(s->args, args);
    int invalid = !runSteps(s, program);
    if (s->positional && !invalid) {
        s->secondPass = 1;
        s->count = 0;
        s->overflow = 0;
        runSteps(s, program);
    }
    va_end(s->args);
    zlFmtProgramDone(program);
    terminate(s);
    if (needed != NULL)
        *needed = s->count < INT_MAX ? (int)s->count + 1 : INT_MAX;
    if (invalid)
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
     * argument. A result that no int can count stays cut at the largest
     * buffer an int can size. */
    while (zlVsnprintfSize(working.text, (int)working.size, &needed, format, args) == -1 &&
           working.size < INT_MAX) {
        size_t grown = 2 * (size_t)needed;
        zlStaticBufReserve(&working, grown < INT_MAX ? grown : INT_MAX);
    }
    zlStaticBufReserve(&result, working.size);
    memcpy(result.text, working.text, strlen(working.text) + 1);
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
