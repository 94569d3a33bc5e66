/* System identification and the program runner on Linux. */
#define _GNU_SOURCE
#include "zllib/zlos.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

int zlOsIsNT(void)
{
    return 1;
}

int zlOsIsWin9x(void)
{
    return 0;
}

int zlOsIsWin32s(void)
{
    return 0;
}

int zlNumProcessors(void)
{
    /* A failure (-1) or 0 reports a single processor. */
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count < 1 ? 1 : (int)count;
}

int zlExecWait(const char *commandLine)
{
    if (commandLine == NULL)
        return -1;
    int status = system(commandLine);
    /* -1 when system fails or the child did not exit normally; otherwise the child's exit code. */
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/* The two timing arguments are ignored. */
int zlTimedExecWait(const char *commandLine, intptr_t first, intptr_t second)
{
    (void)first;
    (void)second;
    return zlExecWait(commandLine);
}
