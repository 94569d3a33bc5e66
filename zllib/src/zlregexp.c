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

/* What a match can begin with: the characters (0 for the end of the
 * subject, where "$" matches) and whether a path begins with "^". A path
 * that can reach END without taking a character lets a match begin
 * anywhere. */
typedef struct Starts {
    unsigned char set[32];
    int atStart;
    int anywhere;
    int steps; /* a damaged program must not keep the walk going */
} Starts;

enum { MAX_START_STEPS = 4096 };

static void addStart(Starts *starts, unsigned char c)
{
    starts->set[c >> 3] |= (unsigned char)(1u << (c & 7));
}

static void addClass(Starts *starts, const unsigned char *node)
{
    for (int c = 1; c < 256; ++c)
        if ((strchr(operandOf(node), c) != NULL) == (node[0] == ZL_RE_ANYOF))
            addStart(starts, (unsigned char)c);
}

/* Adds the starts of the path from node on. */
static void collectStarts(Starts *starts, const unsigned char *node)
{
    for (; node != NULL && !starts->anywhere; node = nextNode(node)) {
        if (++starts->steps > MAX_START_STEPS) {
            starts->anywhere = 1;
            return;
        }
        const unsigned char *operand = node + NODE_SIZE;
        switch (node[0]) {
        case ZL_RE_BOL:
            starts->atStart = 1;
            return;
        case ZL_RE_EOL:
            addStart(starts, 0);
            return;
        case ZL_RE_ANY:
            for (int c = 1; c < 256; ++c)
                addStart(starts, (unsigned char)c);
            return;
        case ZL_RE_ANYOF:
        case ZL_RE_ANYBUT:
            addClass(starts, node);
            return;
        case ZL_RE_EXACTLY:
            addStart(starts, operand[0]);
            return;
        case ZL_RE_BRANCH: {
            const unsigned char *following = nextNode(node);
            if (following == NULL || following[0] != ZL_RE_BRANCH) {
                collectStarts(starts, operand);
                return;
            }
            for (; node != NULL && node[0] == ZL_RE_BRANCH; node = nextNode(node))
                collectStarts(starts, node + NODE_SIZE);
            return;
        }
        case ZL_RE_PLUS:
            collectStarts(starts, operand);
            return;
        case ZL_RE_STAR: {
            /* The repeated node alone, then what follows the repeat. */
            Starts single = {{0}, 0, 0, starts->steps};
            if (operand[0] == ZL_RE_ANY || operand[0] == ZL_RE_EXACTLY || operand[0] == ZL_RE_ANYOF ||
                operand[0] == ZL_RE_ANYBUT)
                collectStarts(&single, operand);
            else
                starts->anywhere = 1;
            for (int i = 0; i < 32; ++i)
                starts->set[i] |= single.set[i];
            break;
        }
        case ZL_RE_BACK:
        case ZL_RE_NOTHING:
            break;
        default:
            if (node[0] > ZL_RE_OPEN && node[0] < ZL_RE_CLOSE + ZL_REGEXP_GROUPS)
                break;
            starts->anywhere = 1; /* END, or a node the matcher will refuse */
            return;
        }
    }
    starts->anywhere = 1;
}

static void setStarts(zlRegexpT *program)
{
    Starts starts = {{0}, 0, 0, 0};
    collectStarts(&starts, program->program + 1);
    if (starts.anywhere)
        memset(starts.set, 0xFF, sizeof starts.set);
    memcpy(program->startSet, starts.set, sizeof starts.set);
    program->startsAtStart = (char)(starts.atStart || starts.anywhere);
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
    program->programSize = (int32_t)counting.size;
    Compiler writing = {pattern, 1, program->program, 0};
    setSearchHints(program, emitProgram(&writing));
    setStarts(program);
    return program;
}

