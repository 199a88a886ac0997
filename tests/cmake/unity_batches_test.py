#!/usr/bin/env python3
"""Which sources the test command's batching lets share a batch, on small made-up files."""
import os
import shutil
import subprocess
import sys
import time
import unittest

from made_up_files import written

sys.path.insert(0, sys.argv.pop(1))
import unity_batches  # noqa: E402


def batches_of(files):
    """The batches of the files (name: text), each a sorted list of names."""
    with written(files) as (folder, paths):
        sources = sorted(path for path in paths if path.endswith(".cpp"))
        facts = {path: unity_batches.file_facts(path, [folder]) for path in sources}
        grouped = unity_batches.group(sources, facts, 16)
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
        ("a file's own constant mentioned by another is renamed for its file",
         {"a.cpp": "namespace {\nconstexpr int kFloor = 63;\n}\nint A() { return kFloor; }\n",
          "b.cpp": "int B(int kFloor) { return kFloor; }\n"},
         [["a.cpp", "b.cpp"]]),
        ("a file's own constant that shares its spelling with a member it reaches",
         {"a.cpp": "namespace {\nconstexpr float kFloor = Scene::kFloor;\n}\n",
          "b.cpp": "int B(int kFloor) { return kFloor; }\n"},
         [["a.cpp"], ["b.cpp"]]),
        ("a fixture a test macro names, in each file",
         {"a.cpp": "namespace {\nstruct Rig {};\nTEST_F(Rig, Stands) {}\n}\n",
          "b.cpp": "namespace {\nstruct Rig {};\nTEST_F(Rig, Walks) {}\n}\n"},
         [["a.cpp"], ["b.cpp"]]),
        ("a fixture a test macro names, beside a helper of that name renamed",
         {"a.cpp": "namespace {\nstruct Rig {};\nTEST_F(Rig, Stands) {}\n}\n",
          "b.cpp": "namespace {\nstruct Rig {};\n}\nint B() { Rig r; return 0; }\n"},
         [["a.cpp", "b.cpp"]]),
        ("a helper a check names is renamed",
         {"a.cpp": "namespace {\nint Floor() { return 1; }\n}\nTEST(A, B) { EXPECT_EQ(Floor(), 1); }\n",
          "b.cpp": "namespace {\nint Floor() { return 2; }\n}\nint B() { return Floor(); }\n"},
         [["a.cpp", "b.cpp"]]),
        ("a header's scoped enumerator of the same name",
         {"move.h": "#pragma once\nenum class Move : int { kGround, kAir };\n",
          "a.cpp": '#include "move.h"\nnamespace {\nconstexpr int kGround = 64;\n}\n'
                   "Move A() { return kGround > 0 ? Move::kGround : Move::kAir; }\n",
          "b.cpp": '#include "move.h"\nnamespace {\nconstexpr int kGround = 70;\n}\nint B() { return kGround; }\n'},
         [["a.cpp", "b.cpp"]]),
        ("a header's member of the same name, in both files",
         {"scene.h": "#pragma once\nstruct Scene { static constexpr int kGround = 1; };\n",
          "a.cpp": '#include "scene.h"\nnamespace {\nconstexpr int kGround = 64;\n}\nint A() { return kGround; }\n',
          "b.cpp": '#include "scene.h"\nnamespace {\nconstexpr int kGround = 70;\n}\nint B() { return kGround; }\n'},
         [["a.cpp"], ["b.cpp"]]),
        ("one namespace alias in two files",
         {"a.cpp": "namespace fs = std::filesystem;\nvoid A(fs::path) {}\n",
          "b.cpp": "namespace fs = std::filesystem;\nvoid B(fs::path) {}\n"},
         [["a.cpp", "b.cpp"]]),
        ("one alias for two namespaces",
         {"a.cpp": "namespace fs = std::filesystem;\nvoid A(fs::path) {}\n",
          "b.cpp": "namespace fs = game::files;\nvoid B(fs::path) {}\n"},
         [["a.cpp"], ["b.cpp"]]),
        ("a name in a lower-case spelling",
         {"a.cpp": "namespace {\nint floor_of() { return 1; }\n}\n",
          "b.cpp": "int B() { return floor_of(); }\n"},
         [["a.cpp"], ["b.cpp"]]),
        ("a member function's qualifier is no name",
         {"a.cpp": "int Scene::Count() const { return 1; }\n",
          "b.cpp": "namespace {\nconst int kCount = 2;\n}\nint B() { return kCount; }\n"},
         [["a.cpp", "b.cpp"]]),
        ("files whose names never meet",
         {"a.cpp": "namespace {\nconstexpr int kFloor = 63;\n}\nint A() { return kFloor; }\n",
          "b.cpp": "namespace {\nconstexpr int kRoof = 90;\n}\nint B() { return kRoof; }\n"},
         [["a.cpp", "b.cpp"]]),
    ]

    def test_cases(self):
        for title, files, expected in self.CASES:
            with self.subTest(title):
                self.assertEqual(batches_of(files), expected)


