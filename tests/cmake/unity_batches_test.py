#!/usr/bin/env python3
"""Which sources the test command's batching lets share a batch, on small made-up files."""
import os
import sys
import unittest

from made_up_files import written

sys.path.insert(0, sys.argv.pop(1))
import unity_batches  # noqa: E402


def batches_of(files):
    """The batches of the files (name: text), each a sorted list of names."""
    with written(files) as (folder, paths):
        facts = {path: unity_batches.file_facts(path, [folder]) for path in paths}
        grouped = unity_batches.group(sorted(paths), facts, 16)
        return sorted(sorted(os.path.basename(path) for path in batch) for batch in grouped)


class SharedBatches(unittest.TestCase):
    CASES = [
        ("the same using-declaration means one thing",
         {"a.cpp": "using game::Scene;\nvoid A() { Scene s; }\n",
          "b.cpp": "using game::Scene;\nvoid B() { Scene s; }\n"},
         [["a.cpp", "b.cpp"]]),
        ("one name declared for two targets",
         {"a.cpp": "using game::Scene;\nvoid A() { Scene s; }\n",
          "b.cpp": "using testing::Scene;\nvoid B() { Scene s; }\n"},
         [["a.cpp"], ["b.cpp"]]),
        ("a using-declaration beside a function of that name",
         {"a.cpp": "using game::Step;\nvoid A() { Step(); }\n",
          "b.cpp": "void Step() {}\n"},
         [["a.cpp"], ["b.cpp"]]),
        ("a function defined in two files",
         {"a.cpp": "void Step() {}\n", "b.cpp": "void Step() {}\n"},
         [["a.cpp"], ["b.cpp"]]),
        ("a file's own constant mentioned by another",
         {"a.cpp": "namespace {\nconstexpr int kFloor = 63;\n}\nint A() { return kFloor; }\n",
          "b.cpp": "int B(int kFloor) { return kFloor; }\n"},
         [["a.cpp"], ["b.cpp"]]),
        ("files whose names never meet",
         {"a.cpp": "namespace {\nconstexpr int kFloor = 63;\n}\nint A() { return kFloor; }\n",
          "b.cpp": "namespace {\nconstexpr int kRoof = 90;\n}\nint B() { return kRoof; }\n"},
         [["a.cpp", "b.cpp"]]),
    ]

    def test_cases(self):
        for title, files, expected in self.CASES:
            with self.subTest(title):
                self.assertEqual(batches_of(files), expected)


if __name__ == "__main__":
    unittest.main()
