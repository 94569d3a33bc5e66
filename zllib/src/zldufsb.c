/* Portable binary files: the two-byte header and typed reads that convert
 * sizes and byte order. */
#include "zllib/zldufsb.h"

#include <errno.h>
#include <stdarg.h>
#include <string.h>

#include "zllib/zlerr.h"
#include "zllib/zlexc.h"
#include "zllib/zlfile.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsg.h"
#include "zllib/zlpath.h"
#include "zllib/zlsprintf.h"
#include "zllib/zlurl.h"

/* MAX_STRING is the most one length byte can hold; SCRATCH covers the largest file element, an int
   of 2 << 3 = 16 bytes. */
enum {
    MSG_OWN_CATALOGUE = 1008,
    MSG_VERSION = 1300,
    MSG_NO_MARKER = 1301,
    MSG_FLOAT_SIZES = 1302,
    MSG_MODE = 1306,
    MSG_HANDLE = 1310,
    MSG_NULL_ARGUMENT = 1311,
    MSG_STRING_LENGTH = 1312,
    MSG_NARROWING = 1320,
    MAX_STRING = 255,
    SCRATCH = 16
};

/* Only the name "zllib" with extension "zmb" matches, whatever the device or directory; a NULL or
   unsplittable path does not. */
int zlDufsBIsOwnCatalogue(const char *path)
{
    char name[ZL_PATH_SIZE];
    char extension[ZL_PATH_SIZE];
    if (path == NULL || zlPathSplit(path, NULL, NULL, name, extension) != ZL_PATH_OK)
        return 0;
    return strcmp(name, "zllib") == 0 && strcmp(extension, "zmb") == 0;
}

/* Raises an error of this module; for the library's own catalogue file the
 * fixed Fatal text stands in, since its messages cannot be read. */
static ZL_NORETURN void zlDufsBRaise(int code, uint32_t mask, const char *routine, int own, ...)
{
    /* For the catalogue itself the variable arguments are ignored and a fixed Fatal message
       carrying the original code is raised. */
    if (own) {
        const char *text = zlSprintfStatic(
            "ZLLIB Error %d: Error %d occured while trying to open or read the binary message file %s.%s!\n",
            MSG_OWN_CATALOGUE, code, "zllib", "zmb");
        zlRaise(mask, zlErrNew(NULL, "zllib", MSG_OWN_CATALOGUE, ZL_SEV_FATAL, 0, text));
    }
    va_list args;
    va_start(args, own);
    errorObject *error = zlErrBuildVa(zlMsgLocRoutine(routine), zlMsgZllib(), code, args);
    va_end(args);
    zlRaise(mask, error);
}

/* Only the exact strings "r", "w" and "w+" are accepted; anything else, such as "rb", gives 0 and
   fails setup. */
static int modeNumber(const char *mode)
{
    if (mode == NULL)
        return 0;
    return strcmp(mode, "r") == 0 ? ZL_DUFSB_READ
           : strcmp(mode, "w") == 0 ? ZL_DUFSB_WRITE
           : strcmp(mode, "w+") == 0 ? ZL_DUFSB_UPDATE : 0;
}

/* The header is checked in order (version, marker, float sizes, mode), each failure raising; the
   own flag keeps errors about the library's catalogue from reading that catalogue. */
