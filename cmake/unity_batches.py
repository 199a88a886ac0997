#!/usr/bin/env python3
"""Groups a target's sources into batch files that the compiler reads as one.

A name a file keeps to itself (a helper in an anonymous namespace, a static function, a
constant, a type, alias or macro defined in the source) must not meet another file's names in
a batch. Where two files of a batch would meet by such a name, the batch renames it for the
file that keeps it (`#define kFloor kFloor_arena_test` around its include), when that can
change nothing else: the name is a project-style one (`kFloor`, `Rig`), no macro of the file
names it, no header the file includes names it where it could be reached unqualified (an
enumerator of an `enum class` or a name only written after `::` cannot), the file never
reaches it through `.`, `->` or `::`, and it is no argument of a macro that makes names or
texts of it (`TEST_F(Rig, ...)`).
The standard and library headers of a batch with renamings are included first, so no renaming
reaches them. A name that cannot be renamed keeps the two files in different batches. A file
with a using-directive at namespace scope comes last in its batch, where it can reach no other
file's code. Each batch names its sources relative to itself, so a clone in another folder
writes the same bytes.

usage: unity_batches.py <batch size> <batch folder> <source list file> <include root>...
Prints the batch files, one a line; a file is rewritten only when its text changes.
With VELK_BATCH_FACTS_DIR set, each source's facts are kept in that folder between builds and
clones (see cached_file_facts).
"""
import hashlib
import json
import os
import pickle
import re
import sys
import time

IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
MACRO_DEFINING = re.compile(r"^(MATCHER|ACTION)(_P\d*)?$")
ALL_CAPS = re.compile(r"^[A-Z][A-Z0-9_]*$")
TYPE_KEYWORDS = {"struct", "class", "union", "enum"}
# Words a statement's shape can leave where a name stands ("X::Get() const {"): never a name.
KEYWORDS = {"const", "noexcept", "override", "final", "volatile", "mutable", "constexpr",
            "inline", "static", "try", "return", "operator", "decltype", "sizeof", "default",
            "delete", "public", "private", "protected", "this", "true", "false", "nullptr"}
SPECIFIERS = {"static", "inline", "constexpr", "const", "extern", "thread_local", "constinit",
              "consteval", "volatile", "mutable", "unsigned", "signed", "typename"}


DIRECTIVE = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)
DEFINE = re.compile(r"#\s*define\s+([A-Za-z_]\w*)")
INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')
ANY_INCLUDE = re.compile(r'#\s*include\s*("[^"]+"|<[^>]+>|[A-Z_][A-Z0-9_]*)')
CONDITION = re.compile(r"#\s*(if|ifdef|ifndef|endif)\b")
TOKEN = re.compile(r"""
    [ \t\r\n\f\v]+
  | //[^\n]*
  | /\*.*?\*/
  | (?P<raw>(?:u8|[uUL])?R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)")
  | (?P<text>(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"|(?:u8|[uUL])?'(?:\\.|[^'\\\n])*')
  | \.?\d(?:[eEpP][+-]|[\w.'])*
  | (?P<word>[A-Za-z_]\w*)
  | (?P<mark>.)
""", re.S | re.X)


def tokens_of(text):
    """Identifiers and single punctuation characters, without comments, strings or directives.
    Also gives the names the file's own #define lines make, the files it includes with quotes
    and what every include outside any #if names ('"world/world.h"', "<vector>")."""
    macros = set()
    includes = []
    outer_includes = []
    depth = 0
    for directive in DIRECTIVE.findall(text):
        directive = directive.lstrip()
        condition = CONDITION.match(directive)
        if condition:
            depth += -1 if condition.group(1) == "endif" else 1
        match = DEFINE.match(directive)
        if match:
            macros.add(match.group(1))
        match = INCLUDE.match(directive)
        if match:
            includes.append(match.group(1))
        match = ANY_INCLUDE.match(directive)
        if match and depth == 0:
            named = match.group(1)
            # Only headers: a file of data (".inc") is read where it stands, inside code.
            if not named.startswith('"') or named.endswith(('.h"', '.hpp"')):
                outer_includes.append(named)
    text = DIRECTIVE.sub("", text)
    tokens = []
    for match in TOKEN.finditer(text):
        kind = match.lastgroup
        if kind == "word" or kind == "mark":
            tokens.append(match.group(kind))
        elif kind in ("raw", "delimiter", "text"):
            tokens.append('"')
    return tokens, macros, includes, outer_includes


