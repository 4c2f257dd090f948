#!/usr/bin/env python3
"""The mutation check: plants the small faults of mutants.toml in a copy of
the tree one at a time, rebuilds the copy and runs the suite against each, and
reports which were caught and which survived.

The copy is built once in full (the release preset); each mutant then
rebuilds only its own file and the programs that link it. A mutant's tests
stop at its first failure. docs/testing.md says how to read the report.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time
import tomllib
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
TABLE = Path(__file__).resolve().with_name("mutants.toml")
BUILD = Path("build") / "release"
LOGS = "mutation-logs"
# Installed into the tree, not kept in git, and needed by the suite: the copy
# links to the tree's (scripts/install-deps.sh installs them).
INSTALLED = ["tests/web/node_modules"]


def log(message):
    print(message, flush=True)


def read_table(path):
    with open(path, "rb") as f:
        mutants = tomllib.load(f).get("mutant", [])
    for m in mutants:
        for field in ("name", "file", "line", "change"):
            if not isinstance(m.get(field), str):
                sys.exit(f"{path}: mutant {m.get('name', '?')!r} has no text field {field!r}")
    return mutants


def planted(text, mutant):
    """The file's text with the mutant planted, or a reason it cannot be."""
    lines = text.split("\n")
    at = [i for i, line in enumerate(lines) if line.strip() == mutant["line"].strip()]
    nth = mutant.get("nth")
    if nth is None and len(at) != 1:
        return None, f"the line is in {mutant['file']} {len(at)} times, not once"
    if nth is not None and len(at) < nth:
        return None, f"the line is in {mutant['file']} {len(at)} times, not {nth} or more"
    index = at[(nth or 1) - 1]
    line = lines[index]
    indent = line[: len(line) - len(line.lstrip())]
    change = mutant["change"].strip()
    if change:
        lines[index] = indent + change
    else:
        del lines[index]
    return "\n".join(lines), None


