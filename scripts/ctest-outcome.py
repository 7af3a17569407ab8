#!/usr/bin/env python3
"""Reads the JUnit file of one CTest run and tells what failed.

    ctest-outcome.py JUNIT glitches   prints the failed tests that ended in under a second with
                                      no output (a Wine start-up glitch), one name per line
    ctest-outcome.py JUNIT failures   prints each failed test and the test cases that failed
                                      in it, one line each
    ctest-outcome.py JUNIT others     prints the failures that are not glitches, as failures
                                      does
"""
import sys
import xml.etree.ElementTree as ElementTree

GLITCH_SECONDS = 1.0


def failed_tests(junit_path):
    try:
        root = ElementTree.parse(junit_path).getroot()
    except (OSError, ElementTree.ParseError):
        return None
    tests = []
    for case in root.iter("testcase"):
        if case.get("status") in ("fail", "failed") or case.find("failure") is not None:
            output = case.findtext("system-out") or ""
            tests.append((case.get("name"), float(case.get("time") or 0), output))
    return tests


def failed_cases(output):
    cases = []
    for line in output.splitlines():
        # GoogleTest's own summary line of each failed case.
        if line.startswith("[  FAILED  ] ") and "(" in line:
            name = line[len("[  FAILED  ] "):].split(" (")[0].split(",")[0]
            if name not in cases:
                cases.append(name)
    return cases


def is_glitch(seconds, output):
    return seconds < GLITCH_SECONDS and not output.strip()


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("glitches", "failures", "others"):
        print(__doc__, file=sys.stderr)
        return 2
    mode = sys.argv[2]
    tests = failed_tests(sys.argv[1])
    if tests is None:
        if mode != "glitches":
            print("(no test results: the run did not finish)")
        return 0
    for name, seconds, output in tests:
        if mode == "glitches":
            if is_glitch(seconds, output):
                print(name)
        elif mode == "failures" or not is_glitch(seconds, output):
            cases = failed_cases(output)
            detail = ", ".join(cases) if cases else "no failed test case reported (%.1f s)" % seconds
            print("%s: %s" % (name, detail))
    return 0


if __name__ == "__main__":
    sys.exit(main())
