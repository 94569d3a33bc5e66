/* Typed values: the scalar, string, enumeration and bit-mask classes, the
 * typespec registry operations, conversions and value checks. */
#include "zllib/zltype.h"

#include <errno.h>
#include <float.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zllib/zlcvt.h"
#include "zllib/zlexc.h"
#include "zllib/zlexit.h"
#include "zllib/zlhash.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsg.h"
#include "zllib/zlnum.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"
#include "zltypeint.h"

/* Message numbers in the zllib catalogue for the raises below, plus sizes: the length limit of one
   mask word, the starting capacity of print buffers, and the first slot count of the converter
   table. */
enum {
    MSG_LEFT_OVER = 1400,
    MSG_INT_RANGE = 1401,
    MSG_BAD_FLOAT = 1402,
    MSG_FLOAT_RANGE = 1403,
    MSG_NOT_A_WORD = 1404,
    MSG_AMBIGUOUS = 1405,
    MSG_MASK_BITS = 1407,
    MSG_REFUSED = 1408,
    MSG_NO_CONVERSION = 1409,
    MSG_INT64_RANGE = 1420,
    MASK_TOKEN_SIZE = 101,
    CONVERT_BUFFER = 100,
    CONVERTER_SLOTS = 11
};

/* Every parse and conversion also stores its result here, so callers that run a parse through a
   try block or a protected call, such as convertThroughText, can read it afterwards. */
zlValue zlTypeParsedValue;

static zlValue parsed(zlValue value)
{
    zlTypeParsedValue = value;
    return value;
}

/* ---- shared no-op operations ---- */

void zlTypeFreeNone(zlValue value, const void *parameter)
{
    (void)value;
    (void)parameter;
}

/* An inline value is its own bits, so a copy is the same value. */
zlValue zlTypeCopyInline(zlValue value, const void *parameter)
{
    (void)parameter;
    return value;
}

void zlTypeReleaseParam(zlTypespec *typespec)
{
    (void)typespec;
}

/* The parse for types with no text form; zlTypeCanParse recognises such types by this function. */
zlValue zlTypeParseNone(const char *text, const void *parameter)
{
    (void)text;
    (void)parameter;
    return parsed(NULL);
}

/* Frees the heap records that the 64-bit and double types hold. */
void zlValue8Free(zlValue value, const void *parameter)
{
    (void)parameter;
    zlMemFree(value);
}

/* ---- int ---- */

static zlValue zlIntParse(const char *text, const void *parameter)
{
    /* The number is read as a double, so the range test comes before the cast to int: with
       charRange "2000" raises and "12" gives 12. Text left over raises first. */
    const zlIntRange *range = parameter;
    char *end;
    double value = zlStrToEngUnits(text, &end);
    if (*end != '\0')
        zlRaisePost(NULL, zlMsgZllib(), MSG_LEFT_OVER, text);
    if (value < range->minimum || value > range->maximum)
        zlRaisePost(NULL, zlMsgZllib(), MSG_INT_RANGE, text, (int)range->minimum, (int)range->maximum);
    return parsed(ZL_INT_VALUE((int)value));
}

static void zlIntPrint(zlValue value, const void *parameter, zlTypeOutputFn output, void *arg)
{
    (void)parameter;
    output(arg, zlCvtLtoa(ZL_VALUE_INT(value)));
}

/* ---- 64-bit ---- */

zlValue zlInt64New(uint32_t low, uint32_t high)
{
    /* Builds the value from two 32-bit halves in a heap record: high 1 and low 0 give 4294967296. */
    int64_t *record = zlMemAlloc(sizeof *record, "zlInt64T");
    *record = (int64_t)(((uint64_t)high << 32) | low);
    return record;
}

int64_t zlInt64Of(zlValue value)
{
    return *(const int64_t *)value;
}

