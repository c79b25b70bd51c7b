#!/usr/bin/env python3
"""The layout generator's own checks: it refuses an entry whose parents form a
cycle (the game would build such an element's parents for ever) or name an
element the entry does not hold, and accepts every packaged entry; it refuses
a name the element-names header cannot hold, and writes that header."""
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


def refusal_of(screen, *elements):
    """The generator's message for one more entry of these elements, or None when it builds."""
    layout_dsl.family("Classes/Screens/Test")
    layout_dsl.S(screen, "ShellResources/iPhonehd", *elements)
    try:
        generator.build()
        return None
    except SystemExit as refused:
        return str(refused)
    finally:
        layout_dsl.SCREENS.pop()


class ParentChecks(unittest.TestCase):
    def refusal(self, parents):
        """The generator's message for an entry of elements named by parent, or None."""
        return refusal_of("test_parents",
                          *[layout_dsl.sprite(name, 0.5, 0.5, size=(10, 10), parent=parent) for name, parent in parents])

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


class NamesHeader(unittest.TestCase):
    def test_names_that_are_no_cpp_name_are_refused(self):
        cases = [
            ("test_names", "BTN-Close", "test_names: the element name BTN-Close is no C++ name, as the names header needs"),
            ("test_names", "2nd_label", "test_names: the element name 2nd_label is no C++ name, as the names header needs"),
            ("test_names", "delete", "test_names: the element name delete is no C++ name, as the names header needs"),
            ("test_names", "_Reserved", "test_names: the element name _Reserved is no C++ name, as the names header needs"),
            ("test-names", "BTN_Close", "test-names: the entry name test-names is no C++ name, as the names header needs"),
        ]
        for screen, name, message in cases:
            with self.subTest(name=name, screen=screen):
                self.assertEqual(refusal_of(screen, layout_dsl.button(name, 0.5, 0.5, size=(10, 10))), message)

    def test_an_entry_before_any_family_is_refused(self):
        layout_dsl.family(None)
        layout_dsl.S("test_orphan", "ShellResources/iPhonehd", layout_dsl.label("title", 0.5, 0.5))
        try:
            with self.assertRaises(SystemExit) as refused:
                generator.build()
            self.assertEqual(str(refused.exception), "test_orphan: laid out before its module names its family")
        finally:
            layout_dsl.SCREENS.pop()

    def test_the_header_holds_every_element_of_the_family_in_order_and_no_flag(self):
        layout_dsl.family("Classes/Screens/Test")
        layout_dsl.S("test_first", "ShellResources/iPhonehd", layout_dsl.popup(), layout_dsl.dim(),
                     layout_dsl.button("BTN_Test_Yes", 0.3, 0.5, size=(10, 10)), layout_dsl.label("title", 0.5, 0.8))
        layout_dsl.S("test_second", "ShellResources/iPhonehd", layout_dsl.banner(),
                     layout_dsl.button("BTN_Test_Yes", 0.3, 0.5, size=(10, 10)))
        try:
            families = generator.build()[3]
        finally:
            del layout_dsl.SCREENS[-2:]
        self.assertEqual([entry["screen"] for entry in families["Classes/Screens/Test"]], ["test_first", "test_second"])
        header = generator.names_header("Classes/Screens/Test", families["Classes/Screens/Test"]).decode()
        self.assertIn("\nnamespace test_first {\n"
                      'constexpr const char* dim_layer = "dim_layer";\n'
                      'constexpr const char* BTN_Test_Yes = "BTN_Test_Yes";\n'
                      'constexpr const char* title = "title";\n'
                      "}  // namespace test_first\n\n"
                      "namespace test_second {\n"
                      'constexpr const char* BTN_Test_Yes = "BTN_Test_Yes";\n'
                      "}  // namespace test_second\n", header)
        self.assertEqual(generator.names_header_path("Classes/Screens/Test"),
                         "Classes/Screens/Test/TestLayoutElements.h")
        # Every packaged family's header is written beside its screens.
        self.assertIn("KX-Engine/Classes/KX-Engine/InGameElements", families)
        self.assertNotIn(None, families)

    def test_the_order_list_is_refused_when_it_names_an_entry_no_module_has(self):
        with self.assertRaises(SystemExit) as refused:
            layout_dsl.keep_order(["settings", "no_such_entry"])
        self.assertEqual(str(refused.exception), "the document's order names no_such_entry, which no module lays out")


if __name__ == "__main__":
    sys.exit(unittest.main())
