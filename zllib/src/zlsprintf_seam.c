/* Stand-in for the library's printf engine: the static-result forms over the
 * runtime's formatter. */
#include "zllib/zlsprintf.h"

#include <stdio.h>
#include <string.h>

#include "zllib/zlmem.h"

typedef struct StaticBuffer {
    char *text;
    size_t size;
} StaticBuffer;

static void reserve(StaticBuffer *buffer, size_t size)
{
    if (buffer->size < size) {
        buffer->text = zlMemRealloc(buffer->text, size, "zlStaticBuffer");
        buffer->size = size;
    }
}

const char *zlVsprintfStatic(const char *format, va_list args)
{
    static StaticBuffer working;
    static StaticBuffer result;
    if (format == NULL)
        return NULL;
    va_list copy;
    va_copy(copy, args);
    int needed = vsnprintf(NULL, 0, format, copy);
    va_end(copy);
    if (needed < 0)
        needed = 0;
    /* Format apart from the result, which may be one of the arguments. */
    reserve(&working, (size_t)needed + 1);
    vsnprintf(working.text, working.size, format, args);
    reserve(&result, working.size);
    memcpy(result.text, working.text, (size_t)needed + 1);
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
