#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The browser page's figures in headless Chromium: the site's size, the
time from opening index.html to the page being ready for input, and the
time a Calculate takes to update every field.

Usage: page_bench.py SITE_DIR [--opens N] [--runs N]
"""
import argparse
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import Browser  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# The page is ready for input once it has focused the clock field; it marks
# that moment. Measured from the start of the navigation.
READY_MS = """
  const mark = performance.getEntriesByName('zorvex-ready')[0];
  return mark ? mark.startTime : null;"""

# One Calculate as the mouse gives it, up to the moment every field's new text
# is laid out: the queue gets a velocity and an acceleration request each time
# (two searches), alternating so that every field changes.
CALCULATE_MS = """
  const page = window.zorvexPage;
  const button = document.getElementById('BtnCalculate');
  const times = [];
  for (let i = 0; i < arguments[0]; ++i) {
    page.act(() => {
      page.calc.type('EditMicrostepFreq', i % 2 ? '1000' : '2500');
      page.calc.type('EditMicrostepHz_s', i % 2 ? '1000' : '300');
    });
    void document.body.offsetHeight;  // the typing's own layout is not counted
    const start = performance.now();
    button.click();
    void document.body.offsetHeight;
    times.push(performance.now() - start);
  }
  return times;"""


def site_bytes(site):
    return sum(f.stat().st_size for f in pathlib.Path(site).rglob("*") if f.is_file())


def summary(values):
    return (f"median {statistics.median(values):.1f} ms, "
            f"max {max(values):.1f} ms over {len(values)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--opens", type=int, default=20)
    parser.add_argument("--runs", type=int, default=200)
    args = parser.parse_args()

    size = site_bytes(args.site)
    print(f"site size: {size} bytes ({size / 1024:.0f} KiB)")
    for f in sorted(pathlib.Path(args.site).iterdir()):
        print(f"  {f.name}: {f.stat().st_size} bytes")

    browser = Browser()
    try:
        driver = browser.driver
        # A bare page first, so that the first open is not the browser's own
        # start-up.
        bare = pathlib.Path(browser.profile, "bare.html")
        bare.write_text("<!DOCTYPE html><title>bare</title><p>bare</p>")
        driver.get(bare.as_uri())
        ready = []
        for _ in range(args.opens):
            browser.open(args.site)
            WebDriverWait(driver, 10).until(lambda d: d.execute_script(READY_MS) is not None)
            ready.append(driver.execute_script(READY_MS))
        print(f"first open to ready: {ready[0]:.1f} ms")
        print(f"open to ready: {summary(ready)}")
        times = driver.execute_script(CALCULATE_MS, args.runs)
        print(f"first Calculate to every field updated: {times[0]:.1f} ms")
        warm = times[len(times) // 10:]  # after the script engine has warmed up
        print(f"Calculate to every field updated: {summary(warm)}")
    finally:
        browser.close()


if __name__ == "__main__":
    main()
