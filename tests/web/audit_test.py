# SPDX-License-Identifier: MIT
"""The page audited with axe-core in each state it can show: no violations.

ZORVEX_AXE names axe.min.js (make audit installs it at a pinned version)."""
import os
import pathlib
import unittest

from selenium.webdriver.common.keys import Keys

from fit_test import ScreenTest
from page_test import SITE, PageTest

AXE = os.environ.get("ZORVEX_AXE", "")

# Runs axe over the whole document; resolves with its violations, each with
# the elements it found them on.
RUN_AXE = """
    const done = arguments[arguments.length - 1];
    axe.run(document).then(
        (result) => done(result.violations.map((v) => ({
            id: v.id, impact: v.impact,
            nodes: v.nodes.map((n) => n.target.join(' ') + ': ' + n.failureSummary)}))),
        (error) => done([{id: 'axe failed', impact: String(error), nodes: []}]));"""


class Audit:
    """What the audited test classes share: axe injected into the open page."""

    @classmethod
    def setUpClass(cls):
        if not AXE:
            raise unittest.SkipTest("ZORVEX_AXE names no axe.min.js")
        cls.axe_source = pathlib.Path(AXE).read_text()
        super().setUpClass()

    def assertNoViolations(self):
        self.driver.set_script_timeout(30)
        self.driver.execute_script(self.axe_source)
        self.assertEqual(self.driver.execute_async_script(RUN_AXE), [])


class AxeTest(Audit, PageTest):
    def test_the_window_as_opened(self):
        self.assertNoViolations()

    def test_a_link_notice_and_fields_left_from_before_a_fault(self):
        self.browser.open(SITE, "#v=3000&colour=red&uhz=1000")
        self.setUp()  # waits for the page
        self.type_into("EditMotorFullSteps", "0")
        self.alt_c()
        self.assertTrue(self.driver.execute_script(
            "return document.getElementById('FaultDialog').open"))
        self.assertNoViolations()
        self.keys(Keys.ENTER)
        self.assertNoViolations()

    def test_a_separator_hint_and_a_copy_refused(self):
        self.driver.execute_script(
            "navigator.clipboard.writeText = () => Promise.reject(new Error('refused'))")
        self.element("BtnCopyLink").click()
        self.type_into("EditRPM", "1,")
        self.assertNoViolations()


class PhoneAxeTest(Audit, ScreenTest):
    width, height, touch = 360, 740, True

    def test_the_window_on_a_phone(self):
        self.assertNoViolations()


if __name__ == "__main__":
    unittest.main()
