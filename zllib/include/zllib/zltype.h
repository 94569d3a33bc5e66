/* Typed values: descriptors (typespecs) that parse a value from text,
 * print it back, copy and free it, and know the value's range or words.
 *
 * A value is one pointer-sized word: the value itself for the inline
 * classes (int, enumeration, bit mask; use ZL_VALUE_INT and
 * ZL_INT_VALUE), a pointer to a heap record for the others. Parse errors
 * are raised from the "zllib" catalogue with mask 2:
 *   1400 number text with characters left over (text)
 *   1401 integer out of range (text, minimum, maximum)
 *   1402 bad floating-point text (text)
 *   1403 floating-point value out of range (text, minimum, maximum)
 *   1404 word not in the enumeration (text, the words joined by ", ")
 *   1405 ambiguous enumeration word (text)
 *   1407 bit mask outside its words (text)
 *   1408 text refused by a check (type name, text)
 *   1409 no conversion (value text, source type, destination type)
 *   1414..1419 file checks of the file-name types (text)
 *   1420 64-bit integer out of range (text, minimum, maximum) */
#ifndef ZLLIB_ZLTYPE_H
#define ZLLIB_ZLTYPE_H

#include <stdint.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

typedef void *zlValue;
#define ZL_VALUE_INT(value) ((int)(intptr_t)(value))
#define ZL_INT_VALUE(number) ((zlValue)(intptr_t)(number))

typedef struct zlTypespec zlTypespec;
typedef void (*zlTypeOutputFn)(void *arg, const char *text);

enum zlTypeKind { ZL_TYPE_INLINE = 0, ZL_TYPE_HEAP = 2 };

typedef struct zlTypeClass {
    int kind;
    /* Stores the value in zlTypeParsedValue and returns it (the byte-block
     * parse returns the length). */
    zlValue (*parse)(const char *text, const void *parameter);
    void (*print)(zlValue value, const void *parameter, zlTypeOutputFn output, void *arg);
    void (*free)(zlValue value, const void *parameter);
    zlValue (*copy)(zlValue value, const void *parameter);
    void (*releaseParameter)(zlTypespec *typespec);
} zlTypeClass;

struct zlTypespec {
    char *name;
    const zlTypeClass *typeClass;
    const void *parameter;
    int refs;
    int dynamic; /* made by zlTsEnumCreate: freed with its last reference */
};

/* Parameters of the classes. */
typedef struct zlIntRange {
    int32_t minimum, maximum;
} zlIntRange;
typedef struct zlInt64Range {
    int64_t minimum, maximum;
} zlInt64Range;
typedef struct zlFloatRange {
    double minimum, maximum;
} zlFloatRange;
/* Checks may change the text in place (the case-changing string types);
 * they return 1 to accept. */
typedef int (*zlTextCheckFn)(char *text);
typedef struct zlStringCheck {
    zlTextCheckFn check;
    const char *typeName;
    int message; /* file names: the refusal's message number, -1 for 1408 */
} zlStringCheck;
typedef struct zlEnumWords {
    int count;
    const char *const *words;
} zlEnumWords;
/* The functions of the object classes; each class uses its own subset. */
typedef struct zlObjFunctions {
    const char *(*toText)(zlValue value);
    void (*print)(zlValue value, zlTypeOutputFn output, void *arg);
    zlValue (*copy)(zlValue value);
    void (*free)(zlValue value);
    int (*parse)(const char *text); /* sets zlTypeParsedValue */
} zlObjFunctions;

extern zlValue zlTypeParsedValue;

/* The classes. */
extern const zlTypeClass zlIntClass, zlInt64Class, zlFloatClass, zlStringClass, zlFileNameClass,
    zlEnumClass, zlMaskClass, zlObjAClass, zlObjBClass, zlObjCClass, zlObjDClass, zlObjEClass;

/* The static typespecs. */
extern zlTypespec zlIntVT, zlUnsignedIntVT, zlPositiveIntVT, zlCharVT, zlInt64VT, zlFloatVT,
    zlPositiveFloatVT, zlStringVT, zlStringUpperVT, zlStringLowerVT, zlStringRestOfLineVT,
    zlStringRestOfLine1VT, zlStringConstVT, zlStringNotEmptyVT, zlFileNameVT, zlFileReadVT,
    zlFileWriteVT, zlFileReadWriteVT, zlDirVT, zlDirWriteVT, zlYesNoVT, zlOnOffVT,
    zlTrueFalseVT, zlErrSevVT, zlErrCntxVT, zlErrActionVT, zlErrStyleVT, zlStrArrayVT,
    zlByteBlockVT, zlTypespecVT, zlErrVT, zsDlcVT, zlPrefVT, zlVoidVT, zlCallbackVT, zlAnyVT;

/* Operations through a typespec. print hands the text to the output;
 * zlTypePrintDup returns it as a new pooled string. */
zlValue zlTypeParse(const zlTypespec *typespec, const char *text);
void zlTypePrint(const zlTypespec *typespec, zlValue value, zlTypeOutputFn output, void *arg);
char *zlTypePrintDup(const zlTypespec *typespec, zlValue value);
void zlTypeFree(const zlTypespec *typespec, zlValue value);
zlValue zlTypeCopy(const zlTypespec *typespec, zlValue value);
int zlTypeCanParse(const zlTypespec *typespec);
int zlTypeIsBoolean(const zlTypespec *typespec);

/* Enumerations made at run time; the words are copied. */
zlTypespec *zlTsEnumCreate(const char *name, const char *const *words, int count);
zlTypespec *zlTypespecRef(zlTypespec *typespec);
void zlTypespecRelease(zlTypespec *typespec);

/* Conversion between types, result in zlTypeParsedValue. */
typedef void (*zlTypeConverterFn)(const zlTypespec *source, const zlTypespec *destination,
                                  zlValue value);
void zlTypeConverterAdd(zlTypeConverterFn converter, const zlTypespec *source,
                        const zlTypespec *destination);
void zlTypeConverterReset(void);
zlValue zlTypeConvert(const zlTypespec *source, const zlTypespec *destination, zlValue value);
/* 1 when the value passes its type's checks (int, string, file name,
 * enumeration, float and bit-mask types; every other type passes). */
int zlTypeValueCheck(const zlTypespec *typespec, const zlValue *value);

/* Value records. */
zlValue zlDoubleNew(double value);
zlValue zlInt64New(uint32_t low, uint32_t high);
double zlDoubleOf(zlValue value);
int64_t zlInt64Of(zlValue value);

typedef char **zlStrArray; /* NULL-terminated array of zlString */
typedef struct zlByteBlock zlByteBlock;
zlByteBlock *zlByteBlockNew(const void *data, int length);
int zlByteBlockLength(const zlByteBlock *block);
const void *zlByteBlockData(const zlByteBlock *block);

/* File checks of the file-name types; each returns 1 to accept. */
int zlFileCheckRead(char *path);
int zlFileCheckWrite(char *path);
int zlFileCheckReadWrite(char *path);
int zlFileCheckDir(char *path);
int zlFileCheckDirWrite(char *path);
int zlFileCanCreateIn(const char *path);
int zlFileProbeCreate(const char *path);

ZL_END_DECLS

#endif
