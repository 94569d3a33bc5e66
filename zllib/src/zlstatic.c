/*
 * Grows process-wide result buffers with zlMemRealloc and registers each buffer's release with the
 * exit sequence when it first gets storage, so that memory is freed and the buffer reset when the
 * process exits.
 */
#include "zlstatic.h"

#include "zllib/zlexit.h"
#include "zllib/zlmem.h"

/* Exit handler: frees the text and resets the buffer to empty, so a later reserve starts with a
   fresh allocation and registers the release again. */
static void freeStaticBuf(void *arg)
{
    zlStaticBuf *buffer = arg;
    zlMemFree(buffer->text);
    buffer->text = NULL;
    buffer->size = 0;
}

char *zlStaticBufReserve(zlStaticBuf *buffer, size_t size)
{
    /* Buffers never shrink; a request no larger than the current size returns the existing text
       unchanged. */
    if (buffer->size >= size)
        return buffer->text;
    /* The release is registered only while text is still NULL, which is the first growth of this
       storage. */
    if (buffer->text == NULL)
        zlOnExit(freeStaticBuf, buffer);
    /* Realloc keeps the old contents, which zlReadLine relies on when it doubles its line buffer
       in the middle of a line. */
    buffer->text = zlMemRealloc(buffer->text, size, "zlStaticBuffer");
    buffer->size = size;
    return buffer->text;
}
