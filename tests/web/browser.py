# SPDX-License-Identifier: MIT
"""Headless Chromium from Debian for the page's tests and benchmark.

Nothing here downloads a browser: Debian's chromium and chromium-driver are
used as installed.
"""
import os
import pathlib
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = os.environ.get("ZORVEX_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("ZORVEX_CHROMEDRIVER", "/usr/bin/chromedriver")


class Browser:
    """One headless Chromium with a fresh profile: its interface in
    `language`, the person's languages (navigator.languages) `languages`, a
    comma-separated list, the interface language where not given. With
    `trace`, a comma-separated list of trace categories, the driver records
    their events in its performance log (read with get_log("performance"))."""

    def __init__(self, language="en-US", width=800, height=700, languages=None, trace=None):
        self.profile = tempfile.mkdtemp(prefix="zorvex-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in (
            "--headless=new",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--no-first-run",
            "--disable-dev-shm-usage",
            f"--window-size={width},{height}",
            f"--user-data-dir={self.profile}",
            f"--lang={language}",
        ):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": languages or language})
        if trace:
            options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
            options.add_experimental_option("perfLoggingPrefs", {
                "enableNetwork": False, "enablePage": False, "traceCategories": trace})
        # The script engine's default locale follows the interface, as
        # Intl.NumberFormat() without a locale does in a desktop Chromium.
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": language})

    def open(self, site_dir, fragment=""):
        """Opens the site's page from disk; with a fragment, as a new page
        (not as a move within the page already open)."""
        index = pathlib.Path(site_dir, "index.html").resolve()
        if fragment:
            self.driver.get("about:blank")
        self.driver.get(index.as_uri() + fragment)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
