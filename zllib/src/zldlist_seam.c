/* Stand-in for the list module: no list cells exist yet, so none are kept. */
#include "zllib/zldlist.h"

void zlDlistPurge(void)
{
}