zlDufsB *zlDufsBSetup(FILE *stream, const char *mode, const char *path, int version, int flags)
{
    static const char routine[] = "zlDufsBSetup";
    int own = zlDufsBIsOwnCatalogue(path);
    if (version != ZL_DUFSB_VERSION)
        zlDufsBRaise(MSG_VERSION, ZL_EXC_POSTCONDITION, routine, own, version, path);
    if (!(flags & ZL_DUFSB_MARKER))
        zlDufsBRaise(MSG_NO_MARKER, ZL_EXC_POSTCONDITION, routine, own);
    /* Bit 5 selects a float of 4 or 8 bytes and bit 6 a double of 8 or 16; only 4 and 8 are
       accepted, so either bit set rejects the file. */
    int floatSize = 4 << ((flags >> 5) & 1);
    int doubleSize = 8 << ((flags >> 6) & 1);
    if (floatSize != 4 || doubleSize != 8)
        zlDufsBRaise(MSG_FLOAT_SIZES, ZL_EXC_POSTCONDITION, routine, own, path);
    if (modeNumber(mode) == 0)
        zlDufsBRaise(MSG_MODE, ZL_EXC_PRECONDITION, routine, own, path, mode);

    zlDufsB *handle = zlMemAlloc(sizeof *handle, "zlDufsB");
    handle->stream = stream;
    handle->reversed = flags & ZL_DUFSB_REVERSED;
    /* Long is 4 or 8 from bit 1, int is 2, 4, 8 or 16 from bits 2 and 3, and short is 2 or 4 from
       bit 4; for example bits 2 and 3 holding 2 give an int of 2 << 2 = 8 bytes. */
    handle->longSize = 4 << ((flags >> 1) & 1);
    handle->longDiffers = handle->longSize != 4;
    handle->intSize = 2 << ((flags >> 2) & 3);
    handle->intDiffers = handle->intSize != 4;
    handle->shortSize = 2 << ((flags >> 4) & 1);
    handle->shortDiffers = handle->shortSize != 2;
    handle->floatSize = floatSize;
    handle->floatDiffers = 0;
    handle->doubleSize = doubleSize;
    handle->doubleDiffers = 0;
    /* Conversion is needed when byte order is reversed or any integer size differs from the native
       one; float and double were already forced to their native sizes. */
    handle->needsConversion = handle->reversed || handle->longDiffers || handle->intDiffers ||
                              handle->shortDiffers;
    handle->marker = 1;
    handle->mode = modeNumber(mode);
    handle->path = zlStrDup(path);
    handle->magic = ZL_DUFSB_MAGIC;
    return handle;
}

/* Every writer puts this header first, so files written here always carry this library's own
   version and flags. */
static const unsigned char ownHeader[2] = {ZL_DUFSB_VERSION, ZL_DUFSB_OWN_FLAGS};

/* Reads or writes the header where the stream stands: 1 when done. */
static int transferHeader(FILE *stream, const char *mode, unsigned char *header)
{
    /* Any mode with 'r' reads the header; "w" and "w+" write it, and a short transfer of fewer
       than 2 bytes counts as failure. */
    if (strchr(mode, 'r') != NULL)
        return zlUrlFread(header, 1, 2, stream) == 2;
    memcpy(header, ownHeader, 2);
    return fwrite(header, 1, 2, stream) == 2;
}

/* errno from the failure is saved across the close and removal, so a caller receiving NULL still
   sees the original cause. */
static void closeKeepingErrno(FILE *stream, const char *removePath)
{
    int saved = errno;
    zlUrlFclose(stream);
    if (removePath != NULL)
        zlFileRemove(removePath, ZL_KIND_FILE);
    errno = saved;
}

zlDufsB *zlDufsBFopen(const char *path, const char *mode)
{
    if (path == NULL || mode == NULL)
        zlDufsBRaise(MSG_NULL_ARGUMENT, ZL_EXC_PRECONDITION, "zlDufsBFopen", 0);
    char binaryMode[8];
    /* At most 6 mode characters are kept before the 'b' so the text fits the 8-byte buffer; "w+"
       becomes "w+b". */
    snprintf(binaryMode, sizeof binaryMode, "%.6sb", mode);
    FILE *stream = zlUrlFopen(path, binaryMode);
    if (stream == NULL)
        return NULL;
    int reading = strchr(mode, 'r') != NULL;
    if (reading)
        zlUrlFseek(stream, 0, SEEK_SET);
    unsigned char header[2];
    /* A header failure removes a file being written but leaves a file being read. */
    if (!transferHeader(stream, mode, header)) {
        closeKeepingErrno(stream, reading ? NULL : path);
        return NULL;
    }
    /* volatile because it is set inside the try block and read after it. */
    zlDufsB *volatile handle = NULL;
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        handle = zlDufsBSetup(stream, mode, path, header[0], header[1]);
    } ZL_CATCH(block) {
        /* A rejected header deletes the file only when it was opened for writing, then the
           original exception is raised again. */
        closeKeepingErrno(stream, strchr(mode, 'w') != NULL ? path : NULL);
        zlExcReraise();
    } ZL_END_TRY(block);
    return handle;
}

