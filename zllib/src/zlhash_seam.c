/* Stand-in for the hash-table module: the string hash of its tables. */
#include "zllib/zlhash.h"

#include <stddef.h>

uint32_t zlSymStHash(const char *text)
{
    uint32_t hash = 0;
    if (text == NULL)
        return 0;
    for (uint32_t i = 0; text[i] != '\0'; ++i)
        hash += (uint32_t)(unsigned char)text[i] << ((7 * i) % 16);
    return hash;
}