static zlValue zlInt64Parse(const char *text, const void *parameter)
{
    const zlInt64Range *range = parameter;
    char *end;
    int64_t value = zlStrToInt64(text, &end, 10);
    if (*end != '\0')
        zlRaisePost(NULL, zlMsgZllib(), MSG_LEFT_OVER, text);
    /* The digit reader wraps; a text beyond 64 bits must not read as some
     * other number. */
    errno = 0;
    (void)strtoll(text, NULL, 10);
    if (errno == ERANGE || value < range->minimum || value > range->maximum) {
        /* The range message shows both limits in decimal; minimum is held in its own pool copy
           while maximum is converted, and freed once the error is built. */
        zlString minimum = zlStrDup(zlCvtInt64ToRadix((uint32_t)range->minimum,
                                                      (uint32_t)((uint64_t)range->minimum >> 32), 10));
        const char *maximum = zlCvtInt64ToRadix((uint32_t)range->maximum,
                                                (uint32_t)((uint64_t)range->maximum >> 32), 10);
        errorObject *error = zlErrBuild(NULL, zlMsgZllib(), MSG_INT64_RANGE, text, minimum, maximum);
        zlStrFree(minimum);
        zlRaise(ZL_EXC_POSTCONDITION, error);
    }
    return parsed(zlInt64New((uint32_t)value, (uint32_t)((uint64_t)value >> 32)));
}

static void zlInt64Print(zlValue value, const void *parameter, zlTypeOutputFn output, void *arg)
{
    (void)parameter;
    uint64_t bits = (uint64_t)zlInt64Of(value);
    output(arg, zlCvtInt64ToRadix((uint32_t)bits, (uint32_t)(bits >> 32), 10));
}

static zlValue zlInt64Copy(zlValue value, const void *parameter)
{
    (void)parameter;
    uint64_t bits = (uint64_t)zlInt64Of(value);
    return zlInt64New((uint32_t)bits, (uint32_t)(bits >> 32));
}

/* ---- float ---- */

zlValue zlDoubleNew(double value)
{
    double *record = zlMemAlloc(sizeof *record, "Double");
    *record = value;
    return record;
}

double zlDoubleOf(zlValue value)
{
    return *(const double *)value;
}

static zlValue zlFloatParse(const char *text, const void *parameter)
{
    const zlFloatRange *range = parameter;
    if (text[0] == '\0')
        zlRaisePost(NULL, zlMsgZllib(), MSG_BAD_FLOAT, text);
    char *end;
    double value = zlStrToEngUnits(text, &end);
    /* Empty text and text left over both raise the bad-float message. */
    if (*end != '\0')
        zlRaisePost(NULL, zlMsgZllib(), MSG_BAD_FLOAT, text);
    /* The range test is negated so that a NaN result fails it as well. */
    if (!(value >= range->minimum && value <= range->maximum))
        zlRaisePost(NULL, zlMsgZllib(), MSG_FLOAT_RANGE, text, range->minimum, range->maximum);
    return parsed(zlDoubleNew(value));
}

static void zlFloatPrint(zlValue value, const void *parameter, zlTypeOutputFn output, void *arg)
{
    (void)parameter;
    output(arg, zlCvtDtostr(zlDoubleOf(value), ZL_CVT_GENERAL, 6, 0.0));
}

static zlValue zlDoubleCopy(zlValue value, const void *parameter)
{
    (void)parameter;
    return zlDoubleNew(zlDoubleOf(value));
}

/* ---- string ---- */

/* The check sees the value's own copy, so the case-changing types change
 * the value and never the caller's text. */
static zlValue zlStringParse(const char *text, const void *parameter)
{
    const zlStringCheck *check = parameter;
    zlString value = zlStrDup(text);
    /* A refused value is freed before the raise, so nothing is left allocated. */
    if (!check->check(value)) {
        zlStrFree(value);
        zlRaisePost(NULL, zlMsgZllib(), MSG_REFUSED, check->typeName, text);
    }
    return parsed(value);
}

