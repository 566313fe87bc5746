#!/usr/bin/env python3
"""Adds up the test cases of one or more CTest runs and prints one line: "N passed, M failed"
(with ", K skipped" when any were skipped). Exits 1 when anything failed.

Usage: test-summary.py RESULTS_DIR...

Each RESULTS_DIR holds ctest.xml, CTest's JUnit report, and NAME.xml, the GoogleTest XML of each
CTest test NAME that is a GoogleTest program. Such a test counts its cases; any other CTest
test (a script) counts as one case. A GoogleTest program that failed without writing its
results, or whose cases all passed although the program failed, counts one failed case more,
so a crash never reads as a pass.
"""
import os
import sys
import xml.etree.ElementTree as ElementTree


def google_test_counts(path):
    """(passed, failed, skipped) of a GoogleTest XML report."""
    passed = failed = skipped = 0
    for case in ElementTree.parse(path).iter("testcase"):
        if case.find("failure") is not None or case.find("error") is not None:
            failed += 1
        elif case.get("status") == "notrun" or case.get("result") in ("skipped", "suppressed"):
            skipped += 1
        else:
            passed += 1
    return passed, failed, skipped


def ctest_outcomes(path):
    """(name, passed) of every test in CTest's JUnit report."""
    for case in ElementTree.parse(path).iter("testcase"):
        failed = case.get("status") not in ("run", "pass", "passed") or \
            case.find("failure") is not None or case.find("error") is not None
        yield case.get("name"), not failed


def main(results_dirs):
    passed = failed = skipped = 0
    notes = []
    for folder in results_dirs:
        report = os.path.join(folder, "ctest.xml")
        if not os.path.exists(report):
            notes.append(f"{report}: missing; the tests did not run")
            failed += 1
            continue
        for name, ran_clean in ctest_outcomes(report):
            cases = os.path.join(folder, name + ".xml")
            if not os.path.exists(cases):
                if ran_clean:
                    passed += 1
                else:
                    failed += 1
                continue
            p, f, s = google_test_counts(cases)
            if not ran_clean and f == 0:
                notes.append(f"{name}: the program failed although its cases passed")
                f = 1
            passed, failed, skipped = passed + p, failed + f, skipped + s
    for note in notes:
        print(note)
    line = f"{passed} passed, {failed} failed"
    if skipped:
        line += f", {skipped} skipped"
    print(line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