def skip_template_head(statement):
    if not statement or statement[0] != "template":
        return statement
    depth = 0
    for index, token in enumerate(statement[1:], start=1):
        if token == "<":
            depth += 1
        elif token == ">":
            depth -= 1
            if depth == 0:
                return statement[index + 1:]
    return []


SHARED = "+"  # marks a name the file declares for others too


def declared_names(statement, in_anonymous, has_body):
    """The names a namespace-scope statement keeps to its file, and marked with SHARED those it
    declares with external linkage (a function it defines, a using-declaration): two files
    that both declare one may mean two things by it."""
    statement = skip_template_head(statement)
    statement = [t for t in statement if t not in ("[", "]")] if statement[:1] == ["["] else statement
    if not statement:
        return set()
    first = statement[0]
    if first in ("static_assert", "friend"):
        return set()
    if first == "using":
        if len(statement) > 2 and statement[1] != "namespace" and statement[2] == "=":
            return {statement[1]}
        names = [t for t in statement if IDENTIFIER.fullmatch(t) and t not in ("using", "typename")]
        if len(names) < 2:
            return set()
        # The same using-declaration in two files means one thing; only its target tells.
        target = "".join(t for t in statement[1:] if t != "typename")
        return {SHARED + names[-1] + "=" + target}
    if first == "namespace" and len(statement) > 2 and statement[2] == "=":
        # Two files may give one alias to one namespace.
        return {SHARED + statement[1] + "=namespace " + "".join(statement[3:])}
    if first == "typedef":
        names = [t for t in statement if IDENTIFIER.fullmatch(t)]
        return {names[-1]} if names else set()
    if first in TYPE_KEYWORDS:
        if not has_body:
            return set()
        rest = statement[1:]
        if rest[:1] in (["class"], ["struct"]):
            rest = rest[1:]
        for token in rest:
            if IDENTIFIER.fullmatch(token) and token not in ("alignas", "final"):
                return {token}
        return set()
    if first == "extern":
        return set()
    if "operator" in statement:
        return set()
    # A function or variable: the name stands before the first bracket, '=' or ';' outside
    # template arguments.
    angle = 0
    name = None
    names = set()
    for index, token in enumerate(statement):
        if token == "<":
            angle += 1
        elif token == ">":
            angle = max(0, angle - 1)
        elif angle == 0 and token in ("(", "=", "{", "[", ";", ":"):
            if token == ":" and index + 1 < len(statement) and statement[index + 1] == ":":
                continue
            if token == ":" and index > 0 and statement[index - 1] == ":":
                continue
            previous = statement[index - 1] if index > 0 else None
            if previous and IDENTIFIER.fullmatch(previous):
                qualified = index > 1 and statement[index - 2] == ":"
                if MACRO_DEFINING.match(previous) and token == "(" and index + 1 < len(statement):
                    return {statement[index + 1]}
                if not qualified and not ALL_CAPS.match(previous):
                    name = previous
            break
    if name is None and has_body and statement and IDENTIFIER.fullmatch(statement[-1]):
        # A variable initialised with braces: "const Type kName{...};".
        name = statement[-1]
    if name is None:
        return set()
    position = statement.index(name)
    is_function = position + 1 < len(statement) and statement[position + 1] == "("
    specifiers = set(statement[:position])
    keeps_to_file = in_anonymous or "static" in specifiers
    if not is_function:
        # Namespace-scope variables of a source file are its own, const ones by the language.
        keeps_to_file = True
    if not keeps_to_file and has_body:
        return {SHARED + name}
    if keeps_to_file:
        names.add(name)
        # Further declarators of the same statement: ", kName =".
        depth = 0
        for index, token in enumerate(statement):
            if token in "([{<":
                depth += 1
            elif token in ")]}>":
                depth -= 1
            elif token == "," and depth == 0 and index + 2 < len(statement):
                if IDENTIFIER.fullmatch(statement[index + 1]) and statement[index + 2] in ("=", "{", "[", ";", ","):
                    names.add(statement[index + 1])
    return names


