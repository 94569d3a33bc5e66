/* Typed values: file names with their checks, the object classes, string
 * arrays and byte blocks. */
#include <stdio.h>
#include <string.h>

#include "zllib/zldlc.h"
#include "zllib/zlerrfmt.h"
#include "zllib/zlexc.h"
#include "zllib/zlfile.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsg.h"
#include "zllib/zlpath.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"
#include "zllib/zltype.h"
#include "zllib/zlurl.h"
#include "zllib/zlwdir.h"
#include "zltypeint.h"

/* PREVIEW_WHOLE and PREVIEW_PREFIX set how much of a byte block zlByteBlockPrint shows.
   WORD_BUFFER is the starting size of the string buffers. */
enum {
    /* MSG_REFUSED is raised with the type name and the text when a check's own message is -1. */
    MSG_REFUSED = 1408,
    MSG_BAD_FILE_NAME = 1415,
    PREVIEW_WHOLE = 32,
    PREVIEW_PREFIX = 24,
    WORD_BUFFER = 32
};

/* Records the result in the shared zlTypeParsedValue, where zlObjParse reads it back, and also
   returns it. */
static zlValue parsed(zlValue value)
{
    zlTypeParsedValue = value;
    return value;
}

/* ---- file names ---- */

static int isLegalPath(char *path)
{
    char name[ZL_PATH_SIZE];
    char extension[ZL_PATH_SIZE];
    /* The path must be absolute and must split cleanly. Its base name must be legal, and its
       extension must be empty or legal. */
    return zlPathAbsolute(path) == ZL_PATH_OK &&
           zlPathSplit(path, NULL, NULL, name, extension) == ZL_PATH_OK && zlIsLegalBaseName(name) &&
           (extension[0] == '\0' || zlIsLegalExtension(extension));
}

/* The parameter is the zlStringCheck built by FILE_TYPESPEC. Text is rejected if it is empty, if
   it reaches ZL_PATH_MAX, if it is not a legal path, or if the check function returns 0. An
   accepted path is returned as a heap copy. */
static zlValue zlFileNameParse(const char *text, const void *parameter)
{
    const zlStringCheck *check = parameter;
    size_t length = strlen(text);
    char path[ZL_PATH_SIZE];
    if (length == 0 || length >= ZL_PATH_MAX)
        zlRaisePost(NULL, zlMsgZllib(), MSG_BAD_FILE_NAME, text);
    /* The length has already been checked against ZL_PATH_MAX, and the checks below run on this
       local copy rather than on the caller's text. */
    strcpy(path, text);
    if (!isLegalPath(path))
        zlRaisePost(NULL, zlMsgZllib(), MSG_BAD_FILE_NAME, text);
    if (!check->check(path)) {
        /* A message of -1 selects the generic refusal, which names the type. Any other number is
           raised with the text alone. */
        if (check->message == -1)
            zlRaisePost(NULL, zlMsgZllib(), MSG_REFUSED, check->typeName, text);
        zlRaisePost(NULL, zlMsgZllib(), check->message, text);
    }
    return parsed(zlStrDup(path));
}

const zlTypeClass zlFileNameClass = {ZL_TYPE_HEAP, zlFileNameParse, zlStringPrint, zlStringFree,
                                     zlStringCopy, zlTypeReleaseParam};

static int kindOf(const char *path)
{
    int kind = 0;
    /* Returns 0 when zlFileInfo fails, so a missing path never counts as ZL_KIND_DIR. */
    return zlFileInfo(path, NULL, NULL, &kind) == ZL_PATH_OK ? kind : 0;
}

static int canOpen(const char *path, const char *mode)
{
    /* Only tests whether opening succeeds. The stream is closed at once. */
    FILE *stream = zlUrlFopen(path, mode);
    if (stream == NULL)
        return 0;
    zlUrlFclose(stream);
    return 1;
}

int zlFileCanCreateIn(const char *path)
{
    char device[ZL_PATH_SIZE];
    char directory[ZL_PATH_SIZE];
    char probe[ZL_PATH_SIZE];
    /* The probe keeps only the device and directory of path, so it names the containing directory. */
    if (zlPathSplit(path, device, directory, NULL, NULL) != ZL_PATH_OK ||
        zlPathMake(probe, device, directory, NULL, NULL) != ZL_PATH_OK)
        return 0;
    /* The temporary name is created exclusively: that creation is the probe. */
    if (zlTempName(probe) != ZL_PATH_OK)
        return 0;
    /* Removes the temporary file again, so a successful probe leaves nothing behind. */
    zlFileRemove(probe, ZL_KIND_FILE);
    return 1;
}