/* The header is transferred where the stream stands, with no seek; on failure NULL is returned and
   the stream is left open for the caller. */
zlDufsB *zlDufsBFdopen(FILE *stream, const char *mode)
{
    if (stream == NULL || mode == NULL)
        zlDufsBRaise(MSG_NULL_ARGUMENT, ZL_EXC_PRECONDITION, "zlDufsBSetup", 0);
    unsigned char header[2];
    if (!transferHeader(stream, mode, header))
        return NULL;
    return zlDufsBSetup(stream, mode, NULL, header[0], header[1]);
}

/* Every operation goes through this check; zlDufsBFclose zeroes the magic before freeing, so a
   closed handle whose memory is unchanged fails it. */
zlDufsB *zlDufsBIDIsValid(zlDufsB *handle)
{
    if (handle == NULL || handle->magic != ZL_DUFSB_MAGIC)
        zlRaisePre("zlDufsBIDIsValid", zlMsgZllib(), MSG_HANDLE);
    return handle;
}

void zlDufsBFclose(zlDufsB *handle)
{
    zlDufsBIDIsValid(handle);
    zlUrlFclose(handle->stream);
    zlStrFree(handle->path);
    handle->magic = 0;
    zlMemFree(handle);
}

long zlDufsBFtell(zlDufsB *handle)
{
    /* Positions exclude the 2-byte header: byte 2 of the file reports as 0. */
    return zlUrlFtell(zlDufsBIDIsValid(handle)->stream) - 2;
}

int zlDufsBFseek(zlDufsB *handle, long offset, int whence)
{
    zlDufsBIDIsValid(handle);
    /* Only absolute seeks are shifted past the header; zlDufsBFseek(h, 0, SEEK_SET) lands on file
       byte 2. */
    return zlUrlFseek(handle->stream, whence == SEEK_SET ? offset + 2 : offset, whence);
}

int zlDufsBRewind(zlDufsB *handle)
{
    return zlUrlFseek(zlDufsBIDIsValid(handle)->stream, 2, SEEK_SET);
}

FILE *zlDufsBFile(zlDufsB *handle)
{
    return zlDufsBIDIsValid(handle)->stream;
}

/* Swaps ends in place: size 4 swaps bytes 0 and 3, then 1 and 2; size 1 is left alone. */
static void reverseBytes(unsigned char *element, size_t size)
{
    for (size_t i = 0; i < size / 2; ++i) {
        unsigned char byte = element[i];
        element[i] = element[size - 1 - i];
        element[size - 1 - i] = byte;
    }
}

/* A length byte is followed by that many bytes; the buffer needs length + 1 bytes, at most 256,
   and the result is the number of strings read, 1 or 0. */
static size_t readString(zlDufsB *handle, char *buffer)
{
    unsigned char length;
    if (zlUrlFread(&length, 1, 1, handle->stream) != 1)
        return 0;
    if (zlUrlFread(buffer, 1, length, handle->stream) != length)
        return 0;
    buffer[length] = '\0';
    return 1;
}

/* One element of fileSize bytes into native bytes, low-order bytes first
 * (this machine is little-endian). */
