/* The host kernel library's string comparison, for C and C++ callers. */
#ifndef KVKERNEL_BASEKERNEL_H
#define KVKERNEL_BASEKERNEL_H

#ifdef __cplusplus
extern "C" {
#endif

/* Compares two texts byte by byte: 0 when equal, negative when a sorts
 * before b, positive after. A null text sorts before every other text. */
int BaseKernelStrCompare(const char *a, const char *b);

#ifdef __cplusplus
}
#endif

#endif
