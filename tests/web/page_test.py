# SPDX-License-Identifier: MIT
"""The calculator page end to end in headless Chromium.

The site's folder comes from ZORVEX_WEB_SITE; the page is opened from disk,
as a user opens it. Texts are compared exactly.
"""
import os
import time
import unittest
from decimal import Decimal

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import Browser
from site_server import SiteServer

SITE = os.environ.get("ZORVEX_WEB_SITE", "")

# Left, top, width and height in the client area: the group's place plus the
# control's place in the group.
LAYOUT = {
    "GrpClockFreq": (8, 8, 161, 57),
    "EditFClk": (24, 32, 81, 22),
    "LblFClk": (112, 36, 13, 13),
    "GrpMotor": (8, 72, 161, 57),
    "LblMotorFullSteps": (24, 98, 83, 13),
    "EditMotorFullSteps": (112, 96, 49, 22),
    "GrpZorvex": (8, 136, 161, 169),
    "EditZvxPulseDiv": (104, 160, 57, 22),
    "EditZvxVelocity": (104, 184, 57, 22),
    "EditZvxRampDiv": (104, 216, 57, 22),
    "EditZvxAMax": (104, 240, 57, 22),
    "LblZvxMicrosteps": (24, 274, 54, 13),
    "CbZvxMicrosteps": (104, 272, 57, 21),
    "GrpPMulPDiv": (8, 312, 161, 73),
    "StaticPMul": (104, 336, 58, 17),
    "StaticPDiv": (104, 360, 58, 17),
    "GrpPhysUnits": (184, 8, 257, 321),
    "EditMicrostepFreq": (328, 32, 105, 22),
    "EditFullstepFreq": (328, 56, 105, 22),
    "EditRPS": (328, 88, 105, 22),
    "EditRPM": (328, 112, 105, 22),
    "StaticTimeToVelocity": (328, 144, 104, 17),
    "StaticFullstepsToVelocity": (328, 168, 104, 17),
    "StaticMicrostepsToVelocity": (328, 192, 104, 17),
    "EditMicrostepHz_s": (328, 224, 105, 22),
    "EditFullstepsHz_s": (200, 250, 109, 13),
    "EditFullstepHz_s": (328, 248, 105, 22),
    "EditRPS_s": (328, 272, 105, 22),
    "EditRPM_s": (328, 296, 105, 22),
    "BtnCalculate": (192, 336, 241, 49),
}

CAPTIONS = {
    "GrpClockFreq": " Clock Frequency ",
    "GrpMotor": " Motor Parameter ",
    "GrpZorvex": " Zorvex Register Values ",
    "GrpPMulPDiv": " PMul/PDiv Values ",
    "GrpPhysUnits": " Physical Units ",
}

# Each input and result with its caption (the text of its <label for>).
LABELS = {
    "EditFClk": "Hz",
    "EditMotorFullSteps": "Full Steps / Rev.:",
    "EditZvxPulseDiv": "Pulse_Div:",
    "EditZvxVelocity": "Velocity:",
    "EditZvxRampDiv": "Ramp_Div:",
    "EditZvxAMax": "AMax:",
    "CbZvxMicrosteps": "Microsteps:",
    "StaticPMul": "PMul:",
    "StaticPDiv": "PDiv:",
    "EditMicrostepFreq": "Microstep Freq. [Hz]:",
    "EditFullstepFreq": "Full Step Freq. [Hz]:",
    "EditRPS": "Revolutions per sec.:",
    "EditRPM": "Revolutions per min.:",
    "StaticTimeToVelocity": "Time to reach velocity [s]:",
    "StaticFullstepsToVelocity": "Full steps to reach vel.:",
    "StaticMicrostepsToVelocity": "Micro steps to reach vel.:",
    "EditMicrostepHz_s": "Accel. micro steps [Hz/s]:",
    "EditFullstepHz_s": "Accel. full steps [Hz/s]:",
    "EditRPS_s": "Acceleration [RPS/s]:",
    "EditRPM_s": "Acceleration [RPM/s]:",
}

TAB_ORDER = [
    "EditFClk", "EditZvxPulseDiv", "EditZvxVelocity", "EditZvxRampDiv", "EditZvxAMax",
    "CbZvxMicrosteps", "EditMicrostepFreq", "EditFullstepFreq", "EditRPS", "EditRPM",
    "EditMicrostepHz_s", "EditFullstepHz_s", "EditRPS_s", "EditRPM_s", "EditMotorFullSteps",
    "BtnCalculate",
]

INITIAL = {
    "EditFClk": "16000000", "EditMotorFullSteps": "400", "EditZvxPulseDiv": "0",
    "EditZvxVelocity": "0", "EditZvxRampDiv": "0", "EditZvxAMax": "1", "CbZvxMicrosteps": "16",
    "EditMicrostepFreq": "0.0", "EditFullstepFreq": "0.0", "EditRPS": "0.0", "EditRPM": "0.0",
    "EditMicrostepHz_s": "0.0", "EditFullstepHz_s": "0.0", "EditRPS_s": "0.0",
    "EditRPM_s": "0.0", "StaticTimeToVelocity": "", "StaticFullstepsToVelocity": "",
    "StaticMicrostepsToVelocity": "", "StaticPMul": "0", "StaticPDiv": "0",
}