static void convertElement(zlDufsB *handle, unsigned char *file, int fileSize, unsigned char *native,
                           int nativeSize, int isSigned)
{
    /* The fill byte extends the sign: a signed 2-byte FF FF widened to 4 bytes becomes FF FF FF
       FF, still -1. */
    unsigned char fill = isSigned && (file[fileSize - 1] & 0x80) ? 0xFF : 0;
    if (nativeSize >= fileSize) {
        memcpy(native, file, (size_t)fileSize);
        memset(native + fileSize, fill, (size_t)(nativeSize - fileSize));
        return;
    }
    memcpy(native, file, (size_t)nativeSize);
    /* Narrowing is allowed only when every dropped high byte equals the fill; an 8-byte long
       holding 1 fits in 4, one holding 2^32 raises. */
    for (int i = nativeSize; i < fileSize; ++i)
        if (file[i] != fill)
            zlDufsBRaise(MSG_NARROWING, ZL_EXC_POSTCONDITION, "zlDufsBRead", zlDufsBIsOwnCatalogue(handle->path),
                         handle->path, fileSize, nativeSize);
}

/* The result counts elements, except for raw reads, which count bytes, and strings, which count 1. */
size_t zlDufsBRead(zlDufsB *handle, void *buffer, size_t count, int type, int isSigned)
{
    zlDufsBIDIsValid(handle);
    if (type < ZL_DUFSB_RAW || type > ZL_DUFSB_STRING)
        return 0;
    if (type == ZL_DUFSB_RAW)
        return zlUrlFread(buffer, 1, count, handle->stream);
    if (type == ZL_DUFSB_STRING)
        return readString(handle, buffer);
    /* Index 0 is the raw type; the file-size table pairs indexes 1 to 6 with the short, int, int,
       long, float and double sizes from the header. */
    static const int nativeSizes[] = {0, 2, 4, 4, 4, 4, 8};
    int nativeSize = nativeSizes[type];
    int fileSizes[] = {0, handle->shortSize, handle->intSize, handle->intSize, handle->longSize,
                       handle->floatSize, handle->doubleSize};
    int fileSize = fileSizes[type];
    unsigned char *elements = buffer;
    /* With matching sizes the elements are read straight into the buffer in one call, then each is
       byte-swapped if the file order is reversed. */
    if (fileSize == nativeSize) {
        size_t read = zlUrlFread(buffer, (size_t)nativeSize, count, handle->stream);
        if (handle->reversed)
            for (size_t i = 0; i < read; ++i)
                reverseBytes(elements + i * (size_t)nativeSize, (size_t)nativeSize);
        return read;
    }
    size_t read = 0;
    unsigned char scratch[SCRATCH];
    /* Otherwise each element goes through the scratch buffer; a short read stops the loop, and a
       narrowing failure raises with earlier elements already stored. */
    for (; read < count; ++read) {
        if (zlUrlFread(scratch, (size_t)fileSize, 1, handle->stream) != 1)
            break;
        if (handle->reversed)
            reverseBytes(scratch, (size_t)fileSize);
        convertElement(handle, scratch, fileSize, elements + read * (size_t)nativeSize, nativeSize, isSigned);
    }
    return read;
}

size_t zlDufsBWrite(zlDufsB *handle, const void *buffer, size_t count, size_t size)
{
    /* Bytes are written as they are in memory, with no conversion, which matches the native sizes
       declared by ownHeader. */
    return fwrite(buffer, size, count, zlDufsBIDIsValid(handle)->stream);
}

int zlDufsBWriteString(zlDufsB *handle, const char *text)
{
    zlDufsBIDIsValid(handle);
    /* NULL is written as an empty string with length byte 0; a text over 255 bytes raises before
       anything is written. */
    size_t length = text == NULL ? 0 : strlen(text);
    if (length > MAX_STRING)
        zlDufsBRaise(MSG_STRING_LENGTH, ZL_EXC_PRECONDITION, "zlDufsBWriteString",
                     zlDufsBIsOwnCatalogue(handle->path), handle->path, (int)length, MAX_STRING);
    unsigned char lengthByte = (unsigned char)length;
    if (fwrite(&lengthByte, 1, 1, handle->stream) != 1)
        return 0;
    return fwrite(text == NULL ? "" : text, 1, length, handle->stream) == length;
}
