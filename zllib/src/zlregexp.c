/* Regular-expression compiler and backtracking matcher.
 *
 * The pattern is parsed twice: once to count the program's size, once to
 * write it into the single block allocated in between. While counting no
 * code exists, so node pointers are NULL and linking them does nothing. */
#include "zllib/zlregexp.h"

#include <string.h>

#include "zllib/zlerr.h"
#include "zllib/zlexc.h"
#include "zllib/zlmem.h"
#include "zlregint.h"

/* Piece flags. */
enum {
    HAS_WIDTH = 1,          /* never matches the empty string */
    SIMPLE = 2,             /* matches exactly one character */
    STARTS_WITH_REPEAT = 4  /* begins with a piece carrying "*" or "?" */
};
enum { NODE_SIZE = 3, MAX_PROGRAM = 32767 };

static const char metaCharacters[] = "^$.[()|?+*\\";

void zlRegexpRaise(const char *text)
{
    zlRaiseText(ZL_EXC_POSTCONDITION, "zlRegexp", ZL_SEV_ERROR, text);
}

static int isQuantifier(char c)
{
    return c == '*' || c == '+' || c == '?';
}

static const char *operandOf(const unsigned char *node)
{
    return (const char *)node + NODE_SIZE;
}

static unsigned char *nextNode(const unsigned char *node)
{
    unsigned offset = (unsigned)node[1] << 8 | node[2];
    if (offset == 0)
        return NULL;
    return (unsigned char *)(node[0] == ZL_RE_BACK ? node - offset : node + offset);
}

/* ---- Compiler ---- */

typedef struct Compiler {
    const char *parse;
    int nextGroup;
    unsigned char *code; /* NULL while counting */
    long size;
} Compiler;

static unsigned char *emitNode(Compiler *c, int opcode)
{
    if (c->code == NULL) {
        c->size += NODE_SIZE;
        return NULL;
    }
    unsigned char *node = c->code;
    node[0] = (unsigned char)opcode;
    node[1] = node[2] = 0;
    c->code += NODE_SIZE;
    return node;
}

static void emitByte(Compiler *c, int byte)
{
    if (c->code == NULL)
        ++c->size;
    else
        *c->code++ = (unsigned char)byte;
}

/* Puts a node in front of the code from the operand on. */
static void insertNode(Compiler *c, int opcode, unsigned char *operand)
{
    if (c->code == NULL) {
        c->size += NODE_SIZE;
        return;
    }
    memmove(operand + NODE_SIZE, operand, (size_t)(c->code - operand));
    c->code += NODE_SIZE;
    operand[0] = (unsigned char)opcode;
    operand[1] = operand[2] = 0;
}

/* Links the last node of the chain that starts at node to the target. */
static void setTail(unsigned char *node, const unsigned char *target)
{
    if (node == NULL)
        return;
    unsigned char *last = node;
    for (unsigned char *next; (next = nextNode(last)) != NULL;)
        last = next;
    long offset = last[0] == ZL_RE_BACK ? last - target : target - last;
    last[1] = (unsigned char)(offset >> 8);
    last[2] = (unsigned char)offset;
}

/* setTail on the operand sequence of a BRANCH; other nodes have none. */
static void setOperandTail(unsigned char *node, const unsigned char *target)
{
    if (node != NULL && node[0] == ZL_RE_BRANCH)
        setTail(node + NODE_SIZE, target);
}

static unsigned char *parseExpression(Compiler *c, int group, int *flags);

static unsigned char *parseClass(Compiler *c, int *flags)
{
    int negated = *c->parse == '^';
    if (negated)
        ++c->parse;
    unsigned char *node = emitNode(c, negated ? ZL_RE_ANYBUT : ZL_RE_ANYOF);
    if (*c->parse == ']' || *c->parse == '-')
        emitByte(c, *c->parse++);
    while (*c->parse != '\0' && *c->parse != ']') {
        char c0 = *c->parse++;
        if (c0 != '-' || *c->parse == ']' || *c->parse == '\0') {
            emitByte(c, c0);
            continue;
        }
        /* The range's start is already in the class as a literal. */
        unsigned from = (unsigned char)c->parse[-2];
        unsigned to = (unsigned char)*c->parse++;
        if (from > to + 1)
            zlRegexpRaise("invalid [] range");
        for (unsigned member = from + 1; member <= to; ++member)
            emitByte(c, (int)member);
    }
    emitByte(c, '\0');
    if (*c->parse != ']')
        zlRegexpRaise("unmatched []");
    ++c->parse;
    *flags = HAS_WIDTH | SIMPLE;
    return node;
}

