/* The host kernel library: string comparison and project path contexts, for
 * C and C++ callers. */
#ifndef KVKERNEL_BASEKERNEL_H
#define KVKERNEL_BASEKERNEL_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct BaseKernelPathContext BaseKernelPathContext;

/* Compares two texts byte by byte: 0 when equal, negative when a sorts
 * before b, positive after. A null text sorts before every other text. */
int BaseKernelStrCompare(const char *a, const char *b);

/* A context that converts paths against a project: 0 and *context set when
 * the project path has a directory part (up to its last separator, a
 * backslash or a slash);
 * otherwise non-zero and *context null. */
int BaseKernelCreatePathContext(const char *projectPath, BaseKernelPathContext **context);
/* Writes path converted against the project: an absolute path (a drive, or
 * a leading separator) as it is, a relative one below the project
 * directory. 0 when written; a result that does not fit in size leaves ""
 * and answers non-zero. */
int BaseKernelConvertPath(const char *path, char *buffer, size_t size, BaseKernelPathContext *context);
void BaseKernelFreePathContext(BaseKernelPathContext *context);

#ifdef __cplusplus
}
#endif

#endif
