#!/usr/bin/env python3
"""usage: skips.py DESIGNED PRESET JUNIT

Prints every test that JUNIT (ctest --output-junit) shows skipped, with the
reason it printed ("SKIPPED: REASON"), and exits 1 when one of them is not
listed for PRESET in DESIGNED (designed-skips). A skip is a test ctest did
not count as run (exit 77), or a program that passed with a skipped
GoogleTest case in it ("[  SKIPPED ]": ctest counts the whole program as
passed), so no case can vanish unseen.
"""
import re
import sys
import xml.etree.ElementTree as ET


def designed_skips(path):
    with open(path, encoding="utf-8") as f:
        lines = (line.split("#", 1)[0].strip() for line in f)
        return {tuple(line.split("|", 2)) for line in lines if line}


def skips(junit):
    """(name, reason) of each skipped test, in the log's order."""
    for case in ET.parse(junit).getroot().iter("testcase"):
        out = case.findtext("system-out") or ""
        # A wrapper's "SKIPPED: reason", else GoogleTest's message under "file:line: Skipped".
        printed = re.search(r"^SKIPPED: (.*?)\r?$", out, re.M) or re.search(r": Skipped\r?\n(.+?)\r?$", out, re.M)
        # A case's own line ("[  SKIPPED ] Suite.Case (0 ms)") or the summary's list
        # of names at the end; not the summary's count ("[  SKIPPED ] 1 test, ...").
        gtest = re.search(r"^\[  SKIPPED \] ([A-Za-z_]\S*)(?: \(.*)?$", out, re.M)
        if case.get("status") == "notrun" and case.find("skipped") is not None:
            yield case.get("name"), printed.group(1) if printed else "(no reason printed)"
        elif gtest:
            yield case.get("name"), "a GoogleTest case skipped: " + gtest.group(1)


def main(designed, preset, junit):
    allowed = designed_skips(designed)
    status = 0
    try:
        found = list(skips(junit))
    except (OSError, ET.ParseError) as e:
        print(f"FAIL: the JUnit log {junit} cannot be read: {e}")
        return 1
    for name, reason in found:
        if (preset, name, reason) in allowed:
            print(f"skipped ({preset}): {name}: {reason}")
        else:
            print(f"FAIL: skipped ({preset}), not a designed skip: {name}: {reason}")
            status = 1
    return status


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        sys.exit(0 if sys.argv[1:2] in (["-h"], ["--help"]) else 2)
    sys.exit(main(*sys.argv[1:]))
