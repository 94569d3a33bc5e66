/* The quoted-token scanner shared by the bounded and the buffer tokenizers. */
#ifndef ZLLIB_SRC_ZLTOKEN_H
#define ZLLIB_SRC_ZLTOKEN_H

typedef void (*zlTokenSink)(void *sink, char c);

/* 1 when c is a character (not NUL) of the set; a NULL set is empty. */
int zlStrInSet(const char *set, int c);

/* Scans one token by the quoted-token rules, handing each character of it
 * to emit. Returns the start of the next token, or NULL when no token is
 * left. backslashes = 0 makes every backslash an ordinary character. */
const char *zlStrScanQuoted(const char *text, const char *delimiters, int backslashes,
                            zlTokenSink emit, void *sink);

#endif