# The numbers of the overview: 1000 Hz typed at 16000000 Hz.
OVERVIEW_RESULT = {
    "EditZvxPulseDiv": "8", "EditZvxVelocity": "1049",
    "EditMicrostepFreq": "1000.40435791016", "EditFullstepFreq": "62.525272369385",
    "EditRPS": "0.156313180923462", "EditRPM": "9.37879085540772",
    "EditMicrostepHz_s": "1862.64514923096", "EditFullstepHz_s": "116.415321826935",
    "EditRPS_s": "0.291038304567337", "EditRPM_s": "17.4622982740402",
    "StaticTimeToVelocity": "0.537088", "StaticFullstepsToVelocity": "16.790787",
    "StaticMicrostepsToVelocity": "268.652588", "StaticPMul": "243", "StaticPDiv": "4",
}


# What a field left from before a faulted run says besides its text.
LEFT_NOTE = ("Left from the previous run: the last calculation ended in a fault before it "
             "updated this field.")

# Each number field and result as drawn: its text, tooltip, whether an elided
# form is drawn over it, what is drawn, whether that fits its box at a
# legible size and ends before the field's spin buttons.
SHOWN_NUMBERS = """
    return [...document.querySelectorAll('#FormZorvexCalc input, output')].map((e) => {
      const view = e.nextElementSibling;
      const elided = view && view.classList.contains('elided-view') && !view.hidden;
      const drawn = elided ? view : e;
      const style = getComputedStyle(e);
      const buttons = e.closest('.spin')?.querySelector('.spin-buttons');
      const textEnd = elided ? view.getBoundingClientRect().right
          : e.getBoundingClientRect().right - parseFloat(style.borderRightWidth) -
            parseFloat(style.paddingRight);
      return {id: e.id, text: e.value, title: e.title, elided: elided,
              shown: elided ? view.textContent : e.value,
              fits: drawn.scrollWidth <= drawn.clientWidth,
              clearOfButtons: !buttons || textEnd <= buttons.getBoundingClientRect().left,
              size: parseFloat(getComputedStyle(drawn).fontSize)};
    })"""


class PageTest(unittest.TestCase):
    """One browser for the class; the page opened afresh for every test."""

    language = "en-US"  # the browser's interface
    languages = None    # the person's languages, where they differ

    @classmethod
    def setUpClass(cls):
        if not SITE:
            raise unittest.SkipTest("ZORVEX_WEB_SITE names no site")
        cls.browser = Browser(cls.language, languages=cls.languages)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.browser.open(SITE)
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready"))

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def texts(self, ids):
        return self.driver.execute_script(
            "return arguments[0].map((id) => document.getElementById(id).value)", list(ids))

    def assertTexts(self, expected):
        self.assertEqual(dict(zip(expected, self.texts(expected))), expected)

    def focused(self):
        return self.driver.execute_script("return document.activeElement.id")

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def type_into(self, element_id, text):
        """Tabs-in style typing: the focus arrives by the keyboard, so the
        whole text is selected and the typing replaces it."""
        self.driver.execute_script("arguments[0].focus()", self.element(element_id))
        self.keys(text)

    def paste_into(self, element_id, text):
        """Pastes through the clipboard, as Ctrl+V does: the key filter
        checks typing only."""
        self.driver.execute_script("""
            const scratch = document.createElement('textarea');
            scratch.value = arguments[0];
            document.body.append(scratch);
            scratch.select();""", text)
        self.control("c")
        self.driver.execute_script("""
            document.querySelector('body > textarea').remove();
            arguments[0].focus();""", self.element(element_id))
        self.control("v")

    def control(self, key):
        chain = ActionChains(self.driver)
        chain.key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def alt_c(self):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("c").key_up(Keys.ALT).perform()

    def click_calculate(self):
        ActionChains(self.driver).click(self.element("BtnCalculate")).perform()

    def refusals(self, element_id):
        return int(self.element(element_id).get_attribute("data-refused"))

    def shown_numbers(self):
        return self.driver.execute_script(SHOWN_NUMBERS)

    def assertReadableInFull(self, shown):
        for field in shown:
            with self.subTest(field=field["id"], text=field["text"][:20]):
                self.assertTrue(field["fits"])
                self.assertTrue(field["clearOfButtons"])
                self.assertGreaterEqual(field["size"], 8)
                self.assertEqual(field["title"], field["text"])
                if field["elided"]:
                    # Only trailing mantissa digits may go: what is drawn keeps
                    # the leading digit and the power of ten.
                    drawn = Decimal(field["shown"].replace("\u2026", ""))
                    exact = Decimal(field["text"])
                    self.assertEqual(drawn.as_tuple().digits[0], exact.as_tuple().digits[0])
                    self.assertEqual(drawn.adjusted(), exact.adjusted())

    def hint_state(self, element_id):
        return self.driver.execute_script("""
            const hint = document.getElementById('FieldHint');
            const field = arguments[0];
            const a = hint.getBoundingClientRect();
            const form = document.getElementById('FormZorvexCalc').getBoundingClientRect();
            const box = field.parentElement.getBoundingClientRect();
            return {
              text: hint.textContent,
              shown: hint.classList.contains('shown') && a.width > 1,
              role: hint.getAttribute('role'),
              describes: (field.getAttribute('aria-describedby') || '').split(' ')
                  .includes('FieldHint'),
              inWindow: a.left >= form.left && a.right <= form.right && a.top >= form.top &&
                  a.bottom <= form.bottom,
              clearOfField: a.top >= box.bottom || a.bottom <= box.top,
            };""", self.element(element_id))


