/* Operations shared by the value-type classes. */
#ifndef ZLLIB_SRC_ZLTYPEINT_H
#define ZLLIB_SRC_ZLTYPEINT_H

#include "zllib/zlstring.h"
#include "zllib/zltype.h"

/* zlTypeFreeNone and zlTypeCopyInline fill the free and copy slots of zlObjAClass and zlObjDClass. */
void zlTypeFreeNone(zlValue value, const void *parameter);
zlValue zlTypeCopyInline(zlValue value, const void *parameter);
/* zlTypeReleaseParam is the last slot of every class defined in zltypeobj.c. */
void zlTypeReleaseParam(zlTypespec *typespec);
/* zlTypeParseNone is the parse slot of every object class except zlObjEClass. */
zlValue zlTypeParseNone(const char *text, const void *parameter);
void zlValue8Free(zlValue value, const void *parameter);
/* The string helpers print, free and copy the zlStrDup'd paths held by zlFileNameClass. */
void zlStringPrint(zlValue value, const void *parameter, zlTypeOutputFn output, void *arg);
void zlStringFree(zlValue value, const void *parameter);
zlValue zlStringCopy(zlValue value, const void *parameter);
void zlTypePrintInto(const zlTypespec *typespec, zlValue value, zlStrBuf *buffer);

#endif