int zlFileProbeCreate(const char *path)
{
    /* Refuses any existing entry. Opening with "w" creates the file, which is then removed, so the
       check leaves the disk as it found it. */
    if (zlFileExists(path, ZL_KIND_ANY) == ZL_PATH_OK || !canOpen(path, "w"))
        return 0;
    zlFileRemove(path, ZL_KIND_FILE);
    return 1;
}

int zlFileCheckRead(char *path)
{
    /* A directory is refused even if it could be opened. */
    return kindOf(path) != ZL_KIND_DIR && canOpen(path, "r");
}

/* "r+" opens for writing without truncating. */
int zlFileCheckWrite(char *path)
{
    /* The containing directory must accept new files. The path itself must either not exist yet or
       be an existing file that opens with "r+". */
    return zlFileCanCreateIn(path) &&
           (zlFileInfo(path, NULL, NULL, NULL) == ZL_PATH_NOT_FOUND || canOpen(path, "r+"));
}

int zlFileCheckReadWrite(char *path)
{
    /* An existing readable non-directory is accepted. Otherwise the path must not exist and must
       be creatable. */
    if (kindOf(path) != ZL_KIND_DIR && canOpen(path, "r"))
        return 1;
    return zlFileProbeCreate(path);
}

int zlFileCheckDir(char *path)
{
    char canonical[ZL_PATH_SIZE];
    /* The kind is tested on the canonical form, not on the raw text. */
    return zlPathCanonical(path, canonical) == ZL_PATH_OK && kindOf(canonical) == ZL_KIND_DIR;
}

int zlFileCheckDirWrite(char *path)
{
    char inside[ZL_PATH_SIZE];
    /* Builds a name "x" inside the directory, because zlFileCanCreateIn probes the directory part
       of its argument. */
    return zlFileCheckDir(path) && zlPathMake(inside, NULL, path, "x", NULL) == ZL_PATH_OK &&
           zlFileCanCreateIn(inside);
}

static int acceptPath(char *path)
{
    (void)path;
    /* Lets zlFileNameVT accept any path that isLegalPath allows. */
    return 1;
}

/* Defines a static zlStringCheck named typeName##Check and a typespec of zlFileNameClass whose
   name is the stringized identifier. The number is the message raised when the check function
   rejects a path. */
