# SPDX-License-Identifier: MIT
"""The page's Details section in headless Chromium: below the window,
following every Calculate with the core's texts, its tables and chart
readable without sight, and its inputs worked from the keyboard."""
import unittest

from selenium.webdriver.common.keys import Keys

from page_test import PageTest

TABLE = """
    const table = document.getElementById(arguments[0]);
    const rows = [...table.tBodies[0].rows];
    return {
      caption: table.caption ? table.caption.textContent : null,
      headings: [...table.tHead.rows[0].cells].map((c) => [c.tagName, c.scope, c.textContent]),
      rows: rows.map((r) => [...r.cells].map((c) => c.textContent)),
      current: rows.map((r) => r.getAttribute('aria-current')),
      shown: table.getBoundingClientRect().height > 0,
      focusable: table.parentElement.tabIndex === 0,
    };"""


class DetailsTest(PageTest):
    def table(self, table_id):
        return self.driver.execute_script(TABLE, table_id)

    def test_the_section_lies_below_the_window(self):
        place = self.driver.execute_script("""
            const form = document.getElementById('FormZorvexCalc').getBoundingClientRect();
            const details = document.getElementById('Details');
            const box = details.getBoundingClientRect();
            return [box.top >= form.bottom, box.height > 0,
                    details.querySelector('h2').textContent];""")
        self.assertEqual(place, [True, True, "Details"])

    def test_it_follows_every_calculate(self):
        before = self.table("DetailsVelocityRanges")
        self.assertEqual(before["current"][0], "true")
        self.assertEqual(len(before["rows"]), 16)
        self.assertEqual(before["rows"][0][5], "499755.859375")
        self.assertEqual(before["rows"][15][1], "0.00745058059692383")
        self.assertEqual(before["headings"][0], ["TH", "col", "Pulse_Div"])
        self.assertEqual(before["caption"], "Register ranges: Pulse_Div")

        self.type_into("EditMicrostepFreq", "1000")
        self.click_calculate()
        after = self.table("DetailsVelocityRanges")
        self.assertEqual([i for i, c in enumerate(after["current"]) if c], [8])
        self.assertEqual(after["rows"][8][-1], "current")
        requests = self.table("DetailsRequests")
        self.assertEqual(requests["rows"][0], ["Requested", "1000"])
        self.assertTrue(requests["rows"][1][1].startswith("1000.40435791016 (Pulse_Div 8"))
        self.assertEqual(requests["headings"][1][2], "Microstep Freq. [Hz]")

    def test_tables_hold_only_the_last_run(self):
        # Each table is filled again in place: rows, cells and marks of an
        # earlier run must not stay behind.
        shape = """
            return [...document.querySelectorAll('#Details table')].map((t) => [t.id,
              t.tHead.rows[0].cells.length, [...t.tBodies[0].rows].map((r) => r.cells.length),
              [...t.tBodies[0].rows].filter((r) => r.classList.contains('current')
                || r.hasAttribute('aria-current')).length]);"""
        self.type_into("EditMicrostepFreq", "2500")
        self.type_into("EditMicrostepHz_s", "300")
        self.click_calculate()
        self.assertEqual(len(self.table("DetailsRequests")["headings"]), 3)
        self.type_into("EditMicrostepFreq", "1000")
        self.click_calculate()
        requests = self.table("DetailsRequests")
        self.assertEqual(requests["rows"][0], ["Requested", "1000"])
        self.assertEqual(len(requests["headings"]), 2)
        marked = {"DetailsVelocityRanges": 1, "DetailsAccelerationRanges": 1}
        for table_id, headings, cells, current in self.driver.execute_script(shape):
            with self.subTest(table=table_id):
                self.assertLessEqual(set(cells), {headings})
                self.assertEqual(current, marked.get(table_id, 0))
        ranges = self.table("DetailsVelocityRanges")
        self.assertEqual([i for i, c in enumerate(ranges["current"]) if c], [8])
        self.assertEqual([r[-1] for r in ranges["rows"]].count("current"), 1)

    def test_chart_is_svg_with_its_table_as_text(self):
        chart = "document.getElementById('DetailsVelocityChart')"
        shown = f"return {chart}.getBoundingClientRect().height > 0"
        self.assertFalse(self.driver.execute_script(shown))
        self.type_into("EditRPS", "1")
        self.type_into("EditRPS_s", "10")
        self.click_calculate()
        drawn = self.driver.execute_script(f"""
            const chart = {chart};
            return [chart.namespaceURI, chart.getAttribute('role'),
                    chart.getAttribute('aria-describedby'),
                    chart.querySelector('polyline').getAttribute('points').split(' ').length,
                    chart.getBoundingClientRect().height > 0];""")
        corners = self.table("DetailsProfileCorners")
        self.assertEqual(drawn, ["http://www.w3.org/2000/svg", "img", "DetailsProfileCorners",
                                 len(corners["rows"]), True])
        self.assertEqual(corners["rows"][0], ["0", "0"])
        self.assertEqual(len(corners["rows"]), 4)  # one revolution at 1 rev/s: a trapezoid

    def test_keyboard_types_a_request_in_millimetres(self):
        self.type_into("DetailsLead", "4")
        self.type_into("DetailsMmPerSecond", "10")
        self.keys(Keys.ENTER)
        self.assertTexts({"EditRPS": "2.5"})
        self.alt_c()
        self.assertEqual(self.table("DetailsRequests")["rows"][0], ["Requested", "2.5"])
        linear = self.table("DetailsLinearFigures")
        self.assertEqual(linear["rows"][0], ["Travel per revolution [mm]", "4"])

        self.type_into("DetailsMmPerSecondSquared", "fast")
        self.keys(Keys.ENTER)
        self.assertEqual(self.element("DetailsLinearRequestNote").text,
                         "The acceleration in mm/s\u00b2 is not a number.")

    def test_every_table_is_reachable_by_tab(self):
        regions = self.driver.execute_script("""
            return [...document.querySelectorAll('#Details table')]
                .map((t) => [t.id, t.parentElement.tabIndex,
                             t.parentElement.getAttribute('role'),
                             t.parentElement.getAttribute('aria-label') ===
                                 t.caption.textContent]);""")
        for table_id, tab_index, role, labelled in regions:
            with self.subTest(table=table_id):
                self.assertEqual((tab_index, role, labelled), (0, "region", True))


if __name__ == "__main__":
    unittest.main()