HEADER_NAMES = {}


def header_names(path, roots):
    """(every identifier a project header and the project headers it includes mention, those
    of them a file that includes it can reach unqualified: all but the enumerators of a
    scoped enum and the names only written after '::', '.' or '->')."""
    if path in HEADER_NAMES:
        return HEADER_NAMES[path]
    HEADER_NAMES[path] = (set(), set())
    own_names, own_reachable, includes = own_header_names(path)
    names = set(own_names)
    reachable = set(own_reachable)
    for included in resolved(path, includes, roots):
        included_names, included_reachable = header_names(included, roots)
        names |= included_names
        reachable |= included_reachable
    HEADER_NAMES[path] = (names, reachable)
    return HEADER_NAMES[path]


# A header's own names by its path, kept between the runs of one build folder (each target's
# batches are a run of their own, and most read the same headers): path -> (modification
# time, size, names, reachable names, quoted includes).
HEADER_CACHE = {}


def own_header_names(path):
    """(the identifiers the header itself mentions, those it lets a file reach unqualified,
    the files it includes with quotes)."""
    status = os.stat(path)
    cached = HEADER_CACHE.get(path)
    if cached and cached[:2] == (status.st_mtime_ns, status.st_size):
        return cached[2:]
    with open(path, encoding="utf-8", errors="replace") as handle:
        tokens, macros, includes, _ = tokens_of(handle.read())
    names = {t for t in tokens if IDENTIFIER.fullmatch(t)} | macros
    HEADER_CACHE[path] = (status.st_mtime_ns, status.st_size, names, unqualified_names(tokens) | macros, includes)
    return HEADER_CACHE[path][2:]


def load_header_cache(cache_file):
    try:
        with open(cache_file, "rb") as handle:
            HEADER_CACHE.update(pickle.load(handle))
    except (OSError, pickle.PickleError, EOFError, ValueError):
        HEADER_CACHE.clear()


def save_header_cache(cache_file):
    temporary = cache_file + ".new"
    with open(temporary, "wb") as handle:
        pickle.dump(HEADER_CACHE, handle, protocol=pickle.HIGHEST_PROTOCOL)
    os.replace(temporary, cache_file)


def unqualified_names(tokens):
    """The identifiers of a token list written where they stand alone: not after '::', '.' or
    '->', not an enumerator of an 'enum class' or 'enum struct'."""
    names = set()
    scoped_enum = False  # between "enum class" and its body's '{'
    enum_depth = None  # the brace depth of a scoped enum's body being read
    depth = 0
    for index, token in enumerate(tokens):
        if token == "{":
            depth += 1
            if scoped_enum:
                enum_depth, scoped_enum = depth, False
        elif token == "}":
            if depth == enum_depth:
                enum_depth = None
            depth -= 1
        elif token == ";":
            scoped_enum = False
        elif IDENTIFIER.fullmatch(token):
            if token in ("class", "struct") and index > 0 and tokens[index - 1] == "enum":
                scoped_enum = True
            before = tokens[max(0, index - 2):index]
            qualified = before[-1:] == ["."] or before == ["-", ">"] or before == [":", ":"]
            if not qualified and enum_depth is None:
                names.add(token)
    return names


