#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The browser page's figures in headless Chromium: the site's size, the
time from opening index.html to the page being ready for input (beside a
bare page of as many fields, with no WebAssembly, in a freshly started
browser and on a re-open, from disk and served), the time a
Calculate takes to update every field, the CPU time a Calculate costs up to
its frame painted (the Details section's share apart), the time from a
Calculate clicked with the mouse to the frame that shows it on screen,
a 10,000-digit paste into
Full Steps / Rev. takes to be handled and left by Tab, and the time fitting a
long number text into a field takes.

Usage: page_bench.py SITE_DIR [--opens N] [--runs N] [--starts N]
"""
import argparse
import json
import pathlib
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import Browser  # noqa: E402
from site_server import SiteServer  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# The page is ready for input once it has focused the clock field; it marks
# that moment. What is typed before the core is there is kept for it; the
# page marks when the core has taken the window over and answers. Measured
# from the start of the navigation.
MARK_MS = """
  const mark = performance.getEntriesByName(arguments[0])[0];
  return mark ? mark.startTime : null;"""
READY = "zorvex-ready"
CORE_READY = "zorvex-calculator-ready"
# The whole page ready: the core, and the Details section below the window.
PAGE_READY = "return document.documentElement.dataset.ready === 'true'"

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


# Calculates, each followed to the first task after the next frame: the
# click, then that frame's animation callbacks, style, layout and paint. The
# mode says what a run does: 'type' only the typing (the baseline), 'frozen'
# a Calculate with the Details section left as it was, 'details' a Calculate
# that the Details section follows. The typing is as in CALCULATE_MS.
FRAME_MS = """
  const [runs, mode, done] = arguments;
  const page = window.zorvexPage;
  const details = window.zorvexDetails;
  const button = document.getElementById('BtnCalculate');
  if (mode === 'frozen') details.update = () => {};
  const afterFrame = (then) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = then;
    channel.port2.postMessage(null);
  });
  let run = 0;
  const next = () => {
    if (run === runs) {
      delete details.update;
      done();
      return;
    }
    TYPE(run++);
    if (mode !== 'type') button.click();
    afterFrame(next);
  };
  afterFrame(next);"""

# The typing before run i: a velocity and an acceleration request,
# alternating so that every figure of the section changes.
TYPE = """((i) => window.zorvexPage.act(() => {
    window.zorvexPage.calc.type('EditMicrostepFreq', i % 2 ? '1000' : '2500');
    window.zorvexPage.calc.type('EditMicrostepHz_s', i % 2 ? '1000' : '300');
  }))"""
FRAME_MS = FRAME_MS.replace("TYPE", TYPE)

# The first task after the next frame (for execute_async_script).
NEXT_FRAME = """
  const done = arguments[arguments.length - 1];
  requestAnimationFrame(() => setTimeout(done));"""


# A 10,000-digit paste into Full Steps / Rev., then Tab, up to the moment the
# text the field leaves (its largest value, elided) is laid out. The paste
# goes through the browser's editing (an insertion that fires the input
# events); the Tab is the focus moving on to the next control.
PASTE_MS = """
  const field = document.getElementById('EditMotorFullSteps');
  const next = document.getElementById('BtnCalculate');
  const digits = '9'.repeat(arguments[1]);
  const times = [];
  for (let i = 0; i < arguments[0]; ++i) {
    field.focus();
    field.select();
    void document.body.offsetHeight;
    const start = performance.now();
    document.execCommand('insertText', false, digits);
    next.focus();
    void document.body.offsetHeight;
    times.push(performance.now() - start);
    if (field.value !== '2147483647') throw new Error('left as ' + field.value.slice(0, 20));
  }
  return times;"""

# Fitting one number text into the Revolutions per min. field, as drawing it
# does when it is not being edited: the time per text of each length, taken
# over batches (the page's clock ticks in tenths of a millisecond).
FIT_MS = """
  const page = window.zorvexPage;
  const field = page.fields.get('EditRPM');
  const [length, batches, batch] = arguments;
  const text = '1.' + '2'.repeat(Math.max(length - 6, 0)) + 'E-13';
  let fit = page.fit(field, text);  // the field's room and font, read once
  const times = [];
  for (let i = 0; i < batches; ++i) {
    const start = performance.now();
    for (let j = 0; j < batch; ++j) fit = page.fit(field, text);
    times.push((performance.now() - start) / batch);
  }
  return [times, fit.elided, text.length];"""


BARE_PAGE = pathlib.Path(__file__).resolve().with_name("bare.html")


def ready_ms(driver, url, marks):
    driver.get(url)
    WebDriverWait(driver, 20).until(
        lambda d: all(d.execute_script(MARK_MS, mark) is not None for mark in marks))
    return [driver.execute_script(MARK_MS, mark) for mark in marks]


def fresh_and_reopen(url, marks=(READY,)):
    """The times to the marks in a freshly started browser, then on a
    re-open."""
    browser = Browser()
    try:
        fresh = ready_ms(browser.driver, url, marks)
        browser.driver.get("about:blank")
        return fresh, ready_ms(browser.driver, url, marks)
    finally:
        browser.close()


def compare_with_bare(site, starts):
    """Both pages side by side, each in its own freshly started browser,
    turn about, from disk and served on 127.0.0.1."""
    with tempfile.TemporaryDirectory(prefix="zorvex-bench-") as folder:
        root = pathlib.Path(folder, "site")
        shutil.copytree(site, root)
        shutil.copy(BARE_PAGE, root / "bare.html")
        with SiteServer(root) as server:
            for way, base in [("from disk", root.as_uri() + "/"), ("served", server.url)]:
                times = {"page": [], "bare": []}
                for _ in range(starts):
                    times["bare"].append(fresh_and_reopen(base + "bare.html"))
                    times["page"].append(fresh_and_reopen(base + "index.html", (READY, CORE_READY)))
                for i, moment in enumerate(["fresh start", "re-open"]):
                    page = statistics.median(t[i][0] for t in times["page"])
                    core = statistics.median(t[i][1] for t in times["page"])
                    bare = statistics.median(t[i][0] for t in times["bare"])
                    print(f"{way}, {moment} to ready: page {page:.1f} ms, bare page {bare:.1f} ms, "
                          f"ratio {page / bare:.2f}; the core answering at {core:.1f} ms, "
                          f"{core / bare:.2f} times the bare page (medians over {starts})")


def site_bytes(site):
    return sum(f.stat().st_size for f in pathlib.Path(site).rglob("*") if f.is_file())


def summary(values):
    return (f"median {statistics.median(values):.1f} ms, "
            f"max {max(values):.1f} ms over {len(values)}")


# The browser's own counters of the page's process: the CPU time of its
# main thread, and of the whole process (its raster threads too), which the
# system counts in ticks of 10 ms.
COUNTERS = ["ThreadTime", "ProcessTime"]


def counters(driver):
    metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    values = {m["name"]: m["value"] for m in metrics}
    return [values[name] for name in COUNTERS]


def show_every_part(driver):
    """A travel per revolution for the linear axis, so that every part of
    the Details section shows figures."""
    driver.execute_script("""
      document.getElementById('DetailsLead').value = '5';
      window.zorvexDetails.update();""")


def calculate_cpu(driver, rounds, runs):
    """Rounds of FRAME_MS in each mode, turn about so that the machine's load
    falls on all alike: per mode, the CPU times per run in ms (medians over
    the rounds)."""
    driver.execute_cdp_cmd("Performance.enable", {})
    modes = ["type", "frozen", "details"]
    per_run = {mode: [] for mode in modes}
    for _ in range(rounds):
        for mode in modes:
            driver.execute_script("window.zorvexDetails.update()")
            before = counters(driver)
            driver.execute_async_script(FRAME_MS, runs, mode)
            after = counters(driver)
            per_run[mode].append([(a - b) * 1000 / runs for a, b in zip(after, before)])
    driver.execute_cdp_cmd("Performance.disable", {})
    return {mode: [statistics.median(r[i] for r in per_run[mode]) for i in range(len(COUNTERS))]
            for mode in modes}


# The browser's own record of each input event, from the moment the input
# came to the moment the frame that shows its effects was presented.
LATENCY_TRACE = "input,benchmark,latencyInfo"


def click_latencies(browser, rounds, runs):
    """Calculates clicked with the mouse, as input events the browser takes as
    a person's, in rounds turn about with the Details section following them
    and left as it was: per mode, the times in ms from releasing the mouse
    (which runs the Calculate) to the frame that shows it presented."""
    driver = browser.driver
    x, y = driver.execute_script("""
      const box = document.getElementById('BtnCalculate').getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];""")
    order = []
    for _ in range(rounds):
        for mode in ["frozen", "details"]:
            driver.execute_script("window.zorvexDetails.update()")
            if mode == "frozen":
                driver.execute_script("window.zorvexDetails.update = () => {}")
            for i in range(runs):
                driver.execute_script(f"{TYPE}(arguments[0])", i)
                driver.execute_async_script(NEXT_FRAME)
                for kind in ["mousePressed", "mouseReleased"]:
                    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                        "type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
                order.append(mode)
                for _ in range(3):  # until its frame has surely been presented
                    driver.execute_async_script(NEXT_FRAME)
            driver.execute_script("delete window.zorvexDetails.update")
    begun = {}
    released = []
    for entry in driver.get_log("performance"):
        event = json.loads(entry["message"])["message"]["params"]
        if event.get("name") != "EventLatency":
            continue
        key = (event["pid"], json.dumps(event.get("id2", event.get("id"))))
        if event["ph"] == "b":
            begun[key] = event
        elif event["ph"] == "e" and key in begun:
            start = begun.pop(key)
            if start["args"]["event_latency"]["event_type"] == "MOUSE_RELEASED":
                released.append((start["ts"], (event["ts"] - start["ts"]) / 1000))
    if len(released) != len(order):
        sys.exit(f"the browser recorded {len(released)} releases of {len(order)}")
    times = {"frozen": [], "details": []}
    for mode, (_, latency) in zip(order, sorted(released)):
        times[mode].append(latency)
    return times


def open_tall(site, trace=None):
    """The page in a window tall enough to show the calculator and the whole
    Details section, so that all that a Calculate changes is painted on
    screen; every part of the section showing figures."""
    browser = Browser(height=2800, trace=trace)
    try:
        browser.open(site)
        driver = browser.driver
        WebDriverWait(driver, 20).until(lambda d: d.execute_script(PAGE_READY))
        show_every_part(driver)
        # As tall as after the runs' Calculates, with their requests.
        driver.execute_script(f"{TYPE}(0); document.getElementById('BtnCalculate').click()")
        if not driver.execute_script(
                "return document.getElementById('Details').getBoundingClientRect().bottom"
                " <= innerHeight"):
            sys.exit("the Details section does not fit the window")
    except BaseException:
        browser.close()
        raise
    return browser


def frame_figures(site, rounds, runs):
    """The CPU time in one browser, the latencies in another that traces."""
    browser = open_tall(site)
    try:
        cpu = calculate_cpu(browser.driver, rounds, runs)
    finally:
        browser.close()
    browser = open_tall(site, LATENCY_TRACE)
    try:
        latencies = click_latencies(browser, rounds, runs // 4)
    finally:
        browser.close()
    calculate = [c - t for c, t in zip(cpu["details"], cpu["type"])]
    section = [c - f for c, f in zip(cpu["details"], cpu["frozen"])]
    print(f"Calculate to its frame painted, CPU: main thread {calculate[0]:.2f} ms, the page's "
          f"process {calculate[1]:.1f} ms; of which the Details section: main thread "
          f"{section[0]:.2f} ms, the page's process {section[1]:.1f} ms (medians over {rounds} "
          f"rounds of {runs})")
    frame = 1000 / 60
    for mode, what in [("details", "the Details section following it"),
                       ("frozen", "the Details section left as it was")]:
        values = latencies[mode]
        within = sum(1 for v in values if v <= frame)
        print(f"Calculate clicked to its frame presented, {what}: {summary(values)}; "
              f"within {frame:.1f} ms in {within} of {len(values)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--opens", type=int, default=20)
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--pastes", type=int, default=20)
    parser.add_argument("--starts", type=int, default=5)
    parser.add_argument("--frame-rounds", type=int, default=5)
    parser.add_argument("--frame-runs", type=int, default=40)
    parser.add_argument("--frames-only", action="store_true",
                        help="only the figures of a Calculate to the next frame")
    parser.add_argument("--ready-only", action="store_true",
                        help="only the times to ready beside the bare page")
    args = parser.parse_args()
    if args.ready_only:
        compare_with_bare(args.site, args.starts)
        return
    if args.frames_only:
        frame_figures(args.site, args.frame_rounds, args.frame_runs)
        return

    size = site_bytes(args.site)
    print(f"site size: {size} bytes ({size / 1024:.0f} KiB)")
    for f in sorted(pathlib.Path(args.site).iterdir()):
        print(f"  {f.name}: {f.stat().st_size} bytes")
    # What one view of the page loads: from disk the module's script copy,
    # served the module itself, the manifest and the service worker.
    common = ["index.html", "zorvexcalc.js", "zorvexcalc.svg"]
    for way, files in [("from disk", common + ["zorvexcalc-wasm.js"]),
                       ("served", common + ["zorvexcalc.wasm", "zorvexcalc.webmanifest",
                                            "service-worker.js"])]:
        view = sum(pathlib.Path(args.site, f).stat().st_size for f in files)
        print(f"page opened {way}: {view} bytes ({view / 1024:.0f} KiB)")
    compare_with_bare(args.site, args.starts)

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
            WebDriverWait(driver, 10).until(lambda d: d.execute_script(PAGE_READY))
            ready.append([driver.execute_script(MARK_MS, mark) for mark in (READY, CORE_READY)])
        print(f"first open to ready: {ready[0][0]:.1f} ms, "
              f"the core answering at {ready[0][1]:.1f} ms")
        print(f"open to ready: {summary([r[0] for r in ready])}")
        print(f"open to the core answering: {summary([r[1] for r in ready])}")
        times = driver.execute_script(CALCULATE_MS, args.runs)
        print(f"first Calculate to every field updated: {times[0]:.1f} ms")
        warm = times[len(times) // 10:]  # after the script engine has warmed up
        print(f"Calculate to every field updated: {summary(warm)}")
        pastes = driver.execute_script(PASTE_MS, args.pastes, 10000)
        print(f"10,000-digit paste into Full Steps / Rev. left by Tab: {summary(pastes)}")
        for length, batches, batch in [(40, 20, 500), (10000, 20, 1), (100000, 10, 1)]:
            times, elided, chars = driver.execute_script(FIT_MS, length, batches, batch)
            median = statistics.median(times)
            figure = f"{median * 1000:.1f} \u00b5s" if median < 1 else f"{median:.1f} ms"
            print(f"fitting a {chars}-character number text: median {figure}, "
                  f"max {max(times):.2f} ms over {batches} (drawn {elided})")
    finally:
        browser.close()
    frame_figures(args.site, args.frame_rounds, args.frame_runs)


if __name__ == "__main__":
    main()
