# SPDX-License-Identifier: MIT
"""The page takes input before its core is there: what the person does
meanwhile is answered, once the core arrives, exactly as it is when done
after."""
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from page_test import SITE, PageTest
from site_server import SiteServer

# How late the page's script, which carries the core, comes.
CORE_DELAY_S = 10

# Everything a run leaves to see: every field's text, the microsteps item,
# the cues and the hint, the notice, the fault box, the Details section, the
# address and the focus.
STATE = """
  const form = document.getElementById('FormZorvexCalc');
  const fields = {};
  for (const element of form.querySelectorAll('input, output, select')) {
    fields[element.id] = element.tagName === 'SELECT' ? element.selectedIndex : element.value;
  }
  const refused = {};
  for (const input of form.querySelectorAll('input[data-refused]')) {
    refused[input.id] = input.dataset.refused;
  }
  return {
    fields, refused,
    hint: document.getElementById('FieldHint').textContent,
    notice: document.getElementById('UnreachedNotice').hidden ? null
        : document.getElementById('UnreachedText').textContent,
    fault: document.getElementById('FaultDialog').open,
    details: document.getElementById('Details').innerText,
    address: location.hash,
    focused: document.activeElement.id,
  };"""

CORE_THERE = "return document.documentElement.dataset.ready === 'true'"
TAKES_INPUT = "return performance.getEntriesByName('zorvex-ready').length > 0"


class EarlyInputTest(PageTest):
    def setUp(self):
        # Each on a port of its own, so that neither finds the other's files
        # in the browser's cache.
        self.slow = SiteServer(SITE, delays={"zorvexcalc.js": CORE_DELAY_S})
        self.addCleanup(self.slow.stop)
        self.quick = SiteServer(SITE)
        self.addCleanup(self.quick.stop)

    def act(self):
        """Typing with a refused key and with the other decimal separator,
        leaving by Tab, a microsteps item, an arrow step, Alt+C, a spin
        button, Enter and a click on Calculate: each kind of input the window
        takes. The typing comes first: from a step on, only the core can say
        what the fields hold."""
        self.keys("2000000", Keys.TAB, "4a00", Keys.TAB, Keys.TAB, "1,5", Keys.TAB, Keys.TAB,
                  Keys.TAB, Keys.ARROW_DOWN)
        self.keys(Keys.SHIFT + Keys.TAB, Keys.ARROW_UP)
        self.alt_c()
        up = self.driver.find_element(By.CSS_SELECTOR,
                                      "#EditRPM + .elided-view + .spin-buttons .up")
        ActionChains(self.driver).click(up).perform()
        self.keys(Keys.ENTER)
        self.click_calculate()

    def test_input_before_the_core_is_answered_as_input_after_it(self):
        self.driver.get(self.slow.url)
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(TAKES_INPUT))
        self.assertFalse(self.driver.execute_script(CORE_THERE))
        self.act()
        # All of it was done before the core came.
        self.assertFalse(self.driver.execute_script(CORE_THERE))
        WebDriverWait(self.driver, CORE_DELAY_S + 10).until(lambda d: d.execute_script(CORE_THERE))
        early = self.driver.execute_script(STATE)

        self.driver.get(self.quick.url)
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(CORE_THERE))
        self.act()
        after = self.driver.execute_script(STATE)
        self.maxDiff = None
        self.assertEqual(early, after)
        # The run took every action: the clock and the motor as typed.
        self.assertEqual(after["fields"]["EditFClk"], "2000000")
        self.assertEqual(after["fields"]["EditMotorFullSteps"], "400")

    def test_typing_while_a_step_waits_for_the_core_is_refused_and_said(self):
        self.driver.get(self.slow.url)
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(TAKES_INPUT))
        self.keys(Keys.ARROW_DOWN, "5")
        busy = self.driver.execute_script("""
            const form = document.getElementById('FormZorvexCalc');
            const hint = document.getElementById('FieldHint');
            const field = document.getElementById('EditFClk').getBoundingClientRect();
            const shown = hint.getBoundingClientRect();
            return [form.getAttribute('aria-busy'), getComputedStyle(form).cursor,
                    hint.textContent, hint.classList.contains('shown'),
                    shown.top >= field.bottom && shown.top - field.bottom < 10,
                    document.getElementById('EditFClk').value];""")
        self.assertEqual(busy, ["true", "progress",
                                "The calculator is starting: type again in a moment", True, True,
                                "16000000"])
        self.assertEqual(self.refusals("EditFClk"), 1)
        self.assertFalse(self.driver.execute_script(CORE_THERE))
        WebDriverWait(self.driver, CORE_DELAY_S + 10).until(lambda d: d.execute_script(CORE_THERE))
        self.assertTexts({"EditFClk": "15999999"})
        self.assertEqual(self.driver.execute_script("""
            return [document.getElementById('FormZorvexCalc').hasAttribute('aria-busy'),
                    document.getElementById('FieldHint').textContent]"""), [False, ""])


if __name__ == "__main__":
    unittest.main()