def resolved(path, includes, roots):
    """The project files that quoted includes of a file name: beside it, else under a root."""
    found = []
    for include in includes:
        for folder in [os.path.dirname(path)] + roots:
            candidate = os.path.normpath(os.path.join(folder, include))
            if os.path.isfile(candidate):
                found.append(candidate)
                break
    return found


class Facts:
    """What the batching needs of one source file."""

    def __init__(self, kept, mentioned, directive, declared, renamable, headers):
        self.kept = kept  # names it keeps to itself
        self.mentioned = mentioned  # every identifier it and its project headers mention
        self.directive = directive  # whether it has a namespace-scope using-directive
        self.declared = declared  # the names it declares for others
        self.renamable = renamable  # the kept names a batch may rename for it
        self.headers = headers  # what its includes outside any #if name, project ones by path

    @property
    def fixed(self):
        """The kept names no batch can rename."""
        return self.kept - self.renamable

    @property
    def mentioned_once_renamed(self):
        return self.mentioned - self.renamable


PROJECT_STYLE_NAME = re.compile(r"^(k[A-Z]|[A-Z][a-z0-9])[A-Za-z0-9]*$")
# Names a library finds by their spelling (gtest prints a value through a PrintTo beside it).
FOUND_BY_SPELLING = {"PrintTo"}
# Macros that only check: a renamed name shows in a failure's text, nothing else changes.
CHECKING_MACRO = re.compile(r"^(EXPECT|ASSERT)_")


def renamable_names(kept, tokens, macros, header_reachable):
    """The kept names a batch can rename in the file alone: see the module's text."""
    candidates = {name for name in kept
                  if PROJECT_STYLE_NAME.match(name) and name not in macros
                  and name not in header_reachable and name not in FOUND_BY_SPELLING}
    openers = []  # for each open bracket, the macro it calls, or None
    for index, token in enumerate(tokens):
        if token in ("(", "[", "{"):
            previous = tokens[index - 1] if index > 0 else ""
            calls_macro = token == "(" and ALL_CAPS.match(previous) and not CHECKING_MACRO.match(previous)
            openers.append(previous if calls_macro else None)
        elif token in (")", "]", "}"):
            if openers:
                openers.pop()
        elif token in candidates:
            before = tokens[max(0, index - 2):index]
            reached = before[-1:] == ["."] or before == ["-", ">"] or before == [":", ":"]
            if reached or (openers and openers[-1]):
                candidates.discard(token)
    return candidates


