#!/usr/bin/env python3
"""Which cases the test registration runs in a process of their own, on small made-up files."""
import sys
import unittest

from made_up_files import written

sys.path.insert(0, sys.argv.pop(1))
import probe_cases  # noqa: E402

STANDING = 'const testing_support::EnvironmentValue kProbe{"VELK_SONDA_JEFE", "1"};\n'


def alone_of(files):
    """The cases (suite.name) that run alone, and the count of the others."""
    with written(files) as (_, paths):
        sources = sorted(path for path in paths if path.endswith(".cpp"))
        headers = sorted(path for path in paths if path.endswith(".h"))
        alone, shared = probe_cases.probe_cases(sources, headers)
        return sorted(alone), shared


class ProbeCases(unittest.TestCase):
    CASES = [
        ("a case that sets a probe in its body",
         {"a.cpp": 'TEST(A, Sets)\n{\n    setenv("VELK_SONDA_GOLPE", "grab", 1);\n}\n'
                   "TEST(A, Plain)\n{\n}\n"},
         (["A.Sets"], 1)),
        ("the namespace-scope value set again inside a case",
         {"a.cpp": STANDING + 'TEST(A, Again)\n{\n    const EnvironmentValue p("VELK_SONDA_JEFE", "1");\n}\n',
          "b.cpp": 'TEST(B, Again)\n{\n    setenv("VELK_SONDA_JEFE", "1", 1);\n}\n'},
         ([], 2)),
        ("another value of a namespace-scope probe",
         {"a.cpp": STANDING + 'TEST(A, Off)\n{\n    unsetenv("VELK_SONDA_JEFE");\n}\n'
                   'TEST(A, Named)\n{\n    EnvironmentValue p("VELK_SONDA_JEFE", probe);\n}\n'},
         (["A.Named", "A.Off"], 0)),
        ("a probe set by a helper outside the cases",
         {"a.cpp": 'void Force()\n{\n    setenv("VELK_SONDA_GOLPE", "dive", 1);\n}\n'
                   "TEST(A, One)\n{\n}\nTEST_P(A, Two)\n{\n}\n"},
         (["*A.Two/*", "A.One"], 0)),
        ("a header whose helper sets a probe",
         {"h.h": 'inline void Force() { setenv("VELK_SONDA_GOLPE", "dive", 1); }\n',
          "a.cpp": '#include "h.h"\nTEST(A, One)\n{\n}\n',
          "b.cpp": "TEST(B, One)\n{\n}\n"},
         (["A.One"], 1)),
        ("a value made inside a function written on one line",
         {"a.cpp": 'inline void F() { EnvironmentValue v("VELK_SONDA_JEFE", "1"); }\n'
                   "TEST(A, One)\n{\n}\n"},
         (["A.One"], 0)),
        ("a namespace-scope value in a header every process includes",
         {"h.h": 'inline ' + STANDING,
          "a.cpp": '#include "h.h"\nTEST(A, One)\n{\n    setenv("VELK_SONDA_JEFE", "1", 1);\n}\n'},
         ([], 1)),
        ("two namespace-scope values of one probe",
         {"a.cpp": STANDING + "TEST(A, One)\n{\n}\n",
          "b.cpp": 'const testing_support::EnvironmentValue kProbe{"VELK_SONDA_JEFE", "2"};\n'
                   "TEST(B, One)\n{\n}\n"},
         (["A.One", "B.One"], 0)),
        ("a probe handed to a child process's environment",
         {"a.cpp": 'TEST(A, Child)\n{\n    environment.emplace_back("VELK_SONDA_AUDIO", "1");\n}\n'},
         ([], 1)),
    ]

    def test_cases(self):
        for title, files, expected in self.CASES:
            with self.subTest(title):
                self.assertEqual(alone_of(files), expected)


if __name__ == "__main__":
    unittest.main()
