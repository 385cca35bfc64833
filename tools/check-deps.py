#!/usr/bin/env python3
"""Checks the library graph of src/ against the code.

Every library is declared in a CMakeLists.txt under src/ as
    duskfold_library(duskfold_NAME SOURCES ... DEPENDS duskfold_A duskfold_B ... LINKS ...)
and lives in the folder its name spells (duskfold_graphics_gl in src/graphics/gl). Files that a
CMakeLists.txt takes out with list(REMOVE_ITEM ...) are program entry points and not checked.

Problems reported (exit status 1 when there is any):
  - an include of a header from a library that is not in DEPENDS (undeclared dependency);
  - a DEPENDS entry that no include needs (stale declaration);
  - a cycle among the declared dependencies;
  - a source folder that belongs to no library.
Usage: check-deps.py [SRC_DIR]   (default: src/ beside this script's folder)
"""
import os
import re
import sys

CALL = re.compile(r"duskfold_library\s*\((.*?)\)", re.S)
REMOVED = re.compile(r"list\s*\(\s*REMOVE_ITEM\s+\S+\s+(.*?)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
KEYWORDS = ("SOURCES", "DEPENDS", "LINKS")


def read_libraries(src):
    """{library: (folder, set of declared dependencies)} and the skipped entry-point files."""
    libraries, skipped = {}, set()
    for folder, _, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        text = open(os.path.join(folder, "CMakeLists.txt")).read()
        text = re.sub(r"#[^\n]*", "", text)
        for m in REMOVED.finditer(text):
            for word in m.group(1).split():
                skipped.add(os.path.normpath(
                    os.path.join(folder, word.replace("${CMAKE_CURRENT_SOURCE_DIR}/", ""))))
        for m in CALL.finditer(text):
            words = m.group(1).split()
            name, section, depends = words[0], None, set()
            for w in words[1:]:
                if w in KEYWORDS:
                    section = w
                elif section == "DEPENDS":
                    depends.add(w)
            rel = name[len("duskfold_"):].replace("_", "/")
            libraries[name] = (rel, depends)
    return libraries, skipped


def find_cycle(graph):
    """One cycle as a list of nodes, or None."""
    colour, stack = {}, []

    def visit(node):
        colour[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if colour.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if colour.get(nxt) is None:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        colour[node] = 2
        return None

    for node in sorted(graph):
        if colour.get(node) is None:
            found = visit(node)
            if found:
                return found
    return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(here), "src")
    libraries, skipped = read_libraries(src)
    by_folder = {folder: name for name, (folder, _) in libraries.items()}
    problems = []

    def owner(path):
        """The library whose folder holds this src-relative path (the deepest one)."""
        parts = path.split("/")[:-1]
        while parts:
            name = by_folder.get("/".join(parts))
            if name:
                return name
            parts.pop()
        return None

    used = {name: set() for name in libraries}
    for folder, _, files in os.walk(src):
        rel = os.path.relpath(folder, src)
        sources = [f for f in files if f.endswith((".h", ".cpp"))]
        if rel == "." or not sources:
            continue
        if rel not in by_folder:
            problems.append("folder %s belongs to no library" % rel)
            continue
        me = by_folder[rel]
        for f in sorted(sources):
            path = os.path.join(folder, f)
            if os.path.normpath(path) in skipped:
                continue
            for number, line in enumerate(open(path, errors="replace"), 1):
                m = INCLUDE.match(line)
                if not m or "/" not in m.group(1):
                    continue
                target = owner(m.group(1))
                if target is None or target == me:
                    continue
                used[me].add(target)
                if target not in libraries[me][1]:
                    problems.append("undeclared dependency: %s includes %s (%s:%d)" %
                                    (me, m.group(1), os.path.join(rel, f), number))
    for name, (_, depends) in sorted(libraries.items()):
        for d in sorted(depends):
            if d not in libraries:
                problems.append("%s depends on unknown library %s" % (name, d))
            elif d not in used[name]:
                problems.append("stale declaration: %s depends on %s but includes nothing of it" %
                                (name, d))
    cycle = find_cycle({n: d for n, (_, d) in libraries.items()})
    if cycle:
        problems.append("cycle: " + " -> ".join(cycle))
    for p in problems:
        print(p)
    edges = sum(len(d) for _, d in libraries.values())
    print("libraries=%d edges=%d problems=%d" % (len(libraries), edges, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