def copy_tree(work):
    """The tracked and new files of the tree, as they are now, into `work`;
    files the tree no longer has go (the build and the logs stay)."""
    listed = subprocess.run(
        ["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        cwd=SOURCE, check=True, capture_output=True).stdout.decode().split("\0")
    names = {name for name in listed if name and (SOURCE / name).is_file()}
    for name in names:
        source, target = SOURCE / name, work / name
        if target.exists() and target.read_bytes() == source.read_bytes():
            continue  # unchanged: keep its time, and what it built
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(source, target)  # a new time, so the build sees the change
    for name in INSTALLED:
        if (SOURCE / name).is_dir() and not (work / name).exists():
            (work / name).parent.mkdir(parents=True, exist_ok=True)
            (work / name).symlink_to(SOURCE / name)
    for folder, subfolders, files in os.walk(work):
        if Path(folder) == work:
            subfolders[:] = [f for f in subfolders if f not in ("build", LOGS)]
        subfolders[:] = [f for f in subfolders
                         if (Path(folder) / f).relative_to(work).as_posix() not in INSTALLED]
        for file in files:
            target = Path(folder) / file
            if target.relative_to(work).as_posix() not in names:
                target.unlink()


def build(work, jobs, logfile):
    with open(logfile, "w") as out:
        return subprocess.run(["cmake", "--build", str(BUILD), "-j", str(jobs)], cwd=work,
                              stdout=out, stderr=subprocess.STDOUT).returncode == 0


def run_tests(work, jobs, pattern, exclude, logfile):
    """The first failed test's name, or None when every test passed."""
    failed_list = work / BUILD / "Testing" / "Temporary" / "LastTestsFailed.log"
    failed_list.unlink(missing_ok=True)
    command = ["ctest", "--test-dir", str(BUILD), "-j", str(jobs), "--stop-on-failure",
               "--timeout", "600", "--no-tests=ignore"]
    if pattern:
        command += ["-R", pattern]
    if exclude:
        command += ["-E", exclude]
    with open(logfile, "a") as out:
        code = subprocess.run(command, cwd=work, stdout=out, stderr=subprocess.STDOUT,
                              env=dict(os.environ, TZ="UTC")).returncode
    if code == 0:
        return None
    if failed_list.exists():
        names = [line.split(":", 1)[-1] for line in failed_list.read_text().split()]
        if names:
            return " ".join(names)
    return "ctest failed (see the log)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--work", default=str(SOURCE / "build" / "mutation"),
                        help="the copy of the tree and its build, kept between runs "
                             "(build/mutation)")
    parser.add_argument("--only", action="append", default=[],
                        help="run only the mutants whose name holds this text (repeatable)")
    parser.add_argument("--jobs", type=int, default=8, help="build and test jobs (8)")
    parser.add_argument("--table", default=str(TABLE), help="the table of mutants")
    parser.add_argument("--no-baseline", action="store_true",
                        help="skip the run of the suite on the unchanged copy")
    parser.add_argument("--check", action="store_true",
                        help="only check that every mutant's line is in the tree, and stop")
    args = parser.parse_args()

    mutants = read_table(args.table)
    if args.only:
        mutants = [m for m in mutants if any(o in m["name"] for o in args.only)]
    if args.check:
        missing = 0
        for mutant in mutants:
            path = SOURCE / mutant["file"]
            _, why = planted(path.read_text(), mutant) if path.exists() else (None, "no such file")
            if why:
                missing += 1
                log(f"not planted: {mutant['name']}: {why}")
        log(f"{len(mutants) - missing} of {len(mutants)} mutants can be planted")
        return 1 if missing else 0
    work = Path(args.work)
    logs = work / LOGS
    work.mkdir(parents=True, exist_ok=True)
    logs.mkdir(exist_ok=True)

    log(f"copying the tree into {work}")
    copy_tree(work)
    if not (work / BUILD / "build.ninja").exists():
        subprocess.run(["cmake", "--preset", "release"], cwd=work, check=True,
                       stdout=subprocess.DEVNULL)
    log("building the copy")
    if not build(work, args.jobs, logs / "baseline.log"):
        sys.exit(f"the unchanged copy does not build: {logs / 'baseline.log'}")
    if not args.no_baseline:
        log("running the suite on the unchanged copy")
        failed = run_tests(work, args.jobs, None, None, logs / "baseline.log")
        if failed:
            sys.exit(f"the suite fails without a mutant ({failed}): {logs / 'baseline.log'}")

    results = {"caught": [], "survived": [], "equivalent": [], "not planted": []}
    for n, mutant in enumerate(mutants, 1):
        name = mutant["name"]
        path = work / mutant["file"]
        logfile = logs / (re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-") + ".log")
        original = path.read_text() if path.exists() else None
        text, why = planted(original, mutant) if original is not None else (None, "no such file")
        if why:
            log(f"[{n}/{len(mutants)}] NOT PLANTED  {name}: {why}")
            results["not planted"].append(name)
            continue
        started = time.monotonic()
        path.write_text(text)
        try:
            if not build(work, args.jobs, logfile):
                # A compiler error is the table's fault; a build step that
                # plays the game (the how-to pictures) failing is a catch.
                compiled = ": error:" not in logfile.read_text(errors="replace")
                verdict, by = ("caught", "the build") if compiled else ("not planted", None)
            else:
                first = mutant.get("tests", "")
                by = run_tests(work, args.jobs, first, None, logfile) if first else None
                if not by:
                    by = run_tests(work, args.jobs, None, first or None, logfile)
                verdict = "caught" if by else "survived"
        finally:
            path.write_text(original)
        seconds = time.monotonic() - started
        if verdict == "survived" and mutant.get("equivalent"):
            verdict, by = "equivalent", mutant["equivalent"]
        line = {"caught": f"caught      {name}  (by {by})",
                "equivalent": f"equivalent  {name}  ({by})",
                "survived": f"SURVIVED    {name}",
                "not planted": f"NOT PLANTED {name}: it does not compile ({logfile})"}[verdict]
        log(f"[{n}/{len(mutants)}] {line}  {seconds:.0f} s")
        results[verdict].append(name)

    log("rebuilding the copy as it was")
    build(work, args.jobs, logs / "restore.log")
    log("")
    log(", ".join(f"{len(v)} {k}" for k, v in results.items()))
    for name in results["survived"]:
        log(f"survived: {name}")
    for name in results["not planted"]:
        log(f"not planted: {name}")
    return 1 if results["survived"] or results["not planted"] else 0


if __name__ == "__main__":
    sys.exit(main())