class LayoutTest(PageTest):
    def assertInPlace(self):
        boxes = self.driver.execute_script("""
            const form = document.getElementById('FormZorvexCalc').getBoundingClientRect();
            const box = (id) => {
              let e = document.getElementById(id);
              if (e.parentElement.classList.contains('spin')) e = e.parentElement;
              const r = e.getBoundingClientRect();
              return [r.left - form.left, r.top - form.top, r.width, r.height];
            };
            return [[form.width, form.height], arguments[0].map(box)];""", list(LAYOUT))
        self.assertEqual(boxes[0], [449, 393])
        for (element_id, expected), actual in zip(LAYOUT.items(), boxes[1]):
            self.assertEqual(tuple(actual), expected, element_id)

    def test_client_area_and_every_control_in_place(self):
        self.assertInPlace()

    def test_drawn_in_full_and_taking_input_before_the_core_is_there(self):
        # The page's script, which carries the core, held back: what shows is
        # the page's markup and the Details section drawn from its figures;
        # the window takes input (early_input_test follows what becomes of it).
        with SiteServer(SITE, delays={"zorvexcalc.js": 60}) as server:
            self.driver.get(server.url)
            WebDriverWait(self.driver, 10).until(
                lambda d: d.execute_script("return document.readyState === 'complete'"))
            self.assertInPlace()
            self.assertTexts(INITIAL)
            details = self.driver.execute_script("""
                const rows = document.getElementById('DetailsVelocityRanges').tBodies[0].rows;
                return [rows.length, rows[0].cells[5].textContent,
                        document.getElementById('FormZorvexCalc').inert,
                        document.activeElement.id,
                        performance.getEntriesByName('zorvex-ready').length,
                        document.getElementById('Details').inert,
                        document.documentElement.dataset.ready];""")
            self.assertEqual(details, [16, "499755.859375", False, "EditFClk", 1, True, None])
            self.driver.get("about:blank")

    def test_captions_and_labels_as_in_the_window(self):
        captions = self.driver.execute_script(
            """
            return arguments[0].map((id) => document.getElementById(id + 'Caption').textContent)""",
            list(CAPTIONS))
        self.assertEqual(dict(zip(CAPTIONS, captions)), CAPTIONS)
        labels = self.driver.execute_script("""
            return arguments[0].map((id) => {
              const label = document.querySelector(`label[for="${id}"]`);
              const hidden = label.querySelector('.sr-only');
              return label.textContent.slice(hidden ? hidden.textContent.length : 0);
            })""", list(LABELS))
        self.assertEqual(dict(zip(LABELS, labels)), LABELS)
        self.assertEqual(self.element("BtnCalculate").text, "Calculate")
        self.assertEqual(self.driver.title, "Zorvex Calculator")

    def test_accessible_structure(self):
        facts = self.driver.execute_script("""
            const results = [...document.querySelectorAll('output')];
            return {
              outputs: results.map((o) => o.id + ':' + o.getAttribute('aria-live')),
              unlabelled: [...document.querySelectorAll('input, select, output')]
                  .filter((e) => e.labels.length !== 1).map((e) => e.id),
              dialog: document.getElementById('FaultDialog').tagName,
              choices: [...document.getElementById('CbZvxMicrosteps').options].map((o) => o.text),
            };""")
        self.assertEqual(facts["outputs"], [
            "StaticTimeToVelocity:polite", "StaticFullstepsToVelocity:polite",
            "StaticMicrostepsToVelocity:polite", "StaticPMul:polite", "StaticPDiv:polite"])
        self.assertEqual(facts["unlabelled"], [])
        self.assertEqual(facts["dialog"], "DIALOG")
        self.assertEqual(facts["choices"], ["1", "2", "4", "8", "16", "32", "64"])

    def test_initial_texts_and_first_keystroke_replaces_the_clock(self):
        self.assertTexts(INITIAL)
        self.assertEqual(self.focused(), "EditFClk")
        self.keys("8000000")
        self.assertTexts({"EditFClk": "8000000"})

    def test_tab_order(self):
        visited = [self.focused()]
        for _ in TAB_ORDER[1:]:
            self.keys(Keys.TAB)
            visited.append(self.focused())
        self.assertEqual(visited, TAB_ORDER)

    def test_every_number_readable_in_full(self):
        # Long texts: Velocity 1 and Pulse_Div 15, Ramp_Div 15 give exponents
        # and 20-character fractions; the full steps field its largest value.
        for element_id, text in [("EditZvxPulseDiv", "15"), ("EditZvxVelocity", "1"),
                                 ("EditZvxRampDiv", "15"), ("EditMotorFullSteps", "2147483647")]:
            self.type_into(element_id, text)
        self.click_calculate()
        self.assertTexts({"EditMicrostepHz_s": "0.000444089209850063",
                          "EditFullstepHz_s": "2.77555756156289E-5"})
        shown = self.shown_numbers()
        self.assertReadableInFull(shown)
        elided = {f["id"]: f["shown"] for f in shown if f["elided"]}
        self.assertEqual(elided["EditMotorFullSteps"], "2\u2026E9")
        self.assertRegex(elided["EditRPS"], "^2\\.16\\d*\u2026E-13$")
        self.assertNotIn("StaticTimeToVelocity", elided)