static unsigned char *parseLiteral(Compiler *c, int *flags)
{
    size_t length = strcspn(c->parse, metaCharacters);
    /* A quantifier applies to the run's last character alone. */
    if (length > 1 && isQuantifier(c->parse[length]))
        --length;
    *flags = HAS_WIDTH | (length == 1 ? SIMPLE : 0);
    unsigned char *node = emitNode(c, ZL_RE_EXACTLY);
    for (; length > 0; --length)
        emitByte(c, *c->parse++);
    emitByte(c, '\0');
    return node;
}

static unsigned char *parseAtom(Compiler *c, int *flags)
{
    *flags = 0;
    switch (*c->parse++) {
    case '^':
        return emitNode(c, ZL_RE_BOL);
    case '$':
        return emitNode(c, ZL_RE_EOL);
    case '.':
    case '*': /* a quantifier with nothing to repeat stands for any character */
    case '+':
    case '?':
        *flags = HAS_WIDTH | SIMPLE;
        return emitNode(c, ZL_RE_ANY);
    case '[':
        return parseClass(c, flags);
    case '(': {
        int inner;
        unsigned char *node = parseExpression(c, 1, &inner);
        *flags = inner & (HAS_WIDTH | STARTS_WITH_REPEAT);
        return node;
    }
    case '\\': {
        if (*c->parse == '\0')
            zlRegexpRaise("trailing \\");
        *flags = HAS_WIDTH | SIMPLE;
        unsigned char *node = emitNode(c, ZL_RE_EXACTLY);
        emitByte(c, *c->parse++);
        emitByte(c, '\0');
        return node;
    }
    default:
        --c->parse;
        return parseLiteral(c, flags);
    }
}

static unsigned char *parsePiece(Compiler *c, int *flags)
{
    int atomFlags;
    unsigned char *atom = parseAtom(c, &atomFlags);
    char quantifier = *c->parse;
    if (!isQuantifier(quantifier)) {
        *flags = atomFlags;
        return atom;
    }
    if (!(atomFlags & HAS_WIDTH) && quantifier != '?')
        zlRegexpRaise("*+ operand could be empty");
    *flags = quantifier == '+' ? HAS_WIDTH : STARTS_WITH_REPEAT;
    if (quantifier == '*' && (atomFlags & SIMPLE)) {
        insertNode(c, ZL_RE_STAR, atom);
    } else if (quantifier == '+' && (atomFlags & SIMPLE)) {
        insertNode(c, ZL_RE_PLUS, atom);
    } else if (quantifier == '*') {
        /* BRANCH(x, BACK to the BRANCH) or BRANCH(NOTHING) */
        insertNode(c, ZL_RE_BRANCH, atom);
        setOperandTail(atom, emitNode(c, ZL_RE_BACK));
        setOperandTail(atom, atom);
        setTail(atom, emitNode(c, ZL_RE_BRANCH));
        setTail(atom, emitNode(c, ZL_RE_NOTHING));
    } else if (quantifier == '+') {
        /* x, then BRANCH(BACK to x) or BRANCH(NOTHING) */
        unsigned char *loop = emitNode(c, ZL_RE_BRANCH);
        setTail(atom, loop);
        setTail(emitNode(c, ZL_RE_BACK), atom);
        setTail(loop, emitNode(c, ZL_RE_BRANCH));
        setTail(atom, emitNode(c, ZL_RE_NOTHING));
    } else {
        /* BRANCH(x) or BRANCH(NOTHING) */
        insertNode(c, ZL_RE_BRANCH, atom);
        setTail(atom, emitNode(c, ZL_RE_BRANCH));
        unsigned char *nothing = emitNode(c, ZL_RE_NOTHING);
        setTail(atom, nothing);
        setOperandTail(atom, nothing);
    }
    ++c->parse;
    if (isQuantifier(*c->parse))
        zlRegexpRaise("nested *?+");
    return atom;
}

static unsigned char *parseBranch(Compiler *c, int *flags)
{
    *flags = 0;
    unsigned char *branch = emitNode(c, ZL_RE_BRANCH);
    unsigned char *chain = NULL;
    int pieces = 0;
    while (*c->parse != '\0' && *c->parse != '|' && *c->parse != ')') {
        int pieceFlags;
        unsigned char *piece = parsePiece(c, &pieceFlags);
        *flags |= pieceFlags & HAS_WIDTH;
        if (pieces++ == 0)
            *flags |= pieceFlags & STARTS_WITH_REPEAT;
        else
            setTail(chain, piece);
        chain = piece;
    }
    if (pieces == 0)
        emitNode(c, ZL_RE_NOTHING);
    return branch;
}

/* Branches separated by "|", inside OPEN/CLOSE for a group, ended by END at
 * the top. Every branch's last node leads to the ending node. */
