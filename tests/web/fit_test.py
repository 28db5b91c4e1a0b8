# SPDX-License-Identifier: MIT
"""The page on a phone's screen, by touch, and on a wide screen."""
import time
import unittest

from page_test import LAYOUT, PageTest

# What the screen shows of the window: the visible part of the page, the
# window's box (title bar to the bottom of the client area) and the client
# area, in the page's CSS pixels, and how far the page can be scrolled sideways.
SHOWN = """
    const title = document.querySelector('.window-title').getBoundingClientRect();
    const form = document.getElementById('FormZorvexCalc').getBoundingClientRect();
    window.scrollTo(1000, 0);
    const v = visualViewport;
    return {scale: v.scale, left: v.pageLeft, right: v.pageLeft + v.width,
            windowLeft: title.left + scrollX, windowRight: form.right + scrollX,
            formWidth: form.width, formHeight: form.height,
            sideways: document.documentElement.scrollWidth - innerWidth};"""


class ScreenTest(PageTest):
    """A browser whose screen is `width` by `height` CSS pixels; `touch`
    makes it a phone: a mobile viewport and a touch screen."""

    width, height, touch = 1280, 800, False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.emulate(cls.width)

    @classmethod
    def emulate(cls, width):
        cls.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": cls.height, "screenWidth": width,
            "screenHeight": cls.height, "deviceScaleFactor": 2 if cls.touch else 1,
            "mobile": cls.touch})
        cls.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                   {"enabled": cls.touch, "maxTouchPoints": 5})

    def shown(self):
        return self.driver.execute_script(SHOWN)

    def assertWholeWindowShown(self, shown):
        self.assertLessEqual(shown["sideways"], 1)
        self.assertGreaterEqual(shown["windowLeft"], shown["left"])
        self.assertLessEqual(shown["windowRight"], shown["right"])
        # Scaled as a whole: the layout inside stays the window's.
        self.assertEqual((shown["formWidth"], shown["formHeight"]), (449, 393))


class PhoneTest(ScreenTest):
    width, height, touch = 360, 740, True

    def tearDown(self):
        self.emulate(self.width)

    def test_a_narrow_screen_shows_the_whole_window_scaled_to_its_width(self):
        for width in (360, 320):
            with self.subTest(width=width):
                self.emulate(width)
                self.setUp()
                shown = self.shown()
                self.assertWholeWindowShown(shown)
                # Scaled to the width, not further: the window's margins fill it.
                self.assertAlmostEqual(shown["scale"], width / 465, places=2)
                self.assertLessEqual(shown["right"] - shown["left"], 466)

    def touch_at(self, element, hold):
        """A finger on the middle of the element for `hold` seconds."""
        x, y = self.driver.execute_script("""
            const r = arguments[0].getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", element)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        time.sleep(hold)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})

    def velocity(self):
        return int(self.texts(["EditZvxVelocity"])[0])

    def test_a_tap_steps_once_and_a_long_press_repeats(self):
        up = self.driver.find_element(
            "css selector", "#EditZvxVelocity ~ .spin-buttons .up")
        self.touch_at(up, 0.05)
        time.sleep(0.6)  # past the first repeat's delay: a tap does not repeat
        self.assertEqual(self.velocity(), 1)
        self.assertEqual(self.focused(), "EditZvxVelocity")
        self.touch_at(up, 1.05)
        stepped = self.velocity() - 1
        # One step at once, the next after 400 ms, then one every 100 ms.
        self.assertGreaterEqual(stepped, 3)
        self.assertLessEqual(stepped, 9)
        time.sleep(0.3)  # lifted: no more steps
        self.assertEqual(self.velocity() - 1, stepped)
        self.assertFalse(self.driver.execute_script("return getSelection().toString()"))


class WideScreenTest(ScreenTest):
    def test_a_wide_screen_shows_the_window_at_full_size_in_place(self):
        shown = self.shown()
        self.assertWholeWindowShown(shown)
        self.assertEqual(shown["scale"], 1)
        boxes = self.driver.execute_script("""
            const form = document.getElementById('FormZorvexCalc').getBoundingClientRect();
            return arguments[0].map((id) => {
              let e = document.getElementById(id);
              if (e.parentElement.classList.contains('spin')) e = e.parentElement;
              const r = e.getBoundingClientRect();
              return [r.left - form.left, r.top - form.top, r.width, r.height];
            });""", list(LAYOUT))
        self.assertEqual(dict(zip(LAYOUT, map(tuple, boxes))), LAYOUT)


if __name__ == "__main__":
    unittest.main()