class CalculateTest(PageTest):
    def test_examples_by_mouse_and_by_alt_c(self):
        cases = [
            ("overview", [("EditMicrostepFreq", "1000")], OVERVIEW_RESULT),
            ("acceleration", [("EditZvxPulseDiv", "8"), ("EditMicrostepHz_s", "1000")],
             {"EditZvxRampDiv": "11", "EditZvxAMax": "1100",
              "EditMicrostepHz_s": "1000.44417195022", "StaticPMul": "130", "StaticPDiv": "4"}),
            ("initial registers", [],
             {"EditMicrostepFreq": "0", "EditMicrostepHz_s": "476837.158203125",
              "EditFullstepHz_s": "29802.3223876953", "EditRPS_s": "74.5058059692383",
              "EditRPM_s": "4470.3483581543", "StaticTimeToVelocity": "0.000000",
              "StaticPMul": "243", "StaticPDiv": "12"}),
            ("rpm", [("EditRPM", "600")],
             {"EditZvxPulseDiv": "2", "EditZvxVelocity": "1049"}),
        ]
        for name, typed, expected in cases:
            for press, focus_after in [(self.click_calculate, "BtnCalculate"),
                                       (self.alt_c, typed[-1][0] if typed else "EditFClk")]:
                with self.subTest(case=name, press=press.__name__):
                    self.setUp()
                    for element_id, text in typed:
                        self.type_into(element_id, text)
                    press()
                    self.assertTexts(expected)
                    self.assertEqual(self.focused(), focus_after)

    def test_click_leaves_the_field_first_and_alt_c_reads_it_as_typed(self):
        # Velocity 3000 lies beyond 2047: leaving clamps it; read as typed it
        # gives a frequency that the microstep field's maximum cuts.
        self.type_into("EditZvxVelocity", "3000")
        self.alt_c()
        self.assertTexts({"EditZvxVelocity": "3000", "EditMicrostepFreq": "499756"})
        self.setUp()
        self.type_into("EditZvxVelocity", "3000")
        self.click_calculate()
        self.assertTexts({"EditZvxVelocity": "2047", "EditMicrostepFreq": "499755.859375"})

    def test_results_update_on_a_second_run(self):
        self.type_into("EditMicrostepFreq", "1000")
        self.click_calculate()
        self.type_into("EditZvxVelocity", "5")
        self.click_calculate()
        self.assertTexts({"EditZvxPulseDiv": "8", "EditZvxVelocity": "5",
                          "EditMicrostepFreq": "4.76837158203125"})

    def test_microsteps_choice_takes_part(self):
        self.type_into("EditZvxPulseDiv", "8")
        self.type_into("EditZvxVelocity", "1024")
        select = self.element("CbZvxMicrosteps")
        select.find_element(By.XPATH, "option[text()='64']").click()
        self.click_calculate()
        self.assertTexts({"CbZvxMicrosteps": "64", "EditMicrostepFreq": "976.5625",
                          "EditFullstepFreq": "15.2587890625"})

    def test_unreached_request_shows_the_notice_beside_the_fields(self):
        self.type_into("EditMicrostepFreq", "499756")
        self.click_calculate()
        notice = self.element("UnreachedNotice")
        self.assertTrue(notice.is_displayed())
        self.assertEqual(
            self.element("UnreachedText").text,
            "The requested Microstep Freq. [Hz] of 499756 cannot be reached; the largest value "
            "the registers reach is 499755.859375. The registers were left unchanged.")
        overlap = self.driver.execute_script("""
            const a = document.getElementById('FormZorvexCalc').getBoundingClientRect();
            const b = document.getElementById('UnreachedNotice').getBoundingClientRect();
            return !(b.top >= a.bottom || b.bottom <= a.top || b.left >= a.right ||
                     b.right <= a.left);""")
        self.assertFalse(overlap)
        self.assertEqual(self.focused(), "BtnCalculate")
        # The next run that reaches its request takes the notice away.
        self.type_into("EditMicrostepFreq", "1000")
        self.alt_c()
        self.assertFalse(notice.is_displayed())

    def test_notice_names_a_field_read_as_not_a_number(self):
        # Alt+C reads the field as typed: the run uses the minimum and says so,
        # quoting the text safely and briefly. A setting keeps its text; the
        # run writes a velocity's from the registers.
        cases = [
            ("EditFClk", "abc",
             'Clock Frequency [Hz] holds "abc", which is not an integer; the calculation used 1.',
             "abc"),
            ("EditRPM", "300,5",
             'Revolutions per min. holds "300,5", which is not a number (decimal separator "."); '
             "the calculation used 0.", "0"),
            ("EditFClk", "", "Clock Frequency [Hz] is empty; the calculation used 1.", ""),
            ("EditFClk", "x" * 100,
             'Clock Frequency [Hz] holds "' + "x" * 30 + "\u2026" + "x" * 29 +
             '" (100 characters), which is not an integer; the calculation used 1.', "x" * 100),
            ("EditMotorFullSteps", "<b>4</b>",
             'Full Steps / Rev. holds "<b>4</b>", which is not an integer; the calculation used 1.',
             "<b>4</b>"),
        ]
        for element_id, text, sentence, after in cases:
            with self.subTest(field=element_id, text=text[:20]):
                self.setUp()
                if text:
                    self.paste_into(element_id, text)
                else:
                    self.type_into(element_id, Keys.BACKSPACE)
                self.alt_c()
                self.assertTrue(self.element("UnreachedNotice").is_displayed())
                self.assertEqual(self.element("UnreachedText").text, sentence)
                self.assertEqual(self.driver.execute_script(
                    "return document.getElementById('UnreachedText').childElementCount"), 0)
                self.assertTexts({element_id: after})
                self.assertEqual(self.focused(), element_id)


