/* Common declarations of the utility library: C linkage for C++ callers and
 * a few compiler attributes. */
#ifndef ZLLIB_ZLBASE_H
#define ZLLIB_ZLBASE_H

#ifdef __cplusplus
#define ZL_BEGIN_DECLS extern "C" {
#define ZL_END_DECLS }
#else
#define ZL_BEGIN_DECLS
#define ZL_END_DECLS
#endif

#define ZL_NORETURN __attribute__((noreturn))
#define ZL_PRINTF(fmt, first) __attribute__((format(printf, fmt, first)))

ZL_BEGIN_DECLS

/* The neutral function-pointer type. Callback tables keyed by function
 * (exit run order, "no callback" markers) store any function through it. */
typedef void (*zlAnyFn)(void);
#define ZL_ANY_FN(fn) ((zlAnyFn)(fn))

ZL_END_DECLS

#endif
