/* Programs of printf formats and the cache that keeps them by address.
 *
 * A format is mostly a string literal handed over again and again, so the
 * cache is looked up by the format's address and the text is compared to
 * make sure it is still the same. Formats longer than a message line are
 * made for one call only. */
#include "zlfmtprog.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "zllib/zlexit.h"
#include "zllib/zlfmt.h"
#include "zllib/zlmem.h"

enum { SLOTS = 64, LONGEST_CACHED = 512, FIRST_STEPS = 8, FIRST_TEXT = 64 };

static const char TAG[] = "zlSprintf";

/* ---- Making a program ---- */

typedef struct Builder {
    zlFmtStep *steps;
    size_t *textAt; /* where each step's text lies in texts */
    int count, capacity;
    char *texts;
    size_t used, size;
} Builder;

static size_t addText(Builder *b, const char *text, size_t length)
{
    if (b->used + length + 1 > b->size) {
        while (b->used + length + 1 > b->size)
            b->size *= 2;
        b->texts = zlMemRealloc(b->texts, b->size, TAG);
    }
    size_t at = b->used;
    memcpy(b->texts + at, text, length);
    b->texts[at + length] = '\0';
    b->used += length + 1;
    return at;
}

static int flagsOf(const char *text)
{
    int flags = 0;
    for (; text != NULL && *text != '\0'; ++text)
        flags |= *text == '-' ? ZL_STEP_LEFT : *text == '0' ? ZL_STEP_ZERO : *text == '+' ? ZL_STEP_PLUS
               : *text == ' ' ? ZL_STEP_SPACE : ZL_STEP_ALTERNATE;
    return flags;
}

/* Whether the runtime can take the conversion's width and precision as
 * written in its text. */
static int hasFixedLayout(const zlFmtStep *step)
{
    int precisionCap = step->argClass == ZL_FMT_DOUBLE ? ZL_FMT_REAL_PRECISION_CAP : ZL_FMT_INTEGER_PRECISION_CAP;
    return step->amountBits == 0 && step->width <= ZL_FMT_WIDTH_CAP && step->precision <= precisionCap;
}

/* The conversion for the runtime: each flag once, then the width and the
 * precision written in (none given: left out), or both taken as arguments
 * (width 0: none, precision -1: none). */
static size_t addRuntimeFormat(Builder *b, const zlFmtStep *step, const char *letters)
{
    static const struct {
        int flag;
        char character;
    } flagCharacters[] = {{ZL_STEP_LEFT, '-'}, {ZL_STEP_ZERO, '0'}, {ZL_STEP_PLUS, '+'},
                          {ZL_STEP_SPACE, ' '}, {ZL_STEP_ALTERNATE, '#'}};
    char text[32];
    size_t length = 0;
    int flags = step->flags;
    text[length++] = '%';
    if (step->argClass == ZL_FMT_POINTER) {
        flags |= ZL_STEP_ALTERNATE;
        letters = "lx";
    }
    for (size_t i = 0; i < sizeof flagCharacters / sizeof flagCharacters[0]; ++i)
        if (flags & flagCharacters[i].flag)
            text[length++] = flagCharacters[i].character;
    if (!step->fixedLayout) {
        memcpy(text + length, "*.*", 3);
        length += 3;
    } else {
        if (step->width > 0)
            length += (size_t)snprintf(text + length, sizeof text - length, "%d", step->width);
        if (step->precision >= 0)
            length += (size_t)snprintf(text + length, sizeof text - length, ".%d", step->precision);
    }
    for (; *letters != '\0' && length < sizeof text; ++letters) /* at most two letters */
        text[length++] = *letters;
    return addText(b, text, length);
}

static int recordPiece(const zlFmtPiece *piece, void *arg)
{
    Builder *b = arg;
    if (b->count == b->capacity) {
        b->capacity *= 2;
        b->steps = zlMemRealloc(b->steps, (size_t)b->capacity * sizeof *b->steps, TAG);
        b->textAt = zlMemRealloc(b->textAt, (size_t)b->capacity * sizeof *b->textAt, TAG);
    }
    zlFmtStep *step = &b->steps[b->count];
    *step = (zlFmtStep){zlFmtKind(piece), 0, 0, -1, -1, -1, 0, '\0', 0, 0, NULL, 0};
    size_t textAt = 0;
    if (step->kind == ZL_FMT_LITERAL) {
        const char *text = zlFmtText(piece);
        step->length = (int)strlen(text);
        textAt = addText(b, text, (size_t)step->length);
    } else if (step->kind == ZL_FMT_CONVERSION) {
        int argClass = zlFmtClass(piece);
        const char *letters = zlFmtConversion(piece);
        step->argClass = argClass & ZL_FMT_CLASS_MASK;
        step->amountBits = argClass & (ZL_FMT_WIDTH_ARG | ZL_FMT_PRECISION_ARG);
        step->argPos = zlFmtArgPos(piece);
        step->width = zlFmtWidth(piece);
        step->precision = piece->precision;
        step->flags = flagsOf(zlFmtFlags(piece));
        step->letter = letters[strlen(letters) - 1];
        step->fixedLayout = hasFixedLayout(step);
        textAt = addRuntimeFormat(b, step, letters);
    }
    b->textAt[b->count++] = textAt;
    return 1;
}

