/* Rewriting a file so that a failure never costs the old content: the new
 * content goes to a uniquely named temporary file beside the target (created
 * exclusively, so two writers never share one), is flushed to disk and
 * renamed over the target, and the folder is flushed after the rename. The
 * old file's permissions (and, where allowed, its owner) are kept; a symbolic
 * link is written through to its target rather than replaced. On a failure
 * before the rename the temporary file is removed and the old file is left
 * as it was. */
#ifndef WIN32_FILEREWRITE_C_H
#define WIN32_FILEREWRITE_C_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the whole new content to out. Returns 0 on success; anything else
 * is a failure, described by errno (EIO when errno says nothing). */
typedef int (*kvRewriteWriter)(FILE *out, void *context);

/* Rewrites the file at a system path text (mapped with kvMapPath; an already
 * mapped path maps to itself). A missing file is created with the usual
 * permissions (0666 less the umask). Returns 0 on success, or -1 with errno
 * telling the first failure. A failure to flush the folder after the rename
 * is reported too: the new content is then in place but not known durable. */
int kvRewriteFile(const char *path, kvRewriteWriter write, void *context);

/* Reads the file, changes its content and rewrites it; returns 0 on success,
 * anything else on a failure described by errno. */
typedef int (*kvFileUpdate)(void *context);

/* Runs update while holding an exclusive advisory lock (flock) on the
 * companion file "<file>.lock" beside the file the path resolves to, so that
 * read-change-rewrite cycles on one file, in any process or thread, take
 * turns and none undoes another's change between its read and its rename.
 * Readers take no lock: the rename replaces the file whole. The lock file
 * exists only while it is held. Returns update's result, or -1 with errno
 * when the lock cannot be taken (a folder that cannot be written to). */
int kvUpdateFileLocked(const char *path, kvFileUpdate update, void *context);

#ifdef __cplusplus
}
#endif

#endif
