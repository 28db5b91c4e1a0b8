# SPDX-License-Identifier: MIT
"""The page's address as a link to its configuration, and "Copy link"."""
import unittest
from urllib.parse import unquote

from selenium.webdriver.support.ui import WebDriverWait

from page_test import SITE, PageTest

# The link's keys of the input fields.
KEYS = {
    "clock": "EditFClk", "steps": "EditMotorFullSteps", "pd": "EditZvxPulseDiv",
    "v": "EditZvxVelocity", "rd": "EditZvxRampDiv", "amax": "EditZvxAMax",
    "ms": "CbZvxMicrosteps", "uhz": "EditMicrostepFreq", "fhz": "EditFullstepFreq",
    "rps": "EditRPS", "rpm": "EditRPM", "uhz_s": "EditMicrostepHz_s",
    "fhz_s": "EditFullstepHz_s", "rps_s": "EditRPS_s", "rpm_s": "EditRPM_s",
}

# Every element the page's own markup has; a link must add none.
# Elements outside the Details section, whose tables grow with the run's
# requests: a link may add none of them.
ELEMENT_COUNT = ("return [...document.querySelectorAll('*')]"
                 ".filter((e) => !e.closest('#Details')).length")


class LinkTest(PageTest):
    def open_link(self, fragment):
        self.browser.open(SITE, fragment)
        self.wait_ready()

    def wait_ready(self):
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready"))

    def fragment_values(self):
        fragment = self.driver.execute_script("return location.hash")
        self.assertTrue(fragment.startswith("#"), fragment)
        pairs = [pair.split("=", 1) for pair in fragment[1:].split("&")]
        return {KEYS[key]: unquote(value) for key, value in pairs}

    def notice(self):
        return self.driver.execute_script("""
            const notice = document.getElementById('UnreachedNotice');
            const text = document.getElementById('UnreachedText');
            return {shown: !notice.hidden, text: text.textContent,
                    elements: text.childElementCount,
                    fault: document.getElementById('FaultDialog').open};""")

    def test_every_calculate_writes_every_input_field_into_the_address(self):
        self.assertEqual(self.driver.execute_script("return location.hash"), "")
        history = self.driver.execute_script("return history.length")
        self.type_into("EditMicrostepFreq", "1000")
        self.click_calculate()
        self.assertTrue(self.driver.execute_script("return location.hash").startswith(
            "#clock=16000000&steps=400&pd=8&v=1049&rd=0&amax=1&ms=16&uhz=1000.40435791016&"))
        values = self.fragment_values()
        self.assertEqual(sorted(values), sorted(KEYS.values()))
        self.assertEqual(values, dict(zip(values, self.texts(values))))
        # A text as typed, kept byte for byte, and no history entry per run.
        self.paste_into("EditFClk", "1 6&0=#")
        self.alt_c()
        self.assertEqual(self.fragment_values()["EditFClk"], "1 6&0=#")
        self.assertEqual(self.driver.execute_script("return history.length"), history)

    def test_a_link_reopens_the_same_fields_and_results(self):
        self.type_into("EditZvxPulseDiv", "8")
        self.type_into("EditMicrostepHz_s", "1000")
        self.type_into("EditRPM", "600")
        self.click_calculate()
        every = list(KEYS.values()) + ["StaticTimeToVelocity", "StaticPMul", "StaticPDiv"]
        before = self.texts(every)
        link = self.driver.current_url
        self.open_link(link[link.index("#"):])
        self.assertEqual(self.texts(every), before)
        self.assertEqual(self.driver.current_url, link)
        self.assertFalse(self.notice()["shown"])

    def test_opening_a_short_link_types_its_values_and_runs_calculate(self):
        self.open_link("#clock=16000000&steps=400&pd=8&v=1049&rd=11&amax=1100&ms=16")
        self.assertTexts({"EditMicrostepFreq": "1000.40435791016",
                          "EditMicrostepHz_s": "1000.44417195022",
                          "StaticPMul": "130", "StaticPDiv": "4"})
        self.assertEqual(self.focused(), "EditFClk")
        self.assertEqual(self.notice(), {"shown": False, "text": "", "elements": 0,
                                         "fault": False})

    def test_what_a_link_could_not_use_is_said_and_never_run_as_markup(self):
        elements = self.driver.execute_script(ELEMENT_COUNT)
        cases = [
            # fragment, field texts after the run, sentences of the notice
            ("#v=3000&pd=8", {"EditZvxVelocity": "2047"},
             ['Velocity (v): "3000" lies outside the field\'s range; leaving the field made '
              'it "2047".']),
            ("#ms=3&colour=red&v", {"CbZvxMicrosteps": "16"},
             ['Microsteps (ms): "3" is not one of 1, 2, 4, 8, 16, 32 and 64; it is not used.',
              '"colour" is not a key of the calculator\'s links; it is not used.',
              '"v" is not a key=value pair; it is not used.']),
            ("#rpm=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E",
             {"EditRPM": "0", "EditZvxVelocity": "0"},
             ['Revolutions per min. (rpm): "<img src=x onerror=alert(1)>" is not a number; '
              "the calculation reads it as 0."]),
            # The browser's address encodes the brackets; the notice quotes that.
            ("#<script>alert(1)</script>", {},
             ['"%3Cscript%3Ealert(1)%3C/script%3E" is not a key=value pair; it is not used.']),
            ("#clock=&v=5", {"EditFClk": "1", "EditZvxVelocity": "5"},
             ['Clock Frequency [Hz] (clock): "" is not a number; the calculation reads it as 1.']),
            ("#clock=0&steps=0", {"EditFClk": "1", "EditMotorFullSteps": "1"},
             ['Clock Frequency [Hz] (clock): "0" lies outside the field\'s range; leaving the '
              'field made it "1".',
              'Full Steps / Rev. (steps): "0" lies outside the field\'s range; leaving the '
              'field made it "1".']),
        ]
        for fragment, texts, sentences in cases:
            with self.subTest(fragment=fragment):
                self.open_link(fragment)
                notice = self.notice()
                self.assertTrue(notice["shown"])
                self.assertFalse(notice["fault"])
                self.assertEqual(notice["text"].split("\n")[:len(sentences)], sentences)
                self.assertEqual(notice["elements"], 0)
                self.assertEqual(self.driver.execute_script(ELEMENT_COUNT), elements)
                self.assertTexts(texts)
                # The address now holds what the fields hold.
                values = self.fragment_values()
                self.assertEqual(values, dict(zip(values, self.texts(values))))

    def test_a_link_of_a_hundred_thousand_parts_opens_and_counts_the_rest(self):
        self.open_link("#" + "&".join(f"x{i}=1" for i in range(100000)) + "&v=5")
        notice = self.notice()
        self.assertTrue(notice["shown"])
        self.assertIn("more parts of the link are not used.", notice["text"])
        self.assertTexts({"EditZvxVelocity": "5"})

    def test_a_fragment_typed_over_the_open_page_opens_afresh(self):
        self.type_into("EditRPM", "600")
        self.click_calculate()
        self.driver.execute_script("location.hash = 'pd=8&v=5'")
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script(
                "return document.getElementById('EditZvxVelocity').value === '5' && "
                "document.documentElement.dataset.ready"))
        self.assertTexts({"EditZvxPulseDiv": "8", "EditRPM": "0.0447034835815429"})

    def stub_clipboard(self, refuse):
        self.driver.execute_script("""
            window.copied = null;
            navigator.clipboard.writeText = (text) => {
              if (arguments[0]) return Promise.reject(new DOMException('no', 'NotAllowedError'));
              window.copied = text;
              return Promise.resolve();
            };""", refuse)

    def copy_state(self):
        return self.driver.execute_script("""
            const fallback = document.getElementById('CopyLinkFallback');
            const shown = document.getElementById('CopyLinkText');
            return {copied: window.copied, href: location.href,
                    status: document.getElementById('CopyLinkStatus').textContent,
                    fallback: !fallback.hidden && fallback.getBoundingClientRect().height > 0,
                    shown: shown.value, focused: document.activeElement.id,
                    selected: shown.selectionStart === 0 &&
                        shown.selectionEnd === shown.value.length};""")

    def test_copy_link_copies_the_fields_as_they_stand(self):
        self.stub_clipboard(refuse=False)
        self.type_into("EditRPM", "600")  # not calculated yet
        self.element("BtnCopyLink").click()
        WebDriverWait(self.driver, 5).until(lambda d: self.copy_state()["status"])
        state = self.copy_state()
        self.assertEqual(state["status"], "Link copied to the clipboard.")
        self.assertFalse(state["fallback"])
        self.assertEqual(state["copied"], state["href"])
        self.assertIn("&rpm=600&", state["copied"])

    def test_a_refused_copy_shows_the_link_to_copy_by_hand(self):
        self.stub_clipboard(refuse=True)
        self.element("BtnCopyLink").click()
        WebDriverWait(self.driver, 5).until(lambda d: self.copy_state()["status"])
        state = self.copy_state()
        self.assertEqual(state["status"],
                         "The browser did not allow copying: copy the link below.")
        self.assertTrue(state["fallback"])
        self.assertIsNone(state["copied"])
        self.assertEqual(state["shown"], state["href"])
        self.assertIn("#clock=16000000&", state["shown"])
        self.assertEqual((state["focused"], state["selected"]), ("CopyLinkText", True))


if __name__ == "__main__":
    unittest.main()