def file_facts(path, roots):
    """The facts of one source file (see Facts)."""
    with open(path, encoding="utf-8", errors="replace") as handle:
        tokens, macros, includes, outer_includes = tokens_of(handle.read())
    kept = set(macros)
    directive = False
    stack = []  # "ns", "anon" or "other" for each open brace
    statement = []
    body_statement = None  # a type or initialised variable whose body closed: wait for ';'
    enumerators = 0  # the depth of a plain enum's body being read

    def at_namespace_scope():
        # Nothing opens a namespace inside other braces: the innermost brace tells.
        return not stack or stack[-1] != "other"

    index = 0
    count = len(tokens)
    while index < count:
        token = tokens[index]
        if not at_namespace_scope():
            # The enumerators of a plain enum belong to the scope around it.
            if enumerators and len(stack) == enumerators and IDENTIFIER.fullmatch(token) and tokens[index - 1] in ("{", ","):
                kept.add(token)
            if token == "{":
                stack.append("other")
            elif token == "}":
                stack.pop()
                if at_namespace_scope() and body_statement is not None:
                    statement = body_statement
                    body_statement = None
                    if statement[-1:] == ["<body>"] and not _continues_after_body(statement):
                        kept |= _names(statement, stack)
                        statement = []
            index += 1
            continue
        if token == "{":
            if statement[:1] == ["namespace"] and all(IDENTIFIER.fullmatch(t) or t == ":" for t in statement[1:]):
                stack.append("anon" if len(statement) == 1 else "ns")
                statement = []
            elif statement[:1] == ["extern"] and statement[1:] == ['"']:
                stack.append("ns")
                statement = []
            else:
                stack.append("other")
                head = skip_template_head(statement)
                plain_enum = head[:1] == ["enum"] and head[1:2] not in (["class"], ["struct"])
                enumerators = len(stack) if plain_enum else 0
                body_statement = statement + ["<body>"]
                statement = []
        elif token == "}":
            if stack:
                stack.pop()
            statement = []
        elif token == ";":
            if statement[:2] == ["using", "namespace"]:
                directive = True
            kept |= _names(statement, stack)
            statement = []
        else:
            statement.append(token)
        index += 1
    header_mentioned = set()
    header_reachable = set()
    for included in resolved(path, includes, roots):
        included_names, included_reachable = header_names(included, roots)
        header_mentioned |= included_names
        header_reachable |= included_reachable
    mentioned = {t for t in tokens if IDENTIFIER.fullmatch(t)} | macros | header_mentioned
    headers = []
    for named in outer_includes:
        beside = named.startswith('"') and os.path.isfile(os.path.join(os.path.dirname(path), named[1:-1]))
        # A header found beside the file is named from the batch; others as the file names them.
        headers.append(os.path.join(os.path.dirname(path), named[1:-1]) if beside else named)
    declared = {}
    for entry in kept:
        if entry.startswith(SHARED):
            name, _, target = entry[1:].partition("=")
            declared.setdefault(name, set()).add(target)
    kept = {name for name in kept if not name.startswith(SHARED) and name not in KEYWORDS}
    # A scoped enum's enumerators reach the file unqualified only through "using enum".
    uses_enum = any(tokens[i:i + 2] == ["using", "enum"] for i in range(len(tokens)))
    renamable = renamable_names(kept, tokens, macros, header_mentioned if uses_enum else header_reachable)
    return Facts(kept, mentioned, directive, declared, renamable, headers)


# The facts of a source depend on this script, the source's bytes and those of the project files
# its quoted includes reach. They are kept under a key of all of these, each file named relative
# to the folder that holds the include roots, so a fresh clone reads the facts an earlier one
# found and any change to one of those files reads the source again.
QUOTED_INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')
with open(os.path.abspath(__file__), "rb") as _script:
    SCRIPT_DIGEST = hashlib.sha256(_script.read()).hexdigest()
FILE_DIGESTS = {}  # path -> (digest of its bytes, the files its quoted includes name)


def file_digest(path, roots):
    if path not in FILE_DIGESTS:
        with open(path, "rb") as handle:
            data = handle.read()
        included = resolved(path, QUOTED_INCLUDE.findall(data.decode("utf-8", "replace")), roots)
        FILE_DIGESTS[path] = (hashlib.sha256(data).hexdigest(), included)
    return FILE_DIGESTS[path]


def facts_key(path, roots):
    """The key of a source's facts: the script, the roots and every file the source reaches."""
    top = os.path.commonpath([os.path.abspath(folder) for folder in roots + [path]])

    def named(file):
        return file[len(top) + 1:] if file.startswith(top + os.sep) else os.path.relpath(file, top)

    digest = hashlib.sha256(SCRIPT_DIGEST.encode())
    digest.update(repr([named(os.path.abspath(root)) for root in roots]).encode())
    seen = set()
    pending = [path]
    while pending:
        current = pending.pop()
        if current in seen:
            continue
        seen.add(current)
        pending += file_digest(current, roots)[1]
    for name, current in sorted((named(reached), reached) for reached in seen):
        digest.update(("%s %s\n" % (name, file_digest(current, roots)[0])).encode())
    return digest.hexdigest()