void zlStringPrint(zlValue value, const void *parameter, zlTypeOutputFn output, void *arg)
{
    (void)parameter;
    output(arg, value != NULL ? (const char *)value : "");
}

void zlStringFree(zlValue value, const void *parameter)
{
    (void)parameter;
    zlStrFree(value);
}

zlValue zlStringCopy(zlValue value, const void *parameter)
{
    (void)parameter;
    return zlStrDup(value);
}

static int acceptText(char *text)
{
    (void)text;
    return 1;
}

static int upperText(char *text)
{
    zlStrUpper(text);
    return 1;
}

static int lowerText(char *text)
{
    zlStrLower(text);
    return 1;
}

static int notEmptyText(char *text)
{
    /* Refuses only the empty string; white space counts as content. */
    return text[0] != '\0';
}

/* ---- enumeration and bit mask ---- */

static void joinWords(zlStrBuf *buffer, const zlEnumWords *words, const char *separator)
{
    for (int i = 0; i < words->count; ++i) {
        if (i > 0)
            zlStrBufAppend(buffer, separator);
        zlStrBufAppend(buffer, words->words[i]);
    }
}

/* The catalogue is asked for first: it may raise too, and then nothing is
 * held yet. */
static ZL_NORETURN void raiseNotAWord(const char *text, const zlEnumWords *words)
{
    zlMsgFile *messages = zlMsgZllib();
    zlStrBuf *list = zlStrBufNew(CONVERT_BUFFER);
    joinWords(list, words, ", ");
    errorObject *error = zlErrBuild(NULL, messages, MSG_NOT_A_WORD, text, zlStrBufText(list));
    zlStrBufFree(list);
    zlRaise(ZL_EXC_POSTCONDITION, error);
}

static int isDigits(const char *text)
{
    /* True only for at least one ASCII digit with nothing else: no sign and no spaces. */
    return text[0] != '\0' && text[strspn(text, "0123456789")] == '\0';
}

/* The index of an abbreviated word (trimmed); -1 when it is no word. */
static int lookupWord(const char *text, const zlEnumWords *words)
{
    /* The word is trimmed first; an ambiguous abbreviation raises here, while -1 is left to the
       caller. */
    zlString word = zlStrDupTrim(text);
    int index = zlStrAbbrev(word, words->words, words->count);
    zlStrFree(word);
    if (index == -2)
        zlRaisePost(NULL, zlMsgZllib(), MSG_AMBIGUOUS, text);
    return index;
}

/* Words are tried before numbers, and a digit string below count is taken as an index. For
   zlErrSevVT, "w" gives 3 (Warning), "6" gives 6, and "7" raises with the list of words. */
static zlValue zlEnumParse(const char *text, const void *parameter)
{
    const zlEnumWords *words = parameter;
    int index = lookupWord(text, words);
    if (index == -1) {
        zlString trimmed = zlStrDupTrim(text);
        /* Fewer than ten digits keeps atoi within int range. */
        if (isDigits(trimmed) && strlen(trimmed) < 10 && atoi(trimmed) < words->count)
            index = atoi(trimmed);
        zlStrFree(trimmed);
        if (index == -1)
            raiseNotAWord(text, words);
    }
    return parsed(ZL_INT_VALUE(index));
}

static void zlEnumPrint(zlValue value, const void *parameter, zlTypeOutputFn output, void *arg)
{
    const zlEnumWords *words = parameter;
    long index = (long)(intptr_t)value;
    /* An index outside the word list prints as ?n? instead of reading past the array. */
    if (index >= 0 && index < words->count) {
        output(arg, words->words[index]);
        return;
    }
    char text[32];
    snprintf(text, sizeof text, "?%ld?", index);
    output(arg, text);
}

/* Low count bits set, so four words give 0xF; a count as wide as unsigned long gives all ones,
   since shifting by the full width is undefined. */
