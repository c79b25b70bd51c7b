#!/usr/bin/env python3
"""The layout generator's own checks: it refuses an entry whose parents form a
cycle (the game would build such an element's parents for ever) or name an
element the entry does not hold, and accepts every packaged entry."""
import importlib.machinery
import os
import sys
import types
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def load_generator():
    path = os.path.join(ROOT, "tools", "gen-layout")
    # The generator has no .py suffix, so it is loaded by name and path.
    loader = importlib.machinery.SourceFileLoader("gen_layout", path)
    module = types.ModuleType(loader.name)
    module.__file__ = path
    loader.exec_module(module)
    return module


generator = load_generator()
layout_dsl = generator.layout_dsl


class ParentChecks(unittest.TestCase):
    def refusal(self, parents):
        """The generator's message for an entry of elements named by parent, or None."""
        elements = [layout_dsl.sprite(name, 0.5, 0.5, size=(10, 10), parent=parent) for name, parent in parents]
        layout_dsl.S("test_parents", "ShellResources/iPhonehd", *elements)
        try:
            generator.build()
            return None
        except SystemExit as refused:
            return str(refused)
        finally:
            layout_dsl.SCREENS.pop()

    def test_cycles_are_refused_with_the_chain(self):
        cases = [
            ([("a", "b"), ("b", "a")], "test_parents: the parents of a form a cycle: a -> b -> a"),
            ([("self", "self")], "test_parents: the parents of self form a cycle: self -> self"),
            ([("top", None), ("d", "e"), ("e", "f"), ("f", "d")],
             "test_parents: the parents of d form a cycle: d -> e -> f -> d"),
            ([("under", "d"), ("d", "e"), ("e", "d")],
             "test_parents: the parents of under form a cycle: under -> d -> e -> d"),
        ]
        for parents, message in cases:
            with self.subTest(parents=parents):
                self.assertEqual(self.refusal(parents), message)

    def test_a_missing_parent_is_refused(self):
        self.assertEqual(self.refusal([("a", "nowhere")]), "test_parents: a names the missing parent nowhere")

    def test_chains_that_end_are_accepted(self):
        self.assertIsNone(self.refusal([("leaf", "mid"), ("mid", "root"), ("root", None), ("other", "root")]))


if __name__ == "__main__":
    sys.exit(unittest.main())