class EditingTest(PageTest):
    def test_leaving_rewrites_in_normal_form_and_clamps(self):
        cases = [
            ("EditMicrostepFreq", "1.50", "1.5"),
            ("EditMicrostepFreq", "600000", "499756"),
            ("EditRPM_s", "00012.5000", "12.5"),
            ("EditRPS", "-", "0"),
            ("EditZvxVelocity", "3000", "2047"),
            ("EditZvxVelocity", "0012", "0012"),  # an integer field rewrites only out of range
            ("EditFClk", "0", "1"),
        ]
        for element_id, typed, left in cases:
            with self.subTest(field=element_id, typed=typed):
                self.setUp()
                self.type_into(element_id, typed)
                self.keys(Keys.TAB)
                self.assertTexts({element_id: left})

    def test_tabbing_through_a_float_field_queues_it_in_normal_form(self):
        # "0.0" becomes "0" on leaving, so the run searches 0 Hz and drops the
        # Velocity typed before.
        self.type_into("EditZvxVelocity", "1049")
        self.keys(Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB)  # on through AMax and the choice
        self.assertEqual(self.focused(), "EditMicrostepFreq")
        self.keys(Keys.TAB)
        self.assertTexts({"EditMicrostepFreq": "0"})
        self.alt_c()
        self.assertTexts({"EditZvxPulseDiv": "0", "EditZvxVelocity": "0"})

    def test_focus_by_keyboard_selects_all_and_by_click_does_not(self):
        self.keys(Keys.TAB)  # from the clock field to Pulse_Div
        self.keys("7")
        self.assertTexts({"EditZvxPulseDiv": "7"})
        ActionChains(self.driver).click(self.element("EditZvxAMax")).perform()
        self.keys("5")
        self.assertTexts({"EditZvxAMax": "15"})

    def test_key_filter(self):
        cases = [
            ("EditMicrostepFreq", "12.5", "12.5", 0),
            ("EditMicrostepFreq", "1e5", "15", 1),
            ("EditMicrostepFreq", "1,5", "15", 1),
            ("EditMicrostepFreq", "+-7 ", "+-7", 1),
            ("EditZvxAMax", "7x$", "7", 2),
        ]
        for element_id, typed, shown, refused in cases:
            with self.subTest(field=element_id, typed=typed):
                self.setUp()
                before = self.refusals(element_id)
                self.type_into(element_id, typed)
                self.assertTexts({element_id: shown})
                self.assertEqual(self.refusals(element_id) - before, refused)

    def test_the_other_decimal_separator_is_refused_with_a_hint(self):
        hint = 'Decimal separator here is "."'
        cases = [
            ("EditRPM", "300,5", "3005", hint),
            ("EditZvxVelocity", "1,5", "15", hint),
            ("EditRPM_s", "2,", "2", hint),
            ("EditMicrostepFreq", "1e5", "15", ""),
            ("EditMicrostepFreq", "1.5", "1.5", ""),
        ]
        for element_id, typed, shown, expected in cases:
            with self.subTest(field=element_id, typed=typed):
                self.setUp()
                self.type_into(element_id, typed)
                self.assertTexts({element_id: shown})
                self.assertEqual(self.refusals(element_id), len(typed) - len(shown))
                state = self.hint_state(element_id)
                self.assertEqual(state["text"], expected)
                self.assertEqual(state["role"], "status")
                self.assertEqual(state["shown"], expected != "")
                self.assertEqual(state["describes"], expected != "")
                if expected:
                    self.assertTrue(state["inWindow"])
                    self.assertTrue(state["clearOfField"])
                self.assertEqual(self.focused(), element_id)
                self.keys(Keys.TAB)
                state = self.hint_state(element_id)
                self.assertEqual((state["text"], state["shown"], state["describes"]),
                                 ("", False, False))

    def test_a_long_paste_left_by_tab_shows_the_value_used_in_full(self):
        cases = [
            ("EditMotorFullSteps", "9" * 10000, "2147483647"),
            ("EditFClk", "1" * 10000, "16000000"),
            ("EditRPM", "1" * 10000, "29985352"),
            ("EditMicrostepFreq", "-" + "1" * 10000, "0"),
        ]
        for element_id, pasted, left in cases:
            with self.subTest(field=element_id, pasted=pasted[:10]):
                self.setUp()
                self.paste_into(element_id, pasted)
                self.assertTexts({element_id: pasted})
                self.keys(Keys.TAB)
                self.assertTexts({element_id: left})
                shown = self.shown_numbers()
                self.assertReadableInFull(shown)
                field = next(f for f in shown if f["id"] == element_id)
                if element_id == "EditMotorFullSteps":
                    self.assertEqual(field["shown"], "2\u2026E9")

    def test_enter_writes_back_in_normal_form_with_a_cue(self):
        self.type_into("EditMicrostepFreq", "7.0")
        self.keys(Keys.ENTER)
        self.assertTexts({"EditMicrostepFreq": "7"})
        self.assertEqual(self.refusals("EditMicrostepFreq"), 1)
        self.assertEqual(self.focused(), "EditMicrostepFreq")

    def test_arrows_step_and_stop_at_the_maximum(self):
        cases = [
            ("EditMicrostepFreq", "2.5", Keys.ARROW_UP, "3.5"),
            ("EditMicrostepFreq", "499756", Keys.ARROW_UP, "499756"),
            ("EditMicrostepFreq", "499756", Keys.ARROW_DOWN, "499755"),
            ("EditRPM_s", "1000000000", Keys.ARROW_UP, "1000000000"),
            ("EditZvxPulseDiv", "15", Keys.ARROW_UP, "15"),
            ("EditZvxPulseDiv", "0", Keys.ARROW_DOWN, "0"),
            ("EditFClk", "16000000", Keys.ARROW_UP, "16000000"),
        ]
        for element_id, typed, key, stepped in cases:
            with self.subTest(field=element_id, typed=typed, key=repr(key)):
                self.setUp()
                self.type_into(element_id, typed)
                self.keys(key)
                self.assertTexts({element_id: stepped})

    def test_spin_button_steps_and_repeats_while_held(self):
        up = self.driver.find_element(
            By.CSS_SELECTOR, "#EditZvxVelocity + .elided-view + .spin-buttons .up")
        ActionChains(self.driver).click(up).perform()
        self.assertTexts({"EditZvxVelocity": "1"})
        self.assertEqual(self.focused(), "EditZvxVelocity")
        # How long the button was really held, as the page saw it.
        self.driver.execute_script(
            """
            const up = arguments[0];
            const note = (key) => () => { window[key] = performance.now(); };
            up.addEventListener('pointerdown', note('heldFrom'), true);
            up.addEventListener('pointerup', note('heldTo'), true);""",
            up)
        ActionChains(self.driver).click_and_hold(up).pause(1.05).release().perform()
        held = self.driver.execute_script("return window.heldTo - window.heldFrom")
        stepped = int(self.texts(["EditZvxVelocity"])[0]) - 1
        # One step at once, the next after 400 ms, then one every 100 ms: never
        # more than that schedule allows, and repeating well before the end.
        self.assertGreaterEqual(held, 1000)
        self.assertLessEqual(stepped, 2 + int((held - 400) // 100))
        self.assertGreaterEqual(stepped, 3)
        time.sleep(0.3)  # released: no more steps
        self.assertEqual(int(self.texts(["EditZvxVelocity"])[0]) - 1, stepped)

        # A press shorter than the first delay is one step only.
        ActionChains(self.driver).click_and_hold(up).pause(0.15).release().perform()
        held = self.driver.execute_script("return window.heldTo - window.heldFrom")
        time.sleep(0.5)
        if held < 400:
            self.assertEqual(int(self.texts(["EditZvxVelocity"])[0]) - 1, stepped + 1)


class FaultsTest(PageTest):
    def dialog_state(self):
        return self.driver.execute_script("""
            const d = document.getElementById('FaultDialog');
            return {open: d.open, modal: d.matches(':modal'),
                    title: document.getElementById('FaultTitle').textContent,
                    message: document.getElementById('FaultMessage').textContent,
                    stop: d.querySelector('.stop-sign') !== null,
                    ok: document.getElementById('FaultOk').textContent};""")

    def left_from_before(self):
        """The fields marked as left from before a faulted run, with their
        tooltip, accessible description and text colour."""
        return self.driver.execute_script("""
            const note = document.getElementById('LeftNote');
            const fields = [...document.querySelectorAll('#FormZorvexCalc input, output')];
            const isLeft = (e) => e.classList.contains('left-from-before');
            const facts = (e) => ({id: e.id, text: e.value, title: e.title,
                                   colour: getComputedStyle(e).color,
                                   describedBy: e.getAttribute('aria-describedby')});
            return {
              note: note.textContent,
              marked: Object.fromEntries(fields.filter(isLeft).map((e) => [e.id, facts(e)])),
              unmarked: fields.filter((e) => !isLeft(e)).map(facts),
            };""")

    def test_a_fault_marks_what_it_left_from_before_until_a_complete_run(self):
        self.type_into("EditMicrostepFreq", "1000")
        self.click_calculate()
        self.assertTexts(OVERVIEW_RESULT)
        # Full steps 0, read as typed: the run writes the two frequencies, then
        # divides by 0 and reaches nothing after.
        self.type_into("EditMotorFullSteps", "0")
        self.alt_c()
        self.assertEqual(
            self.dialog_state()["message"],
            "Floating point division by zero; the motor has 0 full steps per revolution")
        self.keys(Keys.ENTER)
        left = ["EditRPS", "EditRPM", "StaticTimeToVelocity", "StaticFullstepsToVelocity",
                "StaticMicrostepsToVelocity", "EditMicrostepHz_s", "EditFullstepHz_s",
                "EditRPS_s", "EditRPM_s", "StaticPMul", "StaticPDiv"]
        state = self.left_from_before()
        self.assertEqual(sorted(state["marked"]), sorted(left))
        self.assertEqual(state["note"], LEFT_NOTE)
        normal = {f["colour"] for f in state["unmarked"]}
        for element_id, field in state["marked"].items():
            with self.subTest(field=element_id):
                self.assertEqual(field["text"], OVERVIEW_RESULT[element_id])  # texts unchanged
                self.assertEqual(field["title"], field["text"] + "\n" + LEFT_NOTE)
                self.assertEqual(field["describedBy"], "LeftNote")
                self.assertNotIn(field["colour"], normal)

        # Typing makes a field's text the user's own again.
        self.type_into("EditRPM", "600")
        marked = self.left_from_before()["marked"]
        self.assertNotIn("EditRPM", marked)
        self.assertIn("EditRPS", marked)

        self.type_into("EditMotorFullSteps", "400")
        self.click_calculate()
        self.assertFalse(self.dialog_state()["open"])
        state = self.left_from_before()
        self.assertEqual(state["marked"], {})
        for field in state["unmarked"]:
            self.assertEqual((field["title"], field["describedBy"]), (field["text"], None))

    def test_fault_shows_a_modal_box_and_the_page_goes_on(self):
        # Full steps "0", read before leaving the field: division by zero.
        self.type_into("EditZvxVelocity", "1049")
        self.type_into("EditMotorFullSteps", "0")
        self.alt_c()
        self.assertEqual(self.dialog_state(), {
            "open": True, "modal": True, "title": "Zorvex Calculator",
            "message": "Floating point division by zero; the motor has 0 full steps per revolution",
            "stop": True, "ok": "OK"})
        # Fields written before the fault keep their texts.
        self.assertTexts({"EditMicrostepFreq": "256103.515625",
                          "EditFullstepFreq": "16006.4697265625",
                          "EditRPS": "0.0", "EditMotorFullSteps": "0"})
        self.keys(Keys.ENTER)
        self.assertFalse(self.dialog_state()["open"])
        self.assertEqual(self.focused(), "EditMotorFullSteps")

        # Edits after the fault are not lost.
        self.type_into("EditMicrostepFreq", "1000")
        self.type_into("EditMotorFullSteps", "400")
        self.click_calculate()
        self.assertFalse(self.dialog_state()["open"])
        self.assertTexts(OVERVIEW_RESULT)

    def test_fault_by_mouse_then_ok_by_mouse(self):
        # Clock "0" read before leaving: the ramp time is 0 / 0.
        self.type_into("EditFClk", "0")
        self.alt_c()
        state = self.dialog_state()
        self.assertEqual(state["message"],
                         "Invalid floating point operation; the clock frequency is 0 Hz")
        ActionChains(self.driver).click(self.element("FaultOk")).perform()
        self.assertFalse(self.dialog_state()["open"])
        self.assertTexts({"EditFClk": "0"})
        self.click_calculate()  # leaving the clock field made it 1
        self.assertFalse(self.dialog_state()["open"])
        self.assertTexts({"EditFClk": "1", "StaticPMul": "243"})


class LanguageTest(PageTest):
    """A browser in English whose person reads German first."""

    languages = "de-DE,de"

    def test_comma_separator_from_the_persons_languages(self):
        self.assertEqual(self.driver.execute_script(
            "return [navigator.languages[0], new Intl.NumberFormat().format(1.5)]"),
            ["de-DE", "1.5"])
        self.type_into("EditMicrostepFreq", "1000,0")
        self.assertEqual(self.refusals("EditMicrostepFreq"), 0)
        self.click_calculate()
        self.assertTexts({"EditZvxPulseDiv": "8", "EditZvxVelocity": "1049",
                          "EditMicrostepFreq": "1000,40435791016",
                          "EditFullstepFreq": "62,525272369385",
                          "StaticTimeToVelocity": "0,537088"})
        self.type_into("EditRPS", "1.5")
        self.assertTexts({"EditRPS": "15"})
        self.assertEqual(self.refusals("EditRPS"), 1)
        self.assertEqual(self.hint_state("EditRPS")["text"], 'Decimal separator here is ","')

    def test_the_details_show_the_persons_separator_from_the_start(self):
        # The figures the page opens with are written with ".".
        fastest = self.driver.execute_script(
            "return document.querySelector('#DetailsVelocityRanges tbody tr').cells[5].textContent")
        self.assertEqual(fastest, "499755,859375")

    def test_separator_read_where_no_thread_of_its_own_starts(self):
        script = self.driver.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument", {"source": "window.Worker = undefined;"})
        try:
            self.setUp()
            self.assertIsNone(self.driver.execute_script("return window.Worker"))
            self.type_into("EditRPS", "1.5")
            self.assertTexts({"EditRPS": "15"})
            self.assertEqual(self.hint_state("EditRPS")["text"], 'Decimal separator here is ","')
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)

    def test_notice_quotes_the_request_as_typed(self):
        self.type_into("EditMicrostepFreq", "499756,50")
        self.alt_c()
        self.assertEqual(
            self.element("UnreachedText").text,
            'The requested Microstep Freq. [Hz] of "499756,50" cannot be reached; the largest '
            "value the registers reach is 499755,859375. The registers were left unchanged.")


class InterfaceLanguageTest(PageTest):
    """A browser in German whose person reads English: the person's
    languages decide."""

    language = "de-DE"
    languages = "en-US"

    def test_point_separator_from_the_persons_languages(self):
        self.assertEqual(self.driver.execute_script("return new Intl.NumberFormat().format(1.5)"),
                         "1,5")
        self.type_into("EditRPS", "1,5")
        self.assertTexts({"EditRPS": "15"})
        self.assertEqual(self.hint_state("EditRPS")["text"], 'Decimal separator here is "."')
        self.type_into("EditMicrostepFreq", "1000.0")
        self.click_calculate()
        self.assertTexts({"EditZvxVelocity": "1049", "EditMicrostepFreq": "1000.40435791016"})


class RegistersTest(PageTest):
    """The registers copied from the page: the core's texts on the
    clipboard, a status line that says so, the text shown where the browser
    refuses the clipboard."""

    def stub_clipboard(self, accepts=True):
        """Records what the page writes to the clipboard, which it accepts
        or refuses as told."""
        self.driver.execute_script("""
            const accepts = arguments[0];
            window.copied = [];
            Object.defineProperty(navigator, 'clipboard', {configurable: true, value: {
              writeText(text) {
                window.copied.push(text);
                return accepts ? Promise.resolve() : Promise.reject(new Error('denied'));
              },
            }});""", accepts)

    def copied(self):
        WebDriverWait(self.driver, 5).until(
            lambda d: d.execute_script("return window.copied.length"))
        return self.driver.execute_script("return window.copied")

    def status(self):
        status = self.element("RegisterCopyStatus")
        WebDriverWait(self.driver, 5).until(lambda d: status.text)
        return status.text

    def test_c_header_of_the_last_run(self):
        self.stub_clipboard()
        self.type_into("EditMicrostepFreq", "1000")
        self.type_into("EditMicrostepHz_s", "1000")
        self.click_calculate()
        ActionChains(self.driver).click(self.element("CopyCHeader")).perform()
        [header] = self.copied()
        for line in ["#define ZORVEX_CLOCK_HZ 16000000", "#define ZORVEX_PULSE_DIV 8",
                     "#define ZORVEX_VELOCITY 1049", "#define ZORVEX_RAMP_DIV 11",
                     "#define ZORVEX_AMAX 1100", "#define ZORVEX_PMUL 130",
                     "#define ZORVEX_PDIV 4", " *   Microstep Freq. [Hz]        1000.40435791016"]:
            self.assertIn(line + "\n", header)
        self.assertEqual(self.status(), "The registers as a C header copied to the clipboard.")
        self.assertFalse(self.element("RegisterCopyText").is_displayed())

    def test_shell_lines_and_the_note_of_an_edit_not_yet_calculated(self):
        self.stub_clipboard()
        self.click_calculate()
        self.type_into("EditZvxVelocity", "1049")
        # The click leaves the field: Velocity 1049 is queued, not yet run; the
        # lines hold what Pulse_Div 0 and Velocity 1049 give.
        ActionChains(self.driver).click(self.element("CopyShellLines")).perform()
        [lines] = self.copied()
        self.assertIn("ZORVEX_VELOCITY=1049\n", lines)
        self.assertIn("ZORVEX_RPM='2400.97045898438'\n", lines)
        self.assertTrue(self.status().startswith(
            "The registers as shell lines copied to the clipboard.\n"), self.status())
        self.assertIn("Calculate brings it into line.", self.status())
        self.assertEqual(self.texts(["EditRPM"]), ["0"])

    def test_a_refused_clipboard_shows_the_text_selected(self):
        self.stub_clipboard(accepts=False)
        ActionChains(self.driver).click(self.element("CopyCHeader")).perform()
        self.assertTrue(self.status().startswith("The browser did not let the page copy"))
        shown = self.element("RegisterCopyText")
        self.assertTrue(shown.is_displayed())
        self.assertEqual(shown.get_attribute("value"), self.copied()[0])
        self.assertEqual(self.driver.execute_script(
            "const t = document.activeElement; return [t.id, t.selectionStart, t.selectionEnd]"),
            ["RegisterCopyText", 0, len(self.copied()[0])])


class RegistersCommaTest(PageTest):
    """A person who reads German: the copies use "." whatever the page
    shows."""

    languages = "de-DE,de"

    def test_shell_lines_use_the_point(self):
        RegistersTest.stub_clipboard(self)
        self.type_into("EditMicrostepFreq", "1000,0")
        self.click_calculate()
        self.assertTexts({"EditMicrostepFreq": "1000,40435791016"})
        ActionChains(self.driver).click(self.element("CopyShellLines")).perform()
        [lines] = RegistersTest.copied(self)
        self.assertIn("ZORVEX_MICROSTEP_HZ='1000.40435791016'\n", lines)


if __name__ == "__main__":
    unittest.main()