static unsigned long maskBits(int count)
{
    return count >= (int)(8 * sizeof(unsigned long)) ? ~0UL : (1UL << count) - 1;
}

/* Words and decimal numbers separated by spaces, '|' or '+' are ORed together, with word i setting
   bit i. With words a, b, c, "a|c" gives 5, while "8" raises because bit 3 lies beyond the words. */
static zlValue zlMaskParse(const char *text, const void *parameter)
{
    const zlEnumWords *words = parameter;
    unsigned long mask = 0;
    char token[MASK_TOKEN_SIZE];
    for (const char *rest = text; (rest = zlStrToken(rest, token, sizeof token, " \t\n\f|+")) != NULL;) {
        if (isDigits(token)) {
            mask |= strtoul(token, NULL, 10);
            continue;
        }
        int index = lookupWord(token, words);
        if (index < 0)
            raiseNotAWord(token, words);
        mask |= 1UL << index;
    }
    if ((mask & ~maskBits(words->count)) != 0)
        zlRaisePost(NULL, zlMsgZllib(), MSG_MASK_BITS, text);
    return parsed(ZL_INT_VALUE((int)mask));
}

/* Bits beyond the words print as a number, so the text reads back (and
 * fails the check) instead of silently losing them. */
static void zlMaskPrint(zlValue value, const void *parameter, zlTypeOutputFn output, void *arg)
{
    const zlEnumWords *words = parameter;
    /* Going through unsigned int keeps only the 32 bits of a negative value instead of
       sign-extending it. */
    unsigned long mask = (unsigned int)ZL_VALUE_INT(value);
    zlStrBuf *text = zlStrBufNew(CONVERT_BUFFER);
    /* Words are joined with " + ", a form zlMaskParse reads back. */
    for (int bit = 0; bit < words->count && bit < 32; ++bit)
        if (mask & (1UL << bit))
            zlStrBufAppendList(text, zlStrBufText(text)[0] != '\0' ? " + " : "", words->words[bit],
                               (char *)NULL);
    unsigned long extra = mask & ~maskBits(words->count);
    if (extra != 0)
        zlStrBufAppendList(text, zlStrBufText(text)[0] != '\0' ? " + " : "", zlCvtLtoa((long)extra),
                           (char *)NULL);
    output(arg, zlStrBufText(text));
    zlStrBufFree(text);
}

/* Frees each word and the array copied by zlTsEnumCreate; the zlEnumWords itself lives inside the
   EnumRecord that is freed with the typespec. */
static void zlEnumRelease(zlTypespec *typespec)
{
    zlEnumWords *words = (zlEnumWords *)typespec->parameter;
    for (int i = 0; i < words->count; ++i)
        zlStrFree((char *)words->words[i]);
    zlMemFree((void *)words->words);
}

/* ---- classes and static typespecs ---- */

const zlTypeClass zlIntClass = {ZL_TYPE_INLINE, zlIntParse, zlIntPrint, zlTypeFreeNone,
                                zlTypeCopyInline, zlTypeReleaseParam};
const zlTypeClass zlInt64Class = {ZL_TYPE_HEAP, zlInt64Parse, zlInt64Print, zlValue8Free,
                                  zlInt64Copy, zlTypeReleaseParam};
const zlTypeClass zlFloatClass = {ZL_TYPE_HEAP, zlFloatParse, zlFloatPrint, zlValue8Free,
                                  zlDoubleCopy, zlTypeReleaseParam};
const zlTypeClass zlStringClass = {ZL_TYPE_HEAP, zlStringParse, zlStringPrint, zlStringFree,
                                   zlStringCopy, zlTypeReleaseParam};
const zlTypeClass zlEnumClass = {ZL_TYPE_INLINE, zlEnumParse, zlEnumPrint, zlTypeFreeNone,
                                 zlTypeCopyInline, zlEnumRelease};
