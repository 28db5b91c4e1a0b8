# SPDX-License-Identifier: MIT
"""The page served over HTTP keeps itself for use without a network."""
import json
import pathlib
import shutil
import tempfile
import unittest

from selenium.webdriver.support.ui import WebDriverWait

from page_test import OVERVIEW_RESULT, SITE, PageTest
from site_server import SiteServer

# Resolves once a service worker controls the page.
CONTROLLED = """
    const done = arguments[arguments.length - 1];
    if (navigator.serviceWorker.controller) done(true);
    navigator.serviceWorker.addEventListener('controllerchange', () => done(true));"""


class OfflineTest(PageTest):
    def setUp(self):
        self.server = SiteServer(SITE)
        self.addCleanup(self.server.stop)

    def wait_ready(self):
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready"))

    def test_served_once_it_opens_and_calculates_offline(self):
        self.driver.get(self.server.url)
        self.wait_ready()
        self.driver.set_script_timeout(20)
        self.assertTrue(self.driver.execute_async_script(CONTROLLED))
        manifest = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            fetch(document.querySelector('link[rel=manifest]').href)
                .then((r) => r.text()).then(done, (e) => done(String(e)));""")
        icons = json.loads(manifest)["icons"]
        self.assertEqual([(i["src"], i["sizes"]) for i in icons], [("zorvexcalc.svg", "any")])

        # No network at all: the browser offline, and the server gone.
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.server.stop()
        self.addCleanup(self.driver.execute_cdp_cmd, "Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.driver.get(self.server.url + "#uhz=1000")
        self.driver.refresh()
        self.wait_ready()
        self.assertTexts(OVERVIEW_RESULT)
        self.type_into("EditRPM", "600")
        self.click_calculate()
        self.assertTexts({"EditZvxPulseDiv": "2", "EditZvxVelocity": "1049"})

    def test_a_core_that_does_not_load_is_said_in_the_windows_place(self):
        for missing in [["zorvexcalc.wasm", "zorvexcalc-wasm.js"], ["zorvexcalc.js"]]:
            self.assertCoreFailureSaid(missing)

    def test_a_page_that_cannot_take_its_window_over_says_so(self):
        # A window's markup that lacks a field the core names.
        self.assertCoreFailureSaid([], lambda page: page.replace('id="EditRPS"', 'id="Elsewhere"'))

    def assertCoreFailureSaid(self, missing, edit=None):
        with tempfile.TemporaryDirectory(prefix="zorvex-site-") as folder:
            site = pathlib.Path(folder, "site")
            shutil.copytree(SITE, site)
            for name in missing:
                (site / name).unlink()
            if edit:
                index = site / "index.html"
                index.write_text(edit(index.read_text()))
            with SiteServer(site) as server:
                for url in [server.url, (site / "index.html").as_uri()]:
                    with self.subTest(url=url[:8], missing=missing[:1]):
                        self.driver.get(url)
                        alert = WebDriverWait(self.driver, 10).until(
                            lambda d: d.execute_script(
                                "return document.querySelector('#FormZorvexCalc [role=alert]')"))
                        self.assertRegex(alert.text, "^The calculator cannot start: its core did "
                                                     "not load \\(.*\\)\\. Reload the page")
                        self.assertIsNone(self.driver.execute_script(
                            "return document.documentElement.dataset.ready"))

    def test_opened_from_disk_it_neither_keeps_itself_nor_links_a_manifest(self):
        self.browser.open(SITE)
        self.wait_ready()
        self.assertEqual(self.driver.execute_script(
            "return [document.querySelectorAll('link[rel=manifest]').length,"
            " Boolean(navigator.serviceWorker && navigator.serviceWorker.controller)]"),
            [0, False])


if __name__ == "__main__":
    unittest.main()
