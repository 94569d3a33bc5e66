/* Stand-in for the host kernel library's comparison: exact byte order. */
#include "zlkernel.h"

#include <string.h>

int zlKernelStrCompare(const char *a, const char *b)
{
    return strcmp(a, b);
}