static unsigned char *parseExpression(Compiler *c, int isGroup, int *flags)
{
    int group = 0;
    unsigned char *start = NULL;
    if (isGroup) {
        if (c->nextGroup >= ZL_REGEXP_GROUPS)
            zlRegexpRaise("too many ()");
        group = c->nextGroup++;
        start = emitNode(c, ZL_RE_OPEN + group);
    }
    *flags = HAS_WIDTH;
    for (;;) {
        int branchFlags;
        unsigned char *branch = parseBranch(c, &branchFlags);
        if (start == NULL)
            start = branch;
        else
            setTail(start, branch);
        if (!(branchFlags & HAS_WIDTH))
            *flags &= ~HAS_WIDTH;
        *flags |= branchFlags & STARTS_WITH_REPEAT;
        if (*c->parse != '|')
            break;
        ++c->parse;
    }
    unsigned char *ending = emitNode(c, isGroup ? ZL_RE_CLOSE + group : ZL_RE_END);
    setTail(start, ending);
    for (unsigned char *node = start; node != NULL; node = nextNode(node))
        setOperandTail(node, ending);
    if (isGroup ? *c->parse != ')' : *c->parse != '\0')
        zlRegexpRaise("unmatched ()");
    if (isGroup)
        ++c->parse;
    return start;
}

static int emitProgram(Compiler *c)
{
    int flags;
    emitByte(c, ZL_REGEXP_MAGIC);
    parseExpression(c, 0, &flags);
    return flags;
}

/* Hints for a pattern of one top-level branch: the literal that starts it,
 * an anchor, and after a leading repeat the longest literal on its chain. */
static void setSearchHints(zlRegexpT *program, int flags)
{
    program->firstChar = 0;
    program->anchored = 0;
    program->required = NULL;
    program->requiredLength = 0;
    const unsigned char *branch = program->program + 1;
    if (nextNode(branch)[0] != ZL_RE_END)
        return;
    const unsigned char *first = branch + NODE_SIZE;
    if (first[0] == ZL_RE_EXACTLY)
        program->firstChar = *operandOf(first);
    else if (first[0] == ZL_RE_BOL)
        program->anchored = 1;
    if (!(flags & STARTS_WITH_REPEAT))
        return;
    for (const unsigned char *node = first; node != NULL; node = nextNode(node)) {
        if (node[0] != ZL_RE_EXACTLY)
            continue;
        size_t length = strlen(operandOf(node));
        if (length >= (size_t)program->requiredLength) {
            program->required = operandOf(node);
            program->requiredLength = (int32_t)length;
        }
    }
}

zlRegexpT *zlRegexpCompile(const char *pattern)
{
    if (pattern == NULL)
        zlRegexpRaise("NULL argument");
    Compiler counting = {pattern, 1, NULL, 0};
    emitProgram(&counting);
    if (counting.size >= MAX_PROGRAM)
        zlRegexpRaise("regexp too big");
    zlRegexpT *program = zlMemAlloc(sizeof *program + (size_t)counting.size, "zlRegexpT");
    Compiler writing = {pattern, 1, program->program, 0};
    setSearchHints(program, emitProgram(&writing));
    return program;
}

/* ---- Matcher ---- */

typedef struct Matcher {
    const char *input;
    const char *subjectStart;
    zlRegexpMatch *record;
} Matcher;

static int matchFrom(Matcher *m, const unsigned char *node);

/* How many characters from the input the single-character node matches. */
static size_t countRepeat(const Matcher *m, const unsigned char *node)
{
    const char *s = m->input;
    const char *operand = operandOf(node);
    size_t n = 0;
    switch (node[0]) {
    case ZL_RE_ANY:
        return strlen(s);
    case ZL_RE_EXACTLY:
        while (s[n] == *operand)
            ++n;
        return n;
    case ZL_RE_ANYOF:
        while (s[n] != '\0' && strchr(operand, s[n]) != NULL)
            ++n;
        return n;
    case ZL_RE_ANYBUT:
        while (s[n] != '\0' && strchr(operand, s[n]) == NULL)
            ++n;
        return n;
    default:
        zlRegexpRaise("memory corruption");
    }
}

/* Tries the rest of the program after n, n - 1, ... down to min repeats;
 * a literal that follows rules out the positions not followed by it. */
static int matchRepeat(Matcher *m, const unsigned char *node, const unsigned char *next)
{
    char follow = next != NULL && next[0] == ZL_RE_EXACTLY ? *operandOf(next) : '\0';
    size_t minimum = node[0] == ZL_RE_STAR ? 0 : 1;
    const char *from = m->input;
    size_t n = countRepeat(m, node + NODE_SIZE);
    for (; n >= minimum; --n) {
        m->input = from + n;
        if ((follow == '\0' || *m->input == follow) && matchFrom(m, next))
            return 1;
        if (n == 0)
            break;
    }
    return 0;
}