class HeaderCache(unittest.TestCase):
    def test_a_header_changed_since_it_was_read_is_read_again(self):
        with written({"scene.h": "struct Scene {};\n"}) as (folder, [header]):
            cache_file = os.path.join(folder, "headers.cache")
            self.assertIn("Scene", unity_batches.own_header_names(header)[0])
            unity_batches.save_header_cache(cache_file)
            with open(header, "w", encoding="utf-8") as handle:
                handle.write("struct Stage { int kFloor; };\n")
            unity_batches.HEADER_CACHE.clear()
            unity_batches.load_header_cache(cache_file)
            names = unity_batches.own_header_names(header)[0]
            self.assertIn("kFloor", names)
            self.assertNotIn("Scene", names)


class FactsCache(unittest.TestCase):
    """Facts kept between runs are those a fresh read gives, also for a copy of the files in
    another folder, and a change to the source or to a header it reaches reads it again."""
    FILES = {
        "scene.h": '#pragma once\n#include "stage.h"\nstruct Scene {};\n',
        "stage.h": "#pragma once\nstruct Stage {};\n",
        "a.cpp": '#include "scene.h"\n#include <vector>\nnamespace {\nconstexpr int kFloor = 63;\n}\n'
                 "int A() { return kFloor; }\n",
    }

    def facts(self, folder, cache):
        source = os.path.join(folder, "a.cpp")
        unity_batches.HEADER_NAMES.clear()
        unity_batches.FILE_DIGESTS.clear()
        return vars(unity_batches.cached_file_facts(source, [folder], cache))

    def test_kept_facts_are_a_fresh_reads(self):
        with written(self.FILES) as (folder, _), written(self.FILES) as (copy, _), written({}) as (cache, _):
            fresh = self.facts(folder, "")
            self.assertEqual(self.facts(folder, cache), fresh)
            self.assertEqual(self.facts(folder, cache), fresh, "read back from the cache")
            moved = self.facts(copy, cache)
            self.assertEqual(moved["headers"], [os.path.join(copy, "scene.h"), "<vector>"])
            for changed, text, name in (("a.cpp", self.FILES["a.cpp"].replace("kFloor", "kRoof"), "kRoof"),
                                        ("stage.h", "#pragma once\nstruct Wing {};\n", "Wing")):
                with self.subTest(changed):
                    with open(os.path.join(folder, changed), "w", encoding="utf-8") as handle:
                        handle.write(text)
                    self.assertIn(name, self.facts(folder, cache)["mentioned"])
                    self.assertEqual(self.facts(folder, cache), self.facts(folder, ""))


class FactsCachePruning(unittest.TestCase):
    def test_entries_unread_for_a_week_go_once_a_day(self):
        with written({"old.json": "{}", "new.json": "{}"}) as (cache, [old, new]):
            week_ago = time.time() - 8 * 24 * 3600
            os.utime(old, (week_ago, week_ago))
            unity_batches.prune_facts_cache(cache)
            self.assertEqual((os.path.exists(old), os.path.exists(new)), (False, True))
            os.utime(new, (week_ago, week_ago))
            unity_batches.prune_facts_cache(cache)
            self.assertTrue(os.path.exists(new), "looked again only a day later")


class RenamedBatch(unittest.TestCase):
    """Two files with the same file-local names, each reading a header beside it, compiled as
    one batch: each keeps its own values."""
    FILES = {
        "floor.h": "#pragma once\nint FloorOfA();\nint FloorOfB();\n",
        "a.cpp": '#include "floor.h"\n#include <vector>\nnamespace {\nconstexpr int kFloor = 63;\n'
                 "int Floor() { return std::vector<int>{kFloor}[0]; }\n}\nint FloorOfA() { return Floor(); }\n",
        "b.cpp": '#include "floor.h"\nnamespace {\nconstexpr int kFloor = -448;\n'
                 "int Floor() { return kFloor; }\n}\nint FloorOfB() { return Floor(); }\n",
        "main.cpp": '#include <cstdio>\n#include "floor.h"\n'
                    'int main() { std::printf("%d %d", FloorOfA(), FloorOfB()); }\n',
    }

    def test_each_file_keeps_its_own_names(self):
        compiler = shutil.which("c++") or shutil.which("clang++") or shutil.which("g++")
        if compiler is None:
            self.skipTest("no C++ compiler")
        with written(self.FILES) as (folder, paths):
            sources = sorted(p for p in paths if p.endswith(("a.cpp", "b.cpp")))
            facts = {path: unity_batches.file_facts(path, [folder]) for path in sources}
            [members] = unity_batches.group(sources, facts, 16)
            batches = os.path.join(folder, "batches")
            os.makedirs(batches)
            batch = os.path.join(batches, "batch_0.cpp")
            with open(batch, "w", encoding="utf-8") as handle:
                handle.write(unity_batches.batch_text(members, facts, batches))
            program = os.path.join(folder, "floors")
            subprocess.run([compiler, "-std=c++20", batch, os.path.join(folder, "main.cpp"),
                            "-o", program], check=True)
            shown = subprocess.run([program], check=True, capture_output=True, text=True).stdout
            self.assertEqual(shown, "63 -448")


if __name__ == "__main__":
    unittest.main()