/* ---- Matcher ----
 *
 * The backtracking search runs on two stacks of its own instead of the
 * machine's: choice points (the alternatives and repeat counts still to
 * try) and a trail of group edges passed on the way. Depth is bounded by
 * memory, not by the thread's stack. Groups are written only once an
 * attempt has succeeded, deepest pass first and each entry once, so a
 * group inside a loop reports its last pass and failed attempts touch
 * nothing.
 *
 * Nested repeats can make plain backtracking take exponential time. What
 * follows a node depends only on the node and the input position (there
 * are no back-references, and every loop body has width, so no path comes
 * back to a node at the same position while still exploring it): once a
 * choice node has been entered at a position, entering it there again can
 * only fail. After a budget of backtracks the matcher therefore marks the
 * (choice node, position) pairs it enters and fails at marked ones, which
 * bounds the search by the program's size times the subject's length
 * without changing which match is found. */

enum { LOCAL_SLOTS = 32 };
/* Backtracks before the marks start: ordinary matches never pay for them. */
enum { BACKTRACKS_BEFORE_MARKS = 4096 };
/* The largest mark table made, in bytes; past it the search stays plain. */
enum { MAX_MARK_BYTES = 1 << 24 };
/* Stands for the opcode of a choice node entered again at its position. */
enum { ENTERED_BEFORE = -1 };

typedef struct Choice {
    const unsigned char *node; /* the next alternative BRANCH, or the repeat */
    const char *from;          /* where the alternatives or the repeat began */
    size_t count;              /* repeat: characters taken in the last try */
    size_t trail;              /* trail length when the choice was made */
} Choice;

typedef struct Edge {
    const char **entry;
    const char *at;
} Edge;

/* A stack that starts in the caller's frame and moves to the heap when it
 * outgrows it. */
typedef struct Stack {
    void *items;
    size_t used, capacity, itemSize;
    int onHeap;
} Stack;

typedef struct Matcher {
    const char *subjectStart;
    zlRegexpMatch *record;
    Stack choices, trail;
    size_t backtracks;
    unsigned char *marks;  /* a bit per (program byte, position), or NULL */
    size_t positions;      /* the subject's length + 1 */
} Matcher;

static void *push(Stack *stack)
{
    if (stack->used == stack->capacity) {
        size_t capacity = 2 * stack->capacity;
        void *grown = zlMemAlloc(capacity * stack->itemSize, "zlRegexpExec");
        memcpy(grown, stack->items, stack->used * stack->itemSize);
        if (stack->onHeap)
            zlMemFree(stack->items);
        stack->items = grown;
        stack->capacity = capacity;
        stack->onHeap = 1;
    }
    return (char *)stack->items + stack->used++ * stack->itemSize;
}

static void releaseStacks(Matcher *m)
{
    if (m->choices.onHeap)
        zlMemFree(m->choices.items);
    if (m->trail.onHeap)
        zlMemFree(m->trail.items);
    if (m->marks != NULL)
        zlMemFree(m->marks);
}

/* Counts a backtrack and makes the mark table once the budget is spent. */
static void countBacktrack(Matcher *m, const zlRegexpT *program)
{
    if (m->marks != NULL || ++m->backtracks != BACKTRACKS_BEFORE_MARKS)
        return;
    m->positions = strlen(m->subjectStart) + 1;
    size_t size = (size_t)program->programSize;
    if (m->positions > (size_t)MAX_MARK_BYTES * 8 / size)
        return;
    size_t bytes = (size * m->positions + 7) / 8;
    m->marks = zlMemAlloc(bytes, "zlRegexpExec");
    memset(m->marks, 0, bytes);
}

/* Whether the choice node was entered at the position before; marks it. */
static int enteredBefore(Matcher *m, const zlRegexpT *program, const unsigned char *node, const char *input)
{
    size_t bit = (size_t)(node - program->program) * m->positions + (size_t)(input - m->subjectStart);
    unsigned char mask = (unsigned char)(1u << (bit & 7));
    if (m->marks[bit >> 3] & mask)
        return 1;
    m->marks[bit >> 3] |= mask;
    return 0;
}

static ZL_NORETURN void matchFailure(Matcher *m, const char *text)
{
    releaseStacks(m);
    zlRegexpRaise(text);
}