/* Each alternative of a chain of branches from the same position. */
static int matchAlternatives(Matcher *m, const unsigned char *branch)
{
    const char *from = m->input;
    for (; branch != NULL && branch[0] == ZL_RE_BRANCH; branch = nextNode(branch)) {
        if (matchFrom(m, branch + NODE_SIZE))
            return 1;
        m->input = from;
    }
    return 0;
}

/* Matches the rest of the program first; a group entry is then set unless
 * a later pass through the same group has set it already. */
static int matchGroupEdge(Matcher *m, const char **entry, const unsigned char *next)
{
    const char *at = m->input;
    if (!matchFrom(m, next))
        return 0;
    if (*entry == NULL)
        *entry = at;
    return 1;
}

static int matchFrom(Matcher *m, const unsigned char *node)
{
    while (node != NULL) {
        const unsigned char *next = nextNode(node);
        int opcode = node[0];
        const char *operand = operandOf(node);
        switch (opcode) {
        case ZL_RE_END:
            return 1;
        case ZL_RE_BOL:
            if (m->input != m->subjectStart)
                return 0;
            break;
        case ZL_RE_EOL:
            if (*m->input != '\0')
                return 0;
            break;
        case ZL_RE_ANY:
            if (*m->input == '\0')
                return 0;
            ++m->input;
            break;
        case ZL_RE_ANYOF:
        case ZL_RE_ANYBUT:
            if (*m->input == '\0' || (strchr(operand, *m->input) != NULL) != (opcode == ZL_RE_ANYOF))
                return 0;
            ++m->input;
            break;
        case ZL_RE_EXACTLY: {
            if (*operand != *m->input)
                return 0;
            size_t length = strlen(operand);
            if (length > 1 && strncmp(operand, m->input, length) != 0)
                return 0;
            m->input += length;
            break;
        }
        case ZL_RE_BACK:
        case ZL_RE_NOTHING:
            break;
        case ZL_RE_BRANCH:
            if (next == NULL || next[0] != ZL_RE_BRANCH) {
                next = node + NODE_SIZE; /* a single alternative needs no new level */
                break;
            }
            return matchAlternatives(m, node);
        case ZL_RE_STAR:
        case ZL_RE_PLUS:
            return matchRepeat(m, node, next);
        default:
            if (opcode > ZL_RE_OPEN && opcode < ZL_RE_OPEN + ZL_REGEXP_GROUPS)
                return matchGroupEdge(m, &m->record->start[opcode - ZL_RE_OPEN], next);
            if (opcode > ZL_RE_CLOSE && opcode < ZL_RE_CLOSE + ZL_REGEXP_GROUPS)
                return matchGroupEdge(m, &m->record->end[opcode - ZL_RE_CLOSE], next);
            zlRegexpRaise("memory corruption");
        }
        node = next;
    }
    zlRegexpRaise("corrupted pointers");
}

static int attempt(Matcher *m, const zlRegexpT *program, const char *at)
{
    for (int i = 0; i < ZL_REGEXP_GROUPS; ++i)
        m->record->start[i] = m->record->end[i] = NULL;
    m->input = at;
    if (!matchFrom(m, program->program + 1))
        return 0;
    m->record->start[0] = at;
    m->record->end[0] = m->input;
    return 1;
}

static int containsRequired(const zlRegexpT *program, const char *subject)
{
    for (const char *s = subject; (s = strchr(s, program->required[0])) != NULL; ++s)
        if (strncmp(s, program->required, (size_t)program->requiredLength) == 0)
            return 1;
    return 0;
}

int zlRegexpExec(const zlRegexpT *program, zlRegexpMatch *record, const char *subject)
{
    if (program == NULL || record == NULL || subject == NULL)
        zlRegexpRaise("NULL parameter");
    if (program->program[0] != ZL_REGEXP_MAGIC)
        zlRegexpRaise("corrupted program");
    if (program->required != NULL && !containsRequired(program, subject))
        return 0;
    Matcher m = {subject, subject, record};
    if (program->anchored)
        return attempt(&m, program, subject);
    if (program->firstChar != '\0') {
        for (const char *s = subject; (s = strchr(s, program->firstChar)) != NULL; ++s)
            if (attempt(&m, program, s))
                return 1;
        return 0;
    }
    const char *s = subject;
    do {
        if (attempt(&m, program, s))
            return 1;
    } while (*s++ != '\0');
    return 0;
}
