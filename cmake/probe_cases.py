#!/usr/bin/env python3
"""Which test cases of a test program need a process of their own.

The game reads each diagnostic probe (a VELK_SONDA_* variable) once per process, so a case that
switches a probe while it runs would leave the probe as it found it for every later case of its
process, or find it already read by an earlier one. Such a case runs alone. A probe set at
namespace scope holds in every process of the program from its start (its value is set while
the program's statics are made, before any case runs): setting it to that same value inside a
case changes nothing, and that case may share a process.

Arguments: a file listing the program's sources, one a line, then its header files. Prints the
gtest filters of the cases that run alone, then a line "shared N" with the count of the others.
"""
import re
import sys

CASE = re.compile(r"^(TEST|TEST_F|TEST_P)\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\)")
CASE_START = re.compile(r"^(TEST|TEST_F|TEST_P)\(")
# setenv("VELK_SONDA_X", value, 1), unsetenv("VELK_SONDA_X") and EnvironmentValue's forms.
CALLS = [
    re.compile(r'\bsetenv\("(VELK_SONDA_\w+)", *("[^"]*"|[^,)]+)'),
    re.compile(r'\bunsetenv\("(VELK_SONDA_\w+)"\)()'),
]
VALUE = re.compile(r'\bEnvironmentValue\s*\w*\s*[({]\s*"(VELK_SONDA_\w+)", *("[^"]*"|[^,)}]+)')
# A line that defines such a value at namespace scope.
DEFINITION = re.compile(r'^(inline\s+|static\s+)*(const\s+)?(testing_support::)?EnvironmentValue\s+\w+\s*[({]')
INCLUDE = re.compile(r'^#include "([a-z_/]+\.h)"')


def settings_in(line, patterns):
    """The (probe, value) pairs a line sets; the value is None when it is not a literal."""
    found = []
    for pattern in patterns:
        for match in pattern.finditer(line):
            value = match.group(2)
            found.append((match.group(1), value[1:-1] if value.startswith('"') else None))
    return found


class FileFacts:
    """What one file sets: at namespace scope, in its helpers, and in each of its cases."""

    def __init__(self, path):
        self.path = path
        self.cases = []          # (filter, settings inside the case's body)
        self.standing = []       # settings at namespace scope
        self.helpers = []        # settings in code outside the cases (helpers, fixtures)
        self.includes = []
        body = None
        with open(path, encoding="utf-8", errors="replace") as handle:
            lines = handle.read().splitlines()
        for line in lines:
            match = INCLUDE.match(line)
            if match:
                self.includes.append(match.group(1))
            if CASE_START.match(line):
                match = CASE.match(line)
                if not match:
                    sys.exit(f"{path}: write each case's suite and name on its TEST line: {line}")
                name = f"*{match.group(2)}.{match.group(3)}/*" if match.group(1) == "TEST_P" \
                    else f"{match.group(2)}.{match.group(3)}"
                body = []
                self.cases.append((name, body))
                continue
            if body is not None:
                if line == "}":
                    body = None
                else:
                    body.extend(settings_in(line, CALLS + [VALUE]))
                continue
            # Only a value defined at namespace scope is made with the program's statics; a call,
            # or a value inside a function, belongs to whatever code runs it.
            at_namespace_scope = DEFINITION.match(line) is not None
            self.helpers.extend(settings_in(line, CALLS))
            (self.standing if at_namespace_scope else self.helpers).extend(settings_in(line, [VALUE]))


def probe_cases(sources, headers):
    """The filters of the cases that run alone, and the count of the others."""
    files = [FileFacts(path) for path in sources]
    header_facts = {path: FileFacts(path) for path in headers}
    included = {name for facts in files for name in facts.includes}

    def header_named(name):
        return [facts for path, facts in header_facts.items() if path.endswith("/" + name)]

    # Every process starts with the namespace-scope values of its sources and of the headers they
    # include; a probe given two values there holds neither for sure.
    givers = files + [facts for name in included for facts in header_named(name)]
    values = {}
    for facts in givers:
        for probe, value in facts.standing:
            values.setdefault(probe, set()).add(value)
    standing = {probe: next(iter(given)) for probe, given in values.items()
                if len(given) == 1 and None not in given}

    def changes_a_probe(settings):
        return any(standing.get(probe, object()) != value for probe, value in settings)

    unsure_headers = {path.rsplit("/", 1)[-1] for path, facts in header_facts.items()
                      if changes_a_probe(facts.helpers) or changes_a_probe(facts.standing)}
    alone, shared = [], 0
    for facts in files:
        whole_file = changes_a_probe(facts.helpers) or changes_a_probe(facts.standing) or \
            any(name.rsplit("/", 1)[-1] in unsure_headers for name in facts.includes)
        for name, settings in facts.cases:
            if whole_file or changes_a_probe(settings):
                alone.append(name)
            else:
                shared += 1
    return alone, shared


def main():
    with open(sys.argv[1], encoding="utf-8") as handle:
        listed = [line.strip() for line in handle if line.strip()]
    sources = [path for path in listed if path.endswith(".cpp")]
    headers = [path for path in listed if path.endswith(".h")]
    alone, shared = probe_cases(sources, headers)
    for name in alone:
        print(name)
    print(f"shared {shared}")


if __name__ == "__main__":
    main()
