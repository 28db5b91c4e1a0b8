#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The README's picture of the page: the overview's request (1000 Hz) and an
acceleration of 1000 Hz/s calculated in headless Chromium at 100 % zoom.

Usage: screenshot.py SITE_DIR OUTPUT_PNG [details]
With "details", the picture is of the Details section below the window, with
a lead of 5 mm for the linear axis.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
from browser import Browser  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402


def main():
    site, output = sys.argv[1], sys.argv[2]
    details = sys.argv[3:] == ["details"]
    browser = Browser(width=600, height=2400 if details else 700)
    try:
        driver = browser.driver
        browser.open(site)
        WebDriverWait(driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready"))
        for element_id, text in [("EditMicrostepFreq", "1000"), ("EditMicrostepHz_s", "1000")]:
            driver.execute_script("arguments[0].focus()", driver.find_element(By.ID, element_id))
            ActionChains(driver).send_keys(text).perform()
        ActionChains(driver).click(driver.find_element(By.ID, "BtnCalculate")).perform()
        if details:
            driver.execute_script("arguments[0].focus()", driver.find_element(By.ID, "DetailsLead"))
            ActionChains(driver).send_keys("5").perform()
            driver.find_element(By.ID, "Details").screenshot(output)
        else:
            driver.find_element(By.TAG_NAME, "main").screenshot(output)
    finally:
        browser.close()


if __name__ == "__main__":
    main()