const zlTypeClass zlMaskClass = {ZL_TYPE_INLINE, zlMaskParse, zlMaskPrint, zlTypeFreeNone,
                                 zlTypeCopyInline, zlEnumRelease};
/* Shared by the void, callback and any types: they cannot parse, print their value as a string,
   and free nothing. */
static const zlTypeClass noneClass = {ZL_TYPE_HEAP, zlTypeParseNone, zlStringPrint, zlTypeFreeNone,
                                      zlTypeCopyInline, zlTypeReleaseParam};

/* Static typespecs start with one reference and dynamic set to 0, so zlTypespecRelease never frees
   them. */
#define TYPESPEC(typeName, cls, param) {(char *)(typeName), &(cls), (param), 1, 0}

static const zlIntRange intRange = {-2147483647, 2147483647};
static const zlIntRange unsignedRange = {0, 2147483647};
static const zlIntRange positiveRange = {1, 2147483647};
static const zlIntRange charRange = {0, 1023};
static const zlInt64Range int64Range = {INT64_MIN, INT64_MAX};
static const zlFloatRange floatRange = {-DBL_MAX, DBL_MAX};
static const zlFloatRange positiveFloatRange = {0.0, DBL_MAX};

zlTypespec zlIntVT = TYPESPEC("zlIntVT", zlIntClass, &intRange);
zlTypespec zlUnsignedIntVT = TYPESPEC("zlUnsignedIntVT", zlIntClass, &unsignedRange);
zlTypespec zlPositiveIntVT = TYPESPEC("zlPositiveIntVT", zlIntClass, &positiveRange);
zlTypespec zlCharVT = TYPESPEC("zlCharVT", zlIntClass, &charRange);
zlTypespec zlInt64VT = TYPESPEC("zlInt64VT", zlInt64Class, &int64Range);
zlTypespec zlFloatVT = TYPESPEC("zlFloatVT", zlFloatClass, &floatRange);
zlTypespec zlPositiveFloatVT = TYPESPEC("zlPositiveFloatVT", zlFloatClass, &positiveFloatRange);

/* Each string type gets a check record that names it in the refusal message; the types differ only
   in what the check does to the copy or requires of it. */