def facts_record(facts, path):
    """The facts as plain data, a header beside the source named relative to it."""
    base = os.path.dirname(path)
    headers = [header if header[0] in "<\"" or header.isupper() else "./" + os.path.relpath(header, base)
               for header in facts.headers]
    return {"kept": sorted(facts.kept), "mentioned": sorted(facts.mentioned), "directive": facts.directive,
            "declared": {name: sorted(targets) for name, targets in facts.declared.items()},
            "renamable": sorted(facts.renamable), "headers": headers}


def facts_of_record(record, path):
    base = os.path.dirname(path)
    headers = [os.path.join(base, header[2:]) if header.startswith("./") else header for header in record["headers"]]
    return Facts(set(record["kept"]), set(record["mentioned"]), record["directive"],
                 {name: set(targets) for name, targets in record["declared"].items()},
                 set(record["renamable"]), headers)


def cached_file_facts(path, roots, cache_folder):
    """file_facts, kept in `cache_folder` under facts_key (none: read every time)."""
    if not cache_folder:
        return file_facts(path, roots)
    key = facts_key(path, roots)
    entry = os.path.join(cache_folder, key[:2], key + ".json")
    try:
        with open(entry, encoding="utf-8") as handle:
            facts = facts_of_record(json.load(handle), path)
        os.utime(entry)  # read now: kept by prune_facts_cache
        return facts
    except (OSError, ValueError, KeyError, TypeError, AttributeError):
        pass
    facts = file_facts(path, roots)
    try:
        os.makedirs(os.path.dirname(entry), exist_ok=True)
        temporary = "%s.%d.new" % (entry, os.getpid())
        with open(temporary, "w", encoding="utf-8") as handle:
            json.dump(facts_record(facts, path), handle)
        os.replace(temporary, entry)
    except OSError:
        pass  # a cache that cannot be written only costs time
    return facts


FACTS_KEPT_SECONDS = 7 * 24 * 3600
PRUNE_EVERY_SECONDS = 24 * 3600


def prune_facts_cache(cache_folder):
    """Removes the kept facts no run has read for a week; looks once a day. A change to a header
    many files include gives them all new keys, so the old entries would otherwise pile up."""
    marker = os.path.join(cache_folder, "pruned")
    now = time.time()
    try:
        if now - os.stat(marker).st_mtime < PRUNE_EVERY_SECONDS:
            return
    except OSError:
        pass
    try:
        os.makedirs(cache_folder, exist_ok=True)
        with open(marker, "w", encoding="utf-8"):
            pass
    except OSError:
        return
    for folder, _, names in os.walk(cache_folder):
        for name in names:
            entry = os.path.join(folder, name)
            try:
                if name.endswith(".json") and now - os.stat(entry).st_mtime > FACTS_KEPT_SECONDS:
                    os.remove(entry)
            except OSError:
                pass


def declarations_clash(first, second):
    """Whether two files' declarations for others (name: the targets of its using-declarations,
    "" for a function it defines) can mean two things in one batch: a function defined twice,
    or one name declared for two targets."""
    for name in first.keys() & second.keys():
        targets = first[name] | second[name]
        if "" in targets or len(targets) > 1:
            return True
    return False


def merged_declarations(first, second):
    merged = {name: set(targets) for name, targets in first.items()}
    for name, targets in second.items():
        merged.setdefault(name, set()).update(targets)
    return merged


def _continues_after_body(statement):
    """Whether a statement goes on past its closing brace to a ';' (types, initialisers)."""
    head = skip_template_head(statement)
    depth = 0
    outside = []  # the tokens outside brackets: a function's parameters may hold '='
    for token in head:
        if token in "([":
            if depth == 0:
                outside.append(token)
            depth += 1
        elif token in ")]":
            depth -= 1
        elif depth == 0:
            outside.append(token)
    return bool(head) and (head[0] in TYPE_KEYWORDS or "=" in outside or head[0] == "using" or "(" not in outside)


def _names(statement, stack):
    has_body = "<body>" in statement
    clean = [t for t in statement if t != "<body>"]
    return declared_names(clean, "anon" in stack, has_body)


