#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Many calculations through zorvexcalc-cli: one --batch process, a --sweep,
and one process per calculation, side by side.

Each calculation requests a velocity and an acceleration. The figures are the
processes' own CPU time (user and system, so that other work on a shared
machine does not count), the time on the clock, and the peak resident memory,
for 10,000 and 100,000 lines: a batch streams, so its memory must not grow.
One process per line is measured on 1,000 lines and scaled.

Usage: bench/cli/batch_bench.py [build-folder]
Goal: 100,000 lines, and 100,000 sweep rows, in under 3 s of one core each.
"""

import os
import random
import shlex
import subprocess
import sys
import tempfile


def measure(command, stdin_path=None):
    """Runs `command` under GNU time, which starts it from a small process of
    its own (a child of Python would count Python's memory as its own);
    returns its CPU seconds, clock seconds, peak memory in MiB and status."""
    with tempfile.NamedTemporaryFile("r") as figures, \
            open(stdin_path or os.devnull, "rb") as stdin:
        done = subprocess.run(
            ["/usr/bin/time", "-o", figures.name, "-f", "%U %S %e %M"]
            + command, stdin=stdin, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, check=False)
        user, system, clock, rss_kib = figures.read().split()[-4:]
    return (float(user) + float(system), float(clock), int(rss_kib) / 1024,
            done.returncode)


def calculations(count):
    numbers = random.Random(20261215)
    return [(numbers.randint(1, 3000), numbers.randint(1, 5000))
            for _ in range(count)]


def batch_file(folder, count):
    path = os.path.join(folder, f"lines{count}.jsonl")
    with open(path, "w") as lines:
        for rpm, rpm_s in calculations(count):
            lines.write(f'["--rpm={rpm}","--rpm-s={rpm_s}"]\n')
    return path


def report(name, count, figures):
    cpu, clock, rss, status = figures
    print(f"{name:<34} {count:>7} {cpu:8.2f} s {clock:8.2f} s "
          f"{1e6 * cpu / count:8.1f} us {rss:8.1f} MiB  exit {status}")


def one_process_per_line(cli, folder, count):
    """All the processes started from one shell script, measured as one:
    GNU time counts in hundredths of a second, less than one run takes, but
    a process's figures include the children it waited for. The memory is
    the largest of one process."""
    path = os.path.join(folder, f"processes{count}.sh")
    with open(path, "w") as script:
        for rpm, rpm_s in calculations(count):
            script.write(f"{shlex.quote(cli)} --format=json --rpm={rpm} "
                         f"--rpm-s={rpm_s} >/dev/null\n")
    return measure(["/bin/sh", path])


def main():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))))
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(repo, "build")
    cli = os.path.join(build, "cli", "zorvexcalc-cli")
    if not os.access(cli, os.X_OK):
        sys.exit(f"no {cli}: build zorvexcalc-cli first")
    print(f"{'':<34} {'lines':>7} {'CPU':>10} {'clock':>10} "
          f"{'CPU/line':>11} {'memory':>12}")
    with tempfile.TemporaryDirectory() as folder:
        for count in (10_000, 100_000):
            report("--batch", count,
                   measure([cli, "--batch"], batch_file(folder, count)))
        for count, step in ((10_000, "0.3"), (100_000, "0.03")):
            for form in ("csv", "json"):
                report(f"--sweep (--format={form})", count,
                       measure([cli, f"--sweep=rpm:{step}:3000:{step}",
                                "--rpm-s=600", f"--format={form}"]))
        processes = 1_000
        figures = one_process_per_line(cli, folder, processes)
        report("one process per line", processes, figures)
        scale = 100_000 / processes
        report("  scaled to 100,000 lines", 100_000,
               (figures[0] * scale, figures[1] * scale, figures[2], 0))


if __name__ == "__main__":
    main()