static int matchesClass(const unsigned char *node, char c)
{
    return c != '\0' && (strchr(operandOf(node), c) != NULL) == (node[0] == ZL_RE_ANYOF);
}

/* How many characters from the input the single-character node matches. */
static size_t countRepeat(Matcher *m, const unsigned char *node, const char *s)
{
    size_t n = 0;
    switch (node[0]) {
    case ZL_RE_ANY:
        return strlen(s);
    case ZL_RE_EXACTLY:
        while (s[n] == *operandOf(node))
            ++n;
        return n;
    case ZL_RE_ANYOF:
    case ZL_RE_ANYBUT:
        while (matchesClass(node, s[n]))
            ++n;
        return n;
    default:
        matchFailure(m, "memory corruption");
    }
}

/* The largest count from n down to the repeat's minimum after which the
 * literal that follows can match; 0 with *found clear when none. */
static size_t nextCount(const unsigned char *repeat, const char *from, size_t n, int *found)
{
    const unsigned char *next = nextNode(repeat);
    char follow = next != NULL && next[0] == ZL_RE_EXACTLY ? *operandOf(next) : '\0';
    size_t minimum = repeat[0] == ZL_RE_STAR ? 0 : 1;
    for (*found = 0; n >= minimum; --n) {
        if (follow == '\0' || from[n] == follow) {
            *found = 1;
            return n;
        }
        if (n == 0)
            break;
    }
    return 0;
}

static void pushChoice(Matcher *m, const unsigned char *node, const char *from, size_t count)
{
    Choice *choice = push(&m->choices);
    *choice = (Choice){node, from, count, m->trail.used};
}

static void pushEdge(Matcher *m, const char **entry, const char *at)
{
    Edge *edge = push(&m->trail);
    *edge = (Edge){entry, at};
}

/* Resumes the newest choice point: the node to go on from and the input
 * position, or NULL when every choice is spent. */
static const unsigned char *backtrack(Matcher *m, const char **input)
{
    while (m->choices.used > 0) {
        Choice *choice = (Choice *)m->choices.items + (m->choices.used - 1);
        m->trail.used = choice->trail;
        *input = choice->from;
        const unsigned char *node = choice->node;
        if (node[0] == ZL_RE_BRANCH) {
            --m->choices.used;
            const unsigned char *following = nextNode(node);
            if (following != NULL && following[0] == ZL_RE_BRANCH)
                pushChoice(m, following, *input, 0);
            return node + NODE_SIZE;
        }
        int found = 0;
        size_t count = choice->count == 0 ? 0 : nextCount(node, choice->from, choice->count - 1, &found);
        if (!found) {
            --m->choices.used;
            continue;
        }
        choice->count = count;
        *input += count;
        return nextNode(node);
    }
    return NULL;
}

/* Group entries of a successful attempt: the deepest pass first, each
 * entry set once. */
static void recordGroups(Matcher *m)
{
    for (int i = 0; i < ZL_REGEXP_GROUPS; ++i)
        m->record->start[i] = m->record->end[i] = NULL;
    for (size_t i = m->trail.used; i > 0; --i) {
        Edge *edge = (Edge *)m->trail.items + (i - 1);
        if (*edge->entry == NULL)
            *edge->entry = edge->at;
    }
}

/* One attempt from the program's first node: the end of the match, or
 * NULL. */
