#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Lighthouse on the built site served from 127.0.0.1, in its default mobile
profile, with Debian's Chromium: accessibility, best practices and SEO must
score at least 98. Performance is measured and printed beside its goal of 98,
which the page reaches in most runs but not in every run on a loaded
machine: it fails the audit only with --enforce-performance, so that a gap
stays in view without a machine's load failing the other three.

Performance is taken three times and the median counts, as one run's
timing varies with the machine's load. The browser keeps its profile in
memory where the machine has a RAM disk (/dev/shm), so that the disk's
load, which is not the page's, does not time the page.

Usage: lighthouse_audit.py SITE_DIR LIGHTHOUSE [--enforce-performance]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

from browser import CHROMIUM
from site_server import SiteServer

CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
LEAST = 98
PERFORMANCE_RUNS = 3


def browser_environment():
    """Lighthouse's environment: Debian's Chromium, its profile in memory
    where the machine has a RAM disk."""
    environment = dict(os.environ, CHROME_PATH=CHROMIUM)
    if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK):
        environment["TMPDIR"] = "/dev/shm"
    return environment


def run(lighthouse, url, categories):
    """One Lighthouse run: each category's score (0 to 100) and the audits
    that cost points."""
    with tempfile.TemporaryDirectory(prefix="zorvex-lighthouse-") as folder:
        report = os.path.join(folder, "report.json")
        subprocess.run(
            [lighthouse, url, "--quiet", "--output=json", f"--output-path={report}",
             "--only-categories=" + ",".join(categories),
             "--chrome-flags=--headless=new --no-sandbox --disable-gpu --disable-dev-shm-usage"],
            check=True, env=browser_environment())
        with open(report) as file:
            result = json.load(file)
    scores, losses = {}, []
    for name, category in result["categories"].items():
        scores[name] = round(category["score"] * 100)
        for ref in category["auditRefs"]:
            audit = result["audits"][ref["id"]]
            if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
                losses.append(f"{name}: {ref['id']} {audit['score']:.2f} "
                              f"{audit.get('displayValue', '')}".rstrip())
    return scores, losses


def main():
    site, lighthouse = sys.argv[1:3]
    enforced = CATEGORIES if "--enforce-performance" in sys.argv[3:] else CATEGORIES[1:]
    with SiteServer(site) as server:
        scores, losses = run(lighthouse, server.url, CATEGORIES)
        performance = [scores["performance"]]
        while len(performance) < PERFORMANCE_RUNS:
            more, more_losses = run(lighthouse, server.url, ["performance"])
            performance.append(more["performance"])
            losses += more_losses
        print(f"performance runs: {performance}")
        scores["performance"] = statistics.median(performance)
    for name in CATEGORIES:
        gap = "" if name in enforced or scores[name] >= LEAST else f" (goal {LEAST}: not met)"
        print(f"{name}: {scores[name]}{gap}")
    failed = [name for name in enforced if scores[name] < LEAST]
    if failed:
        print("below " + str(LEAST) + ": " + ", ".join(failed))
        print("\n".join("  " + loss for loss in losses))
        sys.exit(1)


if __name__ == "__main__":
    main()