def group(sources, facts, size):
    """The batches of the sources, each a list in the order it is compiled."""
    batches = []  # each: [members, fixed names, mentioned names, has directive, declared names]
    for source in sources:
        fact = facts[source]
        for batch in batches:
            members, batch_fixed, batch_mentioned, batch_directive, batch_declared = batch
            if len(members) >= size or (fact.directive and batch_directive):
                continue
            if (fact.fixed & batch_mentioned or batch_fixed & fact.mentioned_once_renamed
                    or declarations_clash(fact.declared, batch_declared)):
                continue
            members.append(source)
            batch[1] = batch_fixed | fact.fixed
            batch[2] = batch_mentioned | fact.mentioned_once_renamed
            batch[3] = batch_directive or fact.directive
            batch[4] = merged_declarations(batch_declared, fact.declared)
            break
        else:
            batches.append([[source], set(fact.fixed), set(fact.mentioned_once_renamed),
                            fact.directive, merged_declarations({}, fact.declared)])
    ordered = []
    for members, _, _, _, _ in batches:
        members.sort(key=lambda source: (facts[source].directive, source))
        ordered.append(members)
    return ordered


def renamings(members, facts):
    """For each member, the kept names it renames: those another member mentions."""
    return {member: sorted(name for name in facts[member].renamable
                           if any(name in facts[other].mentioned for other in members if other != member))
            for member in members}


def batch_text(members, facts, folder):
    """The text of a batch file: its sources' includes, each between its renamings."""
    renamed = renamings(members, facts)
    lines = []
    if any(renamed.values()):
        # Every header first, read before any renaming is defined.
        headers = []
        for member in members:
            headers += facts[member].headers
        for header in dict.fromkeys(headers):
            shown = header if header[0] in "<\"" or header.isupper() else '"%s"' % os.path.relpath(os.path.normpath(header), folder)
            lines.append("#include " + shown)
    suffixes = {}
    for index, member in enumerate(members):
        stem = re.sub(r"\W", "_", os.path.splitext(os.path.basename(member))[0])
        suffixes[member] = stem if stem not in suffixes.values() else "%s_%d" % (stem, index)
    for member in members:
        lines += ["#define %s %s_%s" % (name, name, suffixes[member]) for name in renamed[member]]
        lines.append('#include "%s"' % os.path.relpath(member, folder))
        lines += ["#undef %s" % name for name in renamed[member]]
    return "".join(line + "\n" for line in lines)


def main():
    size = int(sys.argv[1])
    folder = sys.argv[2]
    with open(sys.argv[3], encoding="utf-8") as handle:
        sources = sorted(line.strip() for line in handle if line.strip())
    roots = sys.argv[4:]
    cache_file = os.path.join(os.path.dirname(os.path.abspath(folder)), "headers.cache")
    load_header_cache(cache_file)
    known = len(HEADER_CACHE)
    cache_folder = os.environ.get("VELK_BATCH_FACTS_DIR", "")
    if cache_folder:
        prune_facts_cache(cache_folder)
    facts = {source: cached_file_facts(source, roots, cache_folder) for source in sources}
    if len(HEADER_CACHE) != known:
        save_header_cache(cache_file)
    os.makedirs(folder, exist_ok=True)
    written = []
    for index, members in enumerate(group(sources, facts, size)):
        batch = os.path.join(folder, "batch_%d.cpp" % index)
        text = batch_text(members, facts, folder)
        try:
            with open(batch, encoding="utf-8") as handle:
                unchanged = handle.read() == text
        except OSError:
            unchanged = False
        if not unchanged:
            with open(batch, "w", encoding="utf-8") as handle:
                handle.write(text)
        written.append(batch)
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if path not in written and name.startswith("batch_"):
            os.remove(path)
    print("\n".join(written))


if __name__ == "__main__":
    main()