#define FILE_TYPESPEC(typeName, checkFn, number)                                 \
    static const zlStringCheck typeName##Check = {checkFn, #typeName, number};  \
    zlTypespec typeName = {(char *)#typeName, &zlFileNameClass, &typeName##Check, 1, 0}
/* None of these typespecs uses -1, so the MSG_REFUSED branch is never taken by them. */
FILE_TYPESPEC(zlFileNameVT, acceptPath, 1415);
FILE_TYPESPEC(zlFileReadVT, zlFileCheckRead, 1414);
FILE_TYPESPEC(zlFileWriteVT, zlFileCheckWrite, 1416);
FILE_TYPESPEC(zlFileReadWriteVT, zlFileCheckReadWrite, 1417);
FILE_TYPESPEC(zlDirVT, zlFileCheckDir, 1418);
FILE_TYPESPEC(zlDirWriteVT, zlFileCheckDirWrite, 1419);

/* ---- object classes ---- */

static void zlObjPrintText(zlValue value, const void *parameter, zlTypeOutputFn output, void *arg)
{
    const zlObjFunctions *functions = parameter;
    /* Classes using this printer read the text from toText. Classes using zlObjPrint call the
       print callback instead. */
    output(arg, functions->toText(value));
}

static void zlObjPrint(zlValue value, const void *parameter, zlTypeOutputFn output, void *arg)
{
    const zlObjFunctions *functions = parameter;
    functions->print(value, output, arg);
}

static void zlObjFree(zlValue value, const void *parameter)
{
    const zlObjFunctions *functions = parameter;
    functions->free(value);
}

static zlValue zlObjCopy(zlValue value, const void *parameter)
{
    const zlObjFunctions *functions = parameter;
    return functions->copy(value);
}

static zlValue zlObjParse(const char *text, const void *parameter)
{
    const zlObjFunctions *functions = parameter;
    /* The return value of parse is dropped. The callback must store its result in
       zlTypeParsedValue, which is returned. */
    functions->parse(text);
    return zlTypeParsedValue;
}

/* Classes A and D use zlTypeFreeNone and zlTypeCopyInline for free and copy; B, C and E delegate
   both to the functions table. A and B print through toText; C, D and E print through the print
   callback. Only E parses. */
const zlTypeClass zlObjAClass = {ZL_TYPE_HEAP, zlTypeParseNone, zlObjPrintText, zlTypeFreeNone,
                                 zlTypeCopyInline, zlTypeReleaseParam};
const zlTypeClass zlObjBClass = {ZL_TYPE_HEAP, zlTypeParseNone, zlObjPrintText, zlObjFree,
                                 zlObjCopy, zlTypeReleaseParam};
const zlTypeClass zlObjCClass = {ZL_TYPE_HEAP, zlTypeParseNone, zlObjPrint, zlObjFree, zlObjCopy,
                                 zlTypeReleaseParam};
const zlTypeClass zlObjDClass = {ZL_TYPE_HEAP, zlTypeParseNone, zlObjPrint, zlTypeFreeNone,
                                 zlTypeCopyInline, zlTypeReleaseParam};
const zlTypeClass zlObjEClass = {ZL_TYPE_HEAP, zlObjParse, zlObjPrint, zlObjFree, zlObjCopy,
                                 zlTypeReleaseParam};

/* ---- string arrays ---- */

static const char *const WORD_SEPARATORS = " \n\t";

/* Joins the elements with single spaces, so {"a","b"} prints as "a b". A NULL array prints as
   empty text. */
static void zlStrArrayPrint(zlValue value, zlTypeOutputFn output, void *arg)
{
    zlStrBuf *text = zlStrBufNew(WORD_BUFFER);
    for (char **element = value; element != NULL && *element != NULL; ++element)
        zlStrBufAppendList(text, element == value ? "" : " ", *element, (char *)NULL);
    output(arg, zlStrBufText(text));
    zlStrBufFree(text);
}

static zlValue zlStrArrayCopy(zlValue value)
{
    int count = 0;
    /* Counts the elements up to the NULL terminator. Unlike print and free, this needs a non-NULL
       array. */
    for (char **element = value; element[count] != NULL; ++count)
        ;
    char **copy = zlMemAlloc(sizeof *copy * (size_t)(count + 1), "zlStrArray");
    for (int i = 0; i <= count; ++i)
        copy[i] = i < count ? zlStrDup(((char **)value)[i]) : NULL;
    return copy;
}

static void zlStrArrayFree(zlValue value)
{
    for (char **element = value; element != NULL && *element != NULL; ++element)
        zlStrFree(*element);
    zlMemFree(value);
}

static int zlStrArrayParse(const char *text)
{
    zlStrBuf *word = zlStrBufNew(WORD_BUFFER);
    int count = 0;
    /* The first pass only counts the tokens, to size the array. For "x y" count becomes 2 and the
       result is {"x","y",NULL}. */
    for (const char *rest = text; (rest = zlStrBufTokenQuoted(rest, word, WORD_SEPARATORS)) != NULL;)
        ++count;
    char **array = zlMemAlloc(sizeof *array * (size_t)(count + 1), "zlStrArray");
    const char *rest = text;
    for (int i = 0; i < count; ++i) {
        /* The second pass tokenizes the same text again, so it yields the same count tokens. */
        rest = zlStrBufTokenQuoted(rest, word, WORD_SEPARATORS);
        array[i] = zlStrDup(zlStrBufText(word));
    }
    array[count] = NULL;
    zlStrBufFree(word);
    /* Handed back through the shared global, which zlObjParse returns. */
    zlTypeParsedValue = array;
    return count;
}

static const zlObjFunctions strArrayFunctions = {
    .print = zlStrArrayPrint, .copy = zlStrArrayCopy, .free = zlStrArrayFree, .parse = zlStrArrayParse};
zlTypespec zlStrArrayVT = {(char *)"zlStrArrayVT", &zlObjEClass, &strArrayFunctions, 1, 0};

/* ---- byte blocks ---- */

struct zlByteBlock {
    /* The buffer is owned by the block and freed together with it. */
    void *data;
    int length;
    /* Reference count. It starts at 1, zlByteBlockRef adds one and zlByteBlockRelease frees the
       block when it drops to 0. */
    int refs;
};

zlByteBlock *zlByteBlockNew(const void *data, int length)
{
    zlByteBlock *block = zlMemAlloc(sizeof *block, "zlByteBlockID");
    /* A zero or negative length still allocates one byte, and nothing is copied. */
    block->data = zlMemAlloc(length > 0 ? (size_t)length : 1, "zlByteBlock");
    if (length > 0)
        memcpy(block->data, data, (size_t)length);
    block->length = length;
    block->refs = 1;
    return block;
}

int zlByteBlockLength(const zlByteBlock *block)
{
    return block->length;
}

const void *zlByteBlockData(const zlByteBlock *block)
{
    return block->data;
}

static zlValue zlByteBlockRef(zlValue value)
{
    ++((zlByteBlock *)value)->refs;
    return value;
}

static void zlByteBlockRelease(zlValue value)
{
    zlByteBlock *block = value;
    /* A NULL block is ignored, and the block is kept while other references remain. */
    if (block == NULL || --block->refs > 0)
        return;
    zlMemFree(block->data);
    zlMemFree(block);
}

/* Bytes that are not printable show as '.', so a preview is always one
 * line of text. */
static void zlByteBlockPrint(zlValue value, zlTypeOutputFn output, void *arg)
{
    const zlByteBlock *block = value;
    /* For example, a 10-byte block shows all 10 bytes and a 40-byte block shows its first 24. The
       "..." is added in both cases. */
    int shown = block->length <= PREVIEW_WHOLE ? block->length : PREVIEW_PREFIX;
    char preview[PREVIEW_WHOLE + 1];
    for (int i = 0; i < shown; ++i) {
        unsigned char c = ((const unsigned char *)block->data)[i];
        /* Only bytes 32 to 126 are copied as they are. */
        preview[i] = c >= 32 && c < 127 ? (char)c : '.';
    }
    preview[shown] = '\0';
    char text[80];
    /* snprintf cuts the line off at the 80-byte buffer. */
    snprintf(text, sizeof text, "%d bytes: %s...", block->length, preview);
    output(arg, text);
}

static int zlByteBlockParse(const char *text)
{
    int length = (int)strlen(text);
    /* The bytes of the text become the block without its terminating NUL, and the returned length
       is strlen(text). */
    zlTypeParsedValue = zlByteBlockNew(text, length);
    return length;
}

static const zlObjFunctions byteBlockFunctions = {.print = zlByteBlockPrint,
                                                  .copy = zlByteBlockRef,
                                                  .free = zlByteBlockRelease,
                                                  .parse = zlByteBlockParse};
/* Copying a value of this type shares the block and bumps its count instead of duplicating the
   bytes. */
zlTypespec zlByteBlockVT = {(char *)"zlByteBlockVT", &zlObjEClass, &byteBlockFunctions, 1, 0};

/* ---- typespecs, errors and libraries as values ---- */

static void zlTypespecPrint(zlValue value, zlTypeOutputFn output, void *arg)
{
    output(arg, ((const zlTypespec *)value)->name);
}

static zlValue typespecRef(zlValue value)
{
    /* These wrappers adapt the typespec reference calls to the zlObjFunctions signatures. */
    return zlTypespecRef(value);
}

static void typespecRelease(zlValue value)
{
    zlTypespecRelease(value);
}

static const zlObjFunctions typespecFunctions = {
    .print = zlTypespecPrint, .copy = typespecRef, .free = typespecRelease};
/* Uses class C, so typespec values print by name and cannot be parsed from text. */
zlTypespec zlTypespecVT = {(char *)"zlTypespecVT", &zlObjCClass, &typespecFunctions, 1, 0};

static const char *errText(zlValue value)
{
    /* Errors print as the formatted text from zlErrFormat, through zlObjPrintText. */
    return zlErrFormat(value);
}

static zlValue errRetain(zlValue value)
{
    return zlErrRetain(value);
}

static void errRelease(zlValue value)
{
    zlErrRelease(value);
}

static const zlObjFunctions errFunctions = {.toText = errText, .copy = errRetain, .free = errRelease};
zlTypespec zlErrVT = {(char *)"zlErrVT", &zlObjBClass, &errFunctions, 1, 0};

static const char *dlcName(zlValue value)
{
    return zsDlcName(value);
}

static zlValue dlcAddRef(zlValue value)
{
    /* The add-ref call's result is not used. The same handle is returned as the copy. */
    zsDlcAddRef(value);
    return value;
}

static void dlcRelease(zlValue value)
{
    zsDlcRelease(value);
}

static const zlObjFunctions dlcFunctions = {.toText = dlcName, .copy = dlcAddRef, .free = dlcRelease};
/* Libraries print by their name and share one handle between copies. */
zlTypespec zsDlcVT = {(char *)"zsDlcVT", &zlObjBClass, &dlcFunctions, 1, 0};
