#!/usr/bin/env python3
"""Runs qmllint over the app's QML and fails on every warning that the suppression file does not
name. Each suppression line names, separated by " | ", the files (a glob relative to the QML
folder), the message (a regular expression) and the reason it is accepted. A suppression that no
longer matches any warning fails too, so the file only lists what is still there.

usage: check_qml.py QMLLINT SUPPRESSIONS QML_ROOT IMPORT_DIR... -- QML_FILE...
"""
import fnmatch
import json
import os
import re
import subprocess
import sys
import tempfile


def read_suppressions(path):
    rules = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = [part.strip() for part in line.split(" | ")]
            if len(parts) != 3 or not all(parts):
                sys.exit(f"{path}:{number}: expected 'files | message | reason'")
            rules.append({"where": f"{os.path.basename(path)}:{number}", "files": parts[0],
                          "message": re.compile(parts[1]), "reason": parts[2], "used": 0})
    return rules


def main(argv):
    split = argv.index("--")
    qmllint, suppressions, root, *imports = argv[1:split]
    files = argv[split + 1:]
    rules = read_suppressions(suppressions)

    with tempfile.TemporaryDirectory() as scratch:
        report = os.path.join(scratch, "qmllint.json")
        command = [qmllint, "--bare"]
        for directory in imports:
            command += ["-I", directory]
        command += ["--json", report] + files
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.exists(report):
            sys.exit("qmllint wrote no report: " + " ".join(command))
        with open(report, encoding="utf-8") as stream:
            result = json.load(stream)

    failures = []
    for entry in result["files"]:
        name = os.path.relpath(entry["filename"], root)
        if not entry.get("success", True) and not entry["warnings"]:
            failures.append(f"{name}: qmllint could not read the file")
        for warning in entry["warnings"]:
            if warning["type"] not in ("warning", "critical"):
                continue
            text = f"{name}:{warning.get('line', 0)}:{warning.get('column', 0)}: {warning['message']}"
            rule = next((rule for rule in rules if fnmatch.fnmatch(name, rule["files"])
                         and rule["message"].search(warning["message"])), None)
            if rule:
                rule["used"] += 1
            else:
                failures.append(text)

    for rule in rules:
        if not rule["used"]:
            failures.append(f"{rule['where']}: suppression matches no warning any more "
                            f"({rule['files']} | {rule['message'].pattern})")
    accepted = sum(rule["used"] for rule in rules)
    print(f"qmllint: {len(result['files'])} files, {accepted} accepted warnings "
          f"({len(rules)} suppressions), {len(failures)} failures")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
