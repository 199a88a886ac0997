#!/usr/bin/env python3
"""Facts the code shares (the world's height limits, pi, the message types) each have one home
header that the rest includes: a number copied into a constant elsewhere drifts from it. Lists
the constants under src/ that name such a number outside its home; configuring stops on any."""
import os
import re
import sys
from typing import NamedTuple


class Fact(NamedTuple):
    what: str
    home: str       # below src/
    where: re.Pattern  # the paths below src/ held to it: the code that may include the home
    constant: re.Pattern


# The message types' home sits in the network library: only the libraries that link it are held
# to it (the models below it name the two types they read for themselves).
ABOVE_NET = re.compile(r"(net|session|screens|app)/")
ANYWHERE = re.compile("")
MESSAGE_TYPES = "net/messages/message_types.h"

FACTS = (
    Fact("the world's height limit", "world/world_coords.h", ANYWHERE,
         re.compile(r"constexpr [A-Za-z:0-9_ ]+ k[A-Za-z0-9_]+ ?(= ?|\{ ?)(-448|319)(\.0f?)? ?\}?;")),
    Fact("pi", "core/vector_math.h", ANYWHERE,
         re.compile(r"(constexpr|const) (float|double) k[A-Za-z0-9_]+ ?(=|\{)[^;]*(3\.14159|numbers::pi|M_PI)")),
    Fact("a message type", MESSAGE_TYPES, ABOVE_NET,
         re.compile(r"constexpr std::uint8_t k[A-Za-z0-9_]*(Message|Type|Event|Chunk|Confirmation)[A-Za-z0-9_]*"
                    r" ?(= ?|\{ ?)[0-9]+ ?\}?;")),
    # The transport's own files read every type byte they name from the home.
    Fact("a message type", MESSAGE_TYPES, re.compile(r"net/lan_[a-z_]+\.cpp$"),
         re.compile(r"std::uint8_t k[A-Za-z0-9_]+ = [0-9]+;")),
)


def misplaced(source_root, relative_paths):
    """'path:line: problem' for each constant of the files (paths below source_root) that names a
    fact outside its home, in the order of the paths."""
    problems = []
    for relative in relative_paths:
        facts = [fact for fact in FACTS
                 if relative != fact.home and fact.where.match(relative)]
        if not facts:
            continue
        with open(os.path.join(source_root, relative), encoding="utf-8", errors="replace") as handle:
            for number, line in enumerate(handle, 1):
                for fact in facts:
                    if fact.constant.search(line):
                        problems.append(f"src/{relative}:{number}: {fact.what} is named outside its home "
                                        f"src/{fact.home}; include it there: {line.strip()}")
    return problems


def code_files(source_root):
    """Every header and source below source_root, as sorted paths below it."""
    found = []
    for folder, _, names in os.walk(source_root):
        for name in names:
            if name.endswith((".h", ".cpp")):
                found.append(os.path.relpath(os.path.join(folder, name), source_root).replace(os.sep, "/"))
    return sorted(found)


def main(arguments):
    if len(arguments) != 1:
        print("use: fact_homes.py <src folder>", file=sys.stderr)
        return 2
    problems = misplaced(arguments[0], code_files(arguments[0]))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