/* A number the runtime renders from its text and value alone, taken from
 * the argument list in order. */
static int joinable(const zlFmtStep *step)
{
    return step->kind == ZL_FMT_CONVERSION && step->fixedLayout && step->argPos <= 0 &&
           (step->argClass == ZL_FMT_INT || step->argClass == ZL_FMT_SHORT || step->argClass == ZL_FMT_LONG ||
            step->argClass == ZL_FMT_DOUBLE);
}

/* Pairs of numbers with at most a literal between them get one runtime
 * text: the first number's, the literal with its percent signs doubled, and
 * the second number's. */
static void joinNumberPairs(Builder *b)
{
    for (int first = 0; first + 1 < b->count; ++first) {
        if (!joinable(&b->steps[first]))
            continue;
        int second = first + 1;
        if (b->steps[second].kind == ZL_FMT_LITERAL)
            ++second;
        if (second >= b->count || !joinable(&b->steps[second]))
            continue;
        size_t firstLength = strlen(b->texts + b->textAt[first]);
        size_t secondLength = strlen(b->texts + b->textAt[second]);
        const char *literal = second > first + 1 ? b->texts + b->textAt[first + 1] : "";
        char *joined = zlMemAlloc(firstLength + 2 * strlen(literal) + secondLength + 1, TAG);
        size_t length = firstLength;
        memcpy(joined, b->texts + b->textAt[first], firstLength);
        for (const char *c = literal; *c != '\0'; ++c) {
            if (*c == '%')
                joined[length++] = '%';
            joined[length++] = *c;
        }
        memcpy(joined + length, b->texts + b->textAt[second], secondLength);
        length += secondLength;
        b->textAt[first] = addText(b, joined, length);
        zlMemFree(joined);
        b->steps[first].joined = second - first;
        first = second;
    }
}

/* One block: the program, its steps, the format's copy and the texts. */
static zlFmtProgram *pack(const Builder *b, const char *format)
{
    size_t formatSize = strlen(format) + 1;
    size_t stepsSize = (size_t)b->count * sizeof *b->steps;
    zlFmtProgram *program = zlMemAlloc(sizeof *program + stepsSize + formatSize + b->used, TAG);
    char *formatCopy = (char *)program->steps + stepsSize;
    char *texts = formatCopy + formatSize;
    memcpy(formatCopy, format, formatSize);
    memcpy(texts, b->texts, b->used);
    program->source = format;
    program->format = formatCopy;
    program->count = b->count;
    program->cached = 0;
    for (int i = 0; i < b->count; ++i) {
        program->steps[i] = b->steps[i];
        program->steps[i].text = texts + b->textAt[i];
    }
    return program;
}

static zlFmtProgram *makeProgram(const char *format)
{
    Builder b = {zlMemAlloc(FIRST_STEPS * sizeof *b.steps, TAG), zlMemAlloc(FIRST_STEPS * sizeof *b.textAt, TAG),
                 0, FIRST_STEPS, zlMemAlloc(FIRST_TEXT, TAG), 0, FIRST_TEXT};
    zlFmtParse(format, recordPiece, &b);
    joinNumberPairs(&b);
    zlFmtProgram *program = pack(&b, format);
    zlMemFree(b.steps);
    zlMemFree(b.textAt);
    zlMemFree(b.texts);
    return program;
}

/* ---- The cache ---- */

static zlFmtProgram *slots[SLOTS];
static int started;

static void forgetAll(void)
{
    for (int i = 0; i < SLOTS; ++i) {
        zlMemFree(slots[i]);
        slots[i] = NULL;
    }
}

static size_t slotOf(const char *format)
{
    uintptr_t address = (uintptr_t)format;
    return (size_t)((address ^ address >> 6 ^ address >> 12) & (SLOTS - 1));
}

const zlFmtProgram *zlFmtProgramFor(const char *format)
{
    zlFmtProgram **slot = &slots[slotOf(format)];
    if (*slot != NULL && (*slot)->source == format && strcmp((*slot)->format, format) == 0)
        return *slot;
    zlFmtProgram *program = makeProgram(format);
    if (strlen(format) > LONGEST_CACHED)
        return program;
    if (!started) {
        started = 1;
        zlOnExitNoArg(forgetAll);
    }
    zlMemFree(*slot);
    program->cached = 1;
    *slot = program;
    return program;
}

void zlFmtProgramDone(const zlFmtProgram *program)
{
    if (!program->cached)
        zlMemFree((void *)program);
}