#define STRING_TYPESPEC(typeName, checkFn)                                              \
    static const zlStringCheck typeName##Check = {checkFn, #typeName, -1};             \
    zlTypespec typeName = TYPESPEC(#typeName, zlStringClass, &typeName##Check)
STRING_TYPESPEC(zlStringVT, acceptText);
STRING_TYPESPEC(zlStringUpperVT, upperText);
STRING_TYPESPEC(zlStringLowerVT, lowerText);
STRING_TYPESPEC(zlStringRestOfLineVT, acceptText);
STRING_TYPESPEC(zlStringRestOfLine1VT, acceptText);
STRING_TYPESPEC(zlStringConstVT, acceptText);
STRING_TYPESPEC(zlStringNotEmptyVT, notEmptyText);

/* The word count comes from the array size, and a word's index is its value, so zlYesNoVT parses
   "Yes" to 1. */
#define ENUM_TYPESPEC(typeName, ...)                                                         \
    static const char *const typeName##Words[] = {__VA_ARGS__};                              \
    static const zlEnumWords typeName##Param = {                                             \
        (int)(sizeof typeName##Words / sizeof typeName##Words[0]), typeName##Words};          \
    zlTypespec typeName = TYPESPEC(#typeName, zlEnumClass, &typeName##Param)
ENUM_TYPESPEC(zlYesNoVT, "No", "Yes");
ENUM_TYPESPEC(zlOnOffVT, "Off", "On");
ENUM_TYPESPEC(zlTrueFalseVT, "False", "True");
ENUM_TYPESPEC(zlErrSevVT, "Error", "Status", "Note", "Warning", "Fatal", "Internal", "Disabled");
ENUM_TYPESPEC(zlErrCntxVT, "Stderr", "StatusLine", "AlertBox", "LogFile");
ENUM_TYPESPEC(zlErrActionVT, "statusLine", "alertBox", "disabled");
ENUM_TYPESPEC(zlErrStyleVT, "terse", "verbose");

zlTypespec zlVoidVT = TYPESPEC("zlVoidVT", noneClass, NULL);
zlTypespec zlCallbackVT = TYPESPEC("zlCallbackVT", noneClass, NULL);
zlTypespec zlAnyVT = TYPESPEC("zlAnyVT", noneClass, NULL);

/* ---- operations through a typespec ---- */

zlValue zlTypeParse(const zlTypespec *typespec, const char *text)
{
    /* Void parses nothing and yields NULL; for other types a NULL text is parsed as empty. */
    if (typespec == &zlVoidVT)
        return parsed(NULL);
    return typespec->typeClass->parse(text != NULL ? text : "", typespec->parameter);
}

void zlTypePrint(const zlTypespec *typespec, zlValue value, zlTypeOutputFn output, void *arg)
{
    typespec->typeClass->print(value, typespec->parameter, output, arg);
}

static void appendOutput(void *buffer, const char *text)
{
    zlStrBufAppend(buffer, text);
}

void zlTypePrintInto(const zlTypespec *typespec, zlValue value, zlStrBuf *buffer)
{
    zlTypePrint(typespec, value, appendOutput, buffer);
}

char *zlTypePrintDup(const zlTypespec *typespec, zlValue value)
{
    /* The result is a pool string for the caller to release with zlStrFree. */
    zlStrBuf *buffer = zlStrBufNew(CONVERT_BUFFER);
    zlTypePrintInto(typespec, value, buffer);
    zlString text = zlStrDup(zlStrBufText(buffer));
    zlStrBufFree(buffer);
    return text;
}

void zlTypeFree(const zlTypespec *typespec, zlValue value)
{
    typespec->typeClass->free(value, typespec->parameter);
}

zlValue zlTypeCopy(const zlTypespec *typespec, zlValue value)
{
    return typespec->typeClass->copy(value, typespec->parameter);
}

int zlTypeCanParse(const zlTypespec *typespec)
{
    return typespec->typeClass->parse != zlTypeParseNone;
}

int zlTypeIsBoolean(const zlTypespec *typespec)
{
    /* Booleans are recognised by identity, so only these three static typespecs count. */
    return typespec == &zlOnOffVT || typespec == &zlYesNoVT || typespec == &zlTrueFalseVT;
}

/* ---- dynamic enumerations and references ---- */

typedef struct EnumRecord {
    /* The typespec comes first, so the pointer zlTsEnumCreate returns is also the start of the
       record that zlTypespecRelease frees as one block. */
    zlTypespec typespec;
    zlEnumWords words;
} EnumRecord;

/* Copies the name and each word into pool strings so the caller's arrays need not outlive the
   type; count 0 still allocates one slot, so the array pointer is never NULL. */
zlTypespec *zlTsEnumCreate(const char *name, const char *const *words, int count)
{
    EnumRecord *record = zlMemAlloc(sizeof *record, "zlTsEnum");
    const char **copies = zlMemAlloc(sizeof *copies * (size_t)(count > 0 ? count : 1), "zlTsEnum");
    for (int i = 0; i < count; ++i)
        copies[i] = zlStrDup(words[i]);
    record->words.count = count;
    record->words.words = copies;
    record->typespec.name = zlStrDup(name);
    record->typespec.typeClass = &zlEnumClass;
    record->typespec.parameter = &record->words;
    record->typespec.refs = 1;
    record->typespec.dynamic = 1;
    return &record->typespec;
}

zlTypespec *zlTypespecRef(zlTypespec *typespec)
{
    if (typespec != NULL)
        ++typespec->refs;
    return typespec;
}

/* Static typespecs live for the whole run, whatever their count says. */
void zlTypespecRelease(zlTypespec *typespec)
{
    /* The count goes down for static typespecs too, but only a dynamic one that reaches zero is
       torn down: parameter first, then name, then the record. */
    if (typespec == NULL || --typespec->refs > 0 || !typespec->dynamic)
        return;
    typespec->typeClass->releaseParameter(typespec);
    zlStrFree(typespec->name);
    zlMemFree(typespec);
}

/* ---- conversions ---- */

typedef struct TypeConverter {
    const zlTypespec *source;
    const zlTypespec *destination;
    zlTypeConverterFn convert;
} TypeConverter;

static zlHashTable *converters;

/* Hashes only the source pointer; sameConverter also compares the destination, so pairs with the
   same source share a chain. */
static uint32_t hashConverter(const void *key)
{
    uintptr_t source = (uintptr_t)((const TypeConverter *)key)->source;
    return (uint32_t)((source * 2) ^ source);
}

static int sameConverter(const void *stored, const void *key)
{
    const TypeConverter *a = stored;
    const TypeConverter *b = key;
    return a->source == b->source && a->destination == b->destination;
}

static void freeConverter(void *converter)
{
    zlMemFree(converter);
}

/* Destroys the table with every record in it; the next zlTypeConverterAdd builds a new table and
   registers another exit reset. */
void zlTypeConverterReset(void)
{
    if (converters != NULL)
        zlHashDestroy(converters, freeConverter);
    converters = NULL;
}

static void resetAtExit(void *unused)
{
    (void)unused;
    zlTypeConverterReset();
}

void zlTypeConverterAdd(zlTypeConverterFn converter, const zlTypespec *source,
                        const zlTypespec *destination)
{
    if (converters == NULL) {
        converters = zlHashCreate(CONVERTER_SLOTS, hashConverter, sameConverter, zlHashIdentityCopy,
                                  zlHashNoFree);
        zlHashSetGrowth(converters, 2.0, 2.0);
        zlOnExit(resetAtExit, NULL);
    }
    /* Adding a pair that is already registered replaces its function instead of adding a second
       record; each new record is both key and value. */
    TypeConverter key = {source, destination, converter};
    TypeConverter *existing = zlHashGet(converters, &key);
    if (existing != NULL) {
        existing->convert = converter;
        return;
    }
    TypeConverter *record = zlMemAlloc(sizeof *record, "Type Converter");
    *record = key;
    zlHashPut(converters, record, record);
}

static int isEnumLike(const zlTypespec *typespec)
{
    return typespec->typeClass == &zlEnumClass || typespec->typeClass == &zlMaskClass;
}

static void requireIntRange(zlValue value, int minimum, int maximum)
{
    int number = ZL_VALUE_INT(value);
    if (number < minimum || number > maximum)
        zlRaisePost(NULL, zlMsgZllib(), MSG_INT_RANGE, zlCvtItoa(number), minimum, maximum);
}

/* Prints with the source's type and parses with the destination's; the
 * buffer is freed whether the parse raises or not. */
static zlValue convertThroughText(const zlTypespec *source, const zlTypespec *destination,
                                  zlValue value)
{
    zlStrBuf *buffer = zlStrBufNew(CONVERT_BUFFER);
    zlTypePrintInto(source, value, buffer);
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        zlTypeParse(destination, zlStrBufText(buffer));
    } ZL_CATCH(block) {
        zlStrBufFree(buffer);
        zlExcReraise();
    } ZL_END_TRY(block);
    zlStrBufFree(buffer);
    /* The parse ran inside the try block, so its result comes back through zlTypeParsedValue. */
    return zlTypeParsedValue;
}

/* Tries in order: a void destination (NULL), a registered converter, enum or mask to int within
   the int range, int to an enum index or mask bits, boolean to boolean unchanged, then
   print-and-parse. A destination that cannot parse raises with the value's text and both type
   names. */
zlValue zlTypeConvert(const zlTypespec *source, const zlTypespec *destination, zlValue value)
{
    if (destination == &zlVoidVT)
        return NULL;
    if (converters != NULL) {
        TypeConverter key = {source, destination, NULL};
        const TypeConverter *converter = zlHashGet(converters, &key);
        if (converter != NULL) {
            /* A converter hands back its result through zlTypeParsedValue rather than as a return
               value. */
            converter->convert(source, destination, value);
            return zlTypeParsedValue;
        }
    }
    if (isEnumLike(source) && destination->typeClass == &zlIntClass) {
        const zlIntRange *range = destination->parameter;
        requireIntRange(value, range->minimum, range->maximum);
        return parsed(value);
    }
    if (source->typeClass == &zlIntClass && isEnumLike(destination)) {
        const zlEnumWords *words = destination->parameter;
        if (destination->typeClass == &zlMaskClass) {
            unsigned long bits = maskBits(words->count);
            /* Bits outside the words are refused: 8 into a three-word mask raises with the limit
               7. */
            if (((unsigned long)(unsigned int)ZL_VALUE_INT(value) & ~bits) != 0)
                zlRaisePost(NULL, zlMsgZllib(), MSG_INT_RANGE, zlCvtItoa(ZL_VALUE_INT(value)), 0,
                            (int)bits);
        } else {
            requireIntRange(value, 0, words->count - 1);
        }
        return parsed(value);
    }
    /* All three boolean types list the false word first and the true word second, so the value
       carries over unchanged. */
    if (zlTypeIsBoolean(source) && zlTypeIsBoolean(destination))
        return parsed(value);
    if (zlTypeCanParse(destination))
        return convertThroughText(source, destination, value);
    zlString text = zlTypePrintDup(source, value);
    errorObject *error = zlErrBuild(NULL, zlMsgZllib(), MSG_NO_CONVERSION, text, source->name,
                                    destination->name);
    zlStrFree(text);
    zlRaise(ZL_EXC_POSTCONDITION, error);
}

/* ---- value checks ---- */

typedef struct CheckJob {
    const zlTypespec *typespec;
    const char *text;
} CheckJob;

/* Parses only to see whether the parse raises; a heap result is freed at once, and an inline one
   needs nothing. */
static void parseAndFree(void *arg)
{
    const CheckJob *job = arg;
    zlValue value = zlTypeParse(job->typespec, job->text);
    if (job->typespec->typeClass->kind == ZL_TYPE_HEAP)
        zlTypeFree(job->typespec, value);
}

static int isCheckedClass(const zlTypeClass *typeClass)
{
    return typeClass == &zlIntClass || typeClass == &zlStringClass ||
           typeClass == &zlFileNameClass || typeClass == &zlEnumClass ||
           typeClass == &zlFloatClass || typeClass == &zlMaskClass;
}

/* Checks a value by printing it and parsing the text back under zlExcProtect, so a value that
   breaks its type's range, word list or string check shows up as a caught postcondition raise.
   Classes not listed here pass without a check, and the print buffer is shared across calls and
   kept until exit. */
int zlTypeValueCheck(const zlTypespec *typespec, const zlValue *value)
{
    static zlStrBuf *checkBuffer;
    if (!isCheckedClass(typespec->typeClass))
        return 1;
    if (checkBuffer == NULL) {
        checkBuffer = zlStrBufNew(CONVERT_BUFFER);
        zlOnExit((zlExitFn)ZL_ANY_FN(zlStrBufFree), checkBuffer);
    }
    zlStrBufClear(checkBuffer);
    zlTypePrintInto(typespec, *value, checkBuffer);
    CheckJob job = {typespec, zlStrBufText(checkBuffer)};
    return zlExcProtect(ZL_EXC_POSTCONDITION, parseAndFree, &job, NULL);
}