static const char *attempt(Matcher *m, const zlRegexpT *program, const char *input)
{
    m->choices.used = m->trail.used = 0;
    const unsigned char *node = program->program + 1;
    for (;;) {
        if (node == NULL)
            matchFailure(m, "corrupted pointers");
        const unsigned char *next = nextNode(node);
        int opcode = node[0];
        int fails = 0;
        if (m->marks != NULL && (opcode == ZL_RE_BRANCH || opcode == ZL_RE_STAR || opcode == ZL_RE_PLUS) &&
            enteredBefore(m, program, node, input))
            opcode = ENTERED_BEFORE;
        switch (opcode) {
        case ENTERED_BEFORE:
            fails = 1;
            break;
        case ZL_RE_END:
            return input;
        case ZL_RE_BOL:
            fails = input != m->subjectStart;
            break;
        case ZL_RE_EOL:
            fails = *input != '\0';
            break;
        case ZL_RE_ANY:
            fails = *input == '\0';
            input += !fails;
            break;
        case ZL_RE_ANYOF:
        case ZL_RE_ANYBUT:
            fails = !matchesClass(node, *input);
            input += !fails;
            break;
        case ZL_RE_EXACTLY: {
            const char *operand = operandOf(node);
            size_t length = operand[1] == '\0' ? 1 : strlen(operand);
            fails = *operand != *input || (length > 1 && strncmp(operand, input, length) != 0);
            if (!fails)
                input += length;
            break;
        }
        case ZL_RE_BACK:
        case ZL_RE_NOTHING:
            break;
        case ZL_RE_BRANCH:
            /* A single alternative is simply continued. */
            if (next != NULL && next[0] == ZL_RE_BRANCH)
                pushChoice(m, next, input, 0);
            next = node + NODE_SIZE;
            break;
        case ZL_RE_STAR:
        case ZL_RE_PLUS: {
            int found = 0;
            size_t count = nextCount(node, input, countRepeat(m, node + NODE_SIZE, input), &found);
            fails = !found;
            if (found) {
                pushChoice(m, node, input, count);
                input += count;
            }
            break;
        }
        default:
            if (opcode > ZL_RE_OPEN && opcode < ZL_RE_OPEN + ZL_REGEXP_GROUPS)
                pushEdge(m, &m->record->start[opcode - ZL_RE_OPEN], input);
            else if (opcode > ZL_RE_CLOSE && opcode < ZL_RE_CLOSE + ZL_REGEXP_GROUPS)
                pushEdge(m, &m->record->end[opcode - ZL_RE_CLOSE], input);
            else
                matchFailure(m, "memory corruption");
            break;
        }
        if (fails) {
            countBacktrack(m, program);
            if ((next = backtrack(m, &input)) == NULL)
                return NULL;
        }
        node = next;
    }
}

static int matchAt(Matcher *m, const zlRegexpT *program, const char *at)
{
    const char *end = attempt(m, program, at);
    if (end == NULL)
        return 0;
    recordGroups(m);
    m->record->start[0] = at;
    m->record->end[0] = end;
    return 1;
}

static int containsRequired(const zlRegexpT *program, const char *subject)
{
    for (const char *s = subject; (s = strchr(s, program->required[0])) != NULL; ++s)
        if (strncmp(s, program->required, (size_t)program->requiredLength) == 0)
            return 1;
    return 0;
}

static int canStartAt(const zlRegexpT *program, unsigned char c)
{
    return (program->startSet[c >> 3] >> (c & 7)) & 1;
}

/* Attempts at each position where a match can begin, left to right. */
static int search(Matcher *m, const zlRegexpT *program, const char *subject)
{
    if (program->anchored)
        return matchAt(m, program, subject);
    if (program->firstChar != '\0') {
        for (const char *s = subject; (s = strchr(s, program->firstChar)) != NULL; ++s)
            if (matchAt(m, program, s))
                return 1;
        return 0;
    }
    const char *s = subject;
    if ((program->startsAtStart || canStartAt(program, (unsigned char)*s)) && matchAt(m, program, s))
        return 1;
    while (*s++ != '\0')
        if (canStartAt(program, (unsigned char)*s) && matchAt(m, program, s))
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
    Choice choices[LOCAL_SLOTS];
    Edge trail[LOCAL_SLOTS];
    Matcher m = {subject, record, {choices, 0, LOCAL_SLOTS, sizeof *choices, 0},
                 {trail, 0, LOCAL_SLOTS, sizeof *trail, 0}, 0, NULL, 0};
    int found = search(&m, program, subject);
    releaseStacks(&m);
    return found;
}
