#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the site's index.html: the page with the window's controls in its
markup, from the core's description of the window (WindowJson), and the
Details section's wording and figures as the page opens, so that the whole
page is drawn with it, before the core's module has loaded; the script that
takes input until then (EARLY.js, minified), the script that draws the
Details section (DETAILS.js, minified), the style sheet (STYLE.css) and the
button's glyph (ICON.svg) inline: nothing the page shows at first is
fetched. The page's script (page.js) takes over once the core is there.

Usage: render_window.py INDEX.html OUT.html EARLY.js DETAILS.js STYLE.css ICON.svg COMMAND...
COMMAND prints them (the zorvex_window_json program, under node).
"""
import html
import json
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

# Words a screen reader adds to a caption that the window shows only by its
# place (the clock field's caption is its unit).
HIDDEN_CAPTIONS = {"LblFClk": "Clock frequency in "}


def attributes(**values):
    """ id="a" class="b" ... for the values that are not None; True as a
    bare attribute. Names with _ are written with -."""
    parts = []
    for name, value in values.items():
        name = name.rstrip("_").replace("_", "-")
        if value is True:
            parts.append(f" {name}")
        elif value is not None:
            parts.append(f' {name}="{html.escape(str(value))}"')
    return "".join(parts)


def place(box):
    left, top, width, height = box
    return f"left:{left}px;top:{top}px;width:{width}px;height:{height}px"


def label(row):
    hidden = HIDDEN_CAPTIONS.get(row["label"])
    words = f'<span class="sr-only">{html.escape(hidden)}</span>' if hidden else ""
    return (f'<label{attributes(id=row["label"], for_=row["field"], style=place(row["labelBox"]))}>'
            f'{words}{html.escape(row["caption"])}</label>')


# Where a number too long for its field is drawn elided, over the field.
def elided_view(style=None):
    view = attributes(class_="elided-view", aria_hidden="true", hidden=True, style=style)
    return f"<span{view}></span>"


def spin_field(row):
    field = attributes(id=row["field"], type="text", class_=row["kind"], inputmode="decimal",
                       spellcheck="false", autocomplete="off", data_refused="0", value=row["text"])
    return (f'<div class="spin" style="{place(row["box"])}"><input{field}>{elided_view()}'
            '<span class="spin-buttons" aria-hidden="true"><span class="up"></span>'
            '<span class="down"></span></span></div>')


def choice(row, window):
    options = "".join(f'<option{attributes(selected=i == window["selected"] or None)}>'
                      f'{html.escape(item)}</option>' for i, item in enumerate(window["choices"]))
    return f'<select{attributes(id=row["field"], style=place(row["box"]))}>{options}</select>'


def result(row):
    style = place(row["box"])
    return (f'<output{attributes(id=row["field"], aria_live="polite", style=style)}>'
            f'{html.escape(row["text"])}</output>{elided_view(style)}')


def control(row, window):
    kind = row["kind"]
    if kind in ("integer", "float"):
        return spin_field(row)
    if kind == "choice":
        return choice(row, window)
    if kind == "result":
        return result(row)
    raise ValueError(f"{row['field']}: no control for kind {kind!r}")


def group(box, window):
    rows = []
    for row in box["rows"]:
        # A label left of its field comes before it; the clock's unit, right
        # of its field, after it.
        pair = [label(row), control(row, window)]
        rows.append("".join(reversed(pair) if row["labelBox"][0] > row["box"][0] else pair))
    head = attributes(id=box["id"], class_="group", role="group",
                      aria_labelledby=box["id"] + "Caption", style=place(box["box"]))
    caption = (f'<span id="{box["id"]}Caption" class="group-caption">'
               f'{html.escape(box["caption"])}</span>')
    return f"<div{head}>{caption}\n" + "\n".join(rows) + "\n</div>"


def button(window, glyph):
    description = window["button"]
    text = description["caption"]
    # The letter after "&" is underlined, and Alt with it presses the button.
    at = text.index("&")
    letter = text[at + 1]
    caption = html.escape(text[:at]) + f"<u>{html.escape(letter)}</u>" + html.escape(text[at + 2:])
    head = attributes(id=description["id"], type="button", style=place(description["box"]),
                      aria_keyshortcuts="Alt+" + letter.upper())
    # The calculator glyph before the caption.
    return f"<button{head}>{glyph}<span>{caption}</span></button>"


def controls(window, glyph):
    parts = [group(box, window) for box in window["groups"]]
    parts.append(button(window, glyph))
    # The hint a field shows beside a refused key: a live region, so that a
    # screen reader announces it while the focus stays in the field.
    parts.append('<div id="FieldHint" class="field-hint" role="status"></div>')
    # The description of every field left from before a faulted run.
    parts.append(f'<span id="LeftNote" hidden>{html.escape(window["leftNote"])}</span>')
    return "\n".join(parts)


def sizes(window):
    """The style's sizes: the window's client area and its fonts."""
    values = {
        "--client-width": window["width"], "--client-height": window["height"],
        "--font-size": window["fontPx"], "--min-font-size": window["minFontPx"],
        "--button-font-size": window["button"]["fontPx"],
    }
    return "<style>:root{" + ";".join(f"{name}:{px}px" for name, px in values.items()) + "}</style>"


# The numbers the page's script needs beside the markup, on the form.
def form_data(window):
    return attributes(data_font_px=window["fontPx"], data_min_font_px=window["minFontPx"],
                      data_first_repeat_ms=window["firstRepeatMs"],
                      data_repeat_ms=window["repeatMs"])


def details_at_start(printed):
    """What details.js shows until the core is there, as a JSON data block
    (no "<" in it, so that it cannot end the block)."""
    data = json.dumps({key: printed[key] for key in ("labels", "details", "separator")},
                      ensure_ascii=False, separators=(",", ":")).replace("<", "\\u003c")
    return f'<script type="application/json" id="DetailsAtStart">{data}</script>'


def fill(page, marker, text):
    if page.count(marker) != 1:
        raise ValueError(f"the page has not one {marker}")
    return page.replace(marker, text)


def inline(tag, path, id_=None):
    """A file's text as an element of the page, where the page reads it
    without waiting for another file."""
    text = path.read_text()
    if f"</{tag}" in text.lower():
        raise ValueError(f"{path} would end its own block")
    return f"<{tag}{attributes(id=id_)}>{text}</{tag}>"


SVG = "http://www.w3.org/2000/svg"


def glyph_markup(icon):
    """The calculator glyph on the button: the drawing the window and the
    desktop use, as elements of the markup. An image of it would be a
    document of its own to read before the window is drawn."""
    ElementTree.register_namespace("", SVG)
    drawing = ElementTree.parse(icon).getroot()
    for title in drawing.findall(f"{{{SVG}}}title"):
        drawing.remove(title)
    drawing.attrib.update({"width": "16", "height": "16", "aria-hidden": "true",
                           "focusable": "false"})
    for element in drawing.iter():
        element.tail = element.text = None
    return ElementTree.tostring(drawing, encoding="unicode")


def main():
    template, out, early, details, sheet, icon = map(pathlib.Path, sys.argv[1:7])
    printed = subprocess.run(sys.argv[7:], check=True, capture_output=True, text=True).stdout
    printed = json.loads(printed)
    window = printed["window"]
    page = template.read_text()
    page = fill(page, "<!-- window sizes -->", sizes(window))
    page = fill(page, "<!-- style -->", inline("style", sheet))
    page = fill(page, " data-window", form_data(window))
    page = fill(page, "<!-- window controls -->", controls(window, glyph_markup(icon)))
    page = fill(page, "<!-- details at start -->", details_at_start(printed))
    # Run as soon as the markup before them is read: the one takes input
    # until the core is there, the other draws the Details section.
    page = fill(page, "<!-- early input -->", inline("script", early))
    page = fill(page, "<!-- details script -->", inline("script", details, "DetailsScript"))
    out.write_text(page)


if __name__ == "__main__":
    main()
