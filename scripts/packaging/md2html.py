#!/usr/bin/env python3
"""Converts the project's Markdown documents into HTML pages for the download
packages, with the standard library only.

    md2html.py OUT_DIR SOURCE.md=PAGE.html [SOURCE.md=PAGE.html ...]

SOURCE paths are relative to the current folder (the repository), PAGE paths
to OUT_DIR (the package's root). It covers the Markdown the documents use:
ATX headings (with GitHub's anchors), paragraphs, nested lists, tables, fenced
code, rules, inline code, bold, links and images, backslash escapes. A link
to another converted document leads to its page; any other relative link keeps
its place relative to the repository, so an image is copied to that place
under OUT_DIR and anything else (an example's folder, say) must already be
there. A link to a file the package does not hold, or to an anchor a page
does not have, stops the conversion with status 1.
"""
import html
import os
import re
import shutil
import sys

IMAGE_SUFFIXES = (".png", ".jpg", ".jpeg", ".gif", ".svg")

# ---- blocks -----------------------------------------------------------------

FENCE = re.compile(r"^( {0,3})(`{3,}|~{3,})\s*([^`\s]*)")
HEADING = re.compile(r"^ {0,3}(#{1,6})\s+(.*?)(\s+#+)?\s*$")
RULE = re.compile(r"^ {0,3}([-*_])(\s*\1){2,}\s*$")
LIST_ITEM = re.compile(r"^( {0,3})([-*+]|\d{1,9}[.)])( +|$)(.*)$")
TABLE_RULE = re.compile(r"^\s*\|?\s*:?-+:?\s*(\|\s*:?-+:?\s*)*\|?\s*$")


def indent_of(line):
    return len(line) - len(line.lstrip(" "))


def starts_block(line):
    """Whether the line begins a block that ends a paragraph."""
    return bool(FENCE.match(line) or HEADING.match(line) or RULE.match(line) or LIST_ITEM.match(line))


def parse_blocks(lines):
    """The blocks of some lines: tuples whose first item names the kind."""
    blocks = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.strip():
            i += 1
            continue
        m = FENCE.match(line)
        if m:
            indent, fence, lang = len(m.group(1)), m.group(2), m.group(3)
            body = []
            i += 1
            while i < len(lines):
                closing = lines[i].strip()
                if closing.startswith(fence[0] * len(fence)) and not closing.strip(fence[0]):
                    i += 1
                    break
                cut = min(indent, indent_of(lines[i]))
                body.append(lines[i][cut:])
                i += 1
            blocks.append(("code", lang, "\n".join(body)))
            continue
        m = HEADING.match(line)
        if m:
            blocks.append(("heading", len(m.group(1)), m.group(2)))
            i += 1
            continue
        if RULE.match(line):
            blocks.append(("rule",))
            i += 1
            continue
        if "|" in line and i + 1 < len(lines) and TABLE_RULE.match(lines[i + 1]) and "-" in lines[i + 1]:
            i = parse_table(lines, i, blocks)
            continue
        if LIST_ITEM.match(line):
            i = parse_list(lines, i, blocks)
            continue
        text = [line.strip()]
        i += 1
        while i < len(lines) and lines[i].strip() and not starts_block(lines[i]):
            text.append(lines[i].strip())
            i += 1
        blocks.append(("paragraph", "\n".join(text)))
    return blocks


def split_row(line):
    """The cells of a table row; a | inside a code span or escaped stays."""
    line = line.strip()
    if line.startswith("|"):
        line = line[1:]
    if line.endswith("|") and not line.endswith("\\|"):
        line = line[:-1]
    cells, cell, ticks, k = [], "", 0, 0
    while k < len(line):
        c = line[k]
        if c == "\\" and k + 1 < len(line) and line[k + 1] == "|":
            cell += "|"
            k += 2
            continue
        if c == "`":
            run = len(line[k:]) - len(line[k:].lstrip("`"))
            if ticks == 0:
                ticks = run
            elif ticks == run:
                ticks = 0
            cell += "`" * run
            k += run
            continue
        if c == "|" and ticks == 0:
            cells.append(cell.strip())
            cell = ""
        else:
            cell += c
        k += 1
    cells.append(cell.strip())
    return cells


def parse_table(lines, i, blocks):
    header = split_row(lines[i])
    aligns = []
    for cell in split_row(lines[i + 1]):
        left, right = cell.startswith(":"), cell.endswith(":")
        aligns.append("center" if left and right else "right" if right else "left" if left else "")
    rows = []
    i += 2
    while i < len(lines) and lines[i].strip() and "|" in lines[i]:
        rows.append(split_row(lines[i]))
        i += 1
    blocks.append(("table", header, aligns, rows))
    return i


def parse_list(lines, i, blocks):
    first = LIST_ITEM.match(lines[i])
    ordered = first.group(2)[-1] in ".)"
    marker_kind = first.group(2)[-1] if ordered else first.group(2)
    start = int(first.group(2)[:-1]) if ordered else 1
    items = []
    loose = False
    while i < len(lines):
        m = LIST_ITEM.match(lines[i])
        if not m or (m.group(2)[-1] if ordered else m.group(2)) != marker_kind \
                or (m.group(2)[-1] in ".)") != ordered:
            break
        content = len(m.group(1)) + len(m.group(2)) + max(1, min(len(m.group(3)), 4))
        body = [m.group(4)]
        i += 1
        blank_before = False
        while i < len(lines):
            line = lines[i]
            if not line.strip():
                body.append("")
                blank_before = True
                i += 1
                continue
            if indent_of(line) >= content:
                body.append(line[content:])
                blank_before = False
                i += 1
                continue
            if not blank_before and not starts_block(line) and body[-1].strip():
                body.append(line.strip())   # a lazy continuation of the paragraph
                i += 1
                continue
            break
        while body and not body[-1].strip():
            body.pop()
            i -= 1
        if any(not b.strip() for b in body):
            loose = True
        items.append(parse_blocks(body))
        # A blank line between two items makes the list loose.
        j = i
        while j < len(lines) and not lines[j].strip():
            j += 1
        if j > i and j < len(lines) and LIST_ITEM.match(lines[j]):
            loose = True
        i = j if j < len(lines) and LIST_ITEM.match(lines[j]) else i
    blocks.append(("list", ordered, start, loose, items))
    while i < len(lines) and not lines[i].strip():
        i += 1
    return i


# ---- inline -----------------------------------------------------------------


def plain_text(text):
    """A heading's text as GitHub makes its anchor from: no markup."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = text.replace("`", "").replace("**", "")
    return re.sub(r"\\(.)", r"\1", text)


def slug(text):
    """GitHub's anchor for a heading (without the number of a repeat)."""
    s = plain_text(text).strip().lower()
    s = re.sub(r"[^\w\- ]", "", s)
    return s.replace(" ", "-")


class Page:
    def __init__(self, source, target):
        self.source = source          # repository path of the .md
        self.target = target          # package path of the .html
        with open(source, encoding="utf-8") as f:
            self.blocks = parse_blocks(f.read().splitlines())
        self.anchors = {}
        self.heading_ids = []
        for block in walk(self.blocks):
            if block[0] == "heading":
                base = slug(block[2])
                n = self.anchors.get(base, 0)
                self.anchors[base] = n + 1
                anchor = base if n == 0 else "%s-%d" % (base, n)
                self.anchors.setdefault(anchor, 1)
                self.heading_ids.append(anchor)
        self.title = next((plain_text(b[2]) for b in walk(self.blocks) if b[0] == "heading"), source)


def walk(blocks):
    for block in blocks:
        yield block
        if block[0] == "list":
            for item in block[4]:
                yield from walk(item)


class Converter:
    def __init__(self, out_dir, pages):
        self.out_dir = out_dir
        self.pages = pages
        self.by_source = {os.path.normpath(p.source): p for p in pages}
        self.errors = []
        self.copied = set()

    def link(self, page, url, image):
        """The href or src of a link written in page."""
        if re.match(r"^[A-Za-z][A-Za-z0-9+.-]*:", url):
            return url
        path, _, fragment = url.partition("#")
        if not path:
            if fragment not in page.anchors:
                self.errors.append("%s: no heading for the link #%s" % (page.source, fragment))
            return url
        repo_path = os.path.normpath(os.path.join(os.path.dirname(page.source), path))
        here = os.path.dirname(page.target)
        target_page = self.by_source.get(repo_path)
        if target_page:
            if fragment and fragment not in target_page.anchors:
                self.errors.append("%s: %s has no heading for #%s" % (page.source, path, fragment))
            href = os.path.relpath(target_page.target, here or ".")
            return href + ("#" + fragment if fragment else "")
        out_path = os.path.join(self.out_dir, repo_path)
        if image or repo_path.lower().endswith(IMAGE_SUFFIXES):
            if not os.path.isfile(repo_path):
                self.errors.append("%s: the picture %s is missing" % (page.source, repo_path))
            elif repo_path not in self.copied:
                os.makedirs(os.path.dirname(out_path) or ".", exist_ok=True)
                shutil.copyfile(repo_path, out_path)
                self.copied.add(repo_path)
        elif not os.path.exists(out_path):
            self.errors.append("%s: the link to %s leads to nothing the package holds" % (page.source, path))
        href = os.path.relpath(repo_path, here or ".").replace(os.sep, "/")
        return href + ("#" + fragment if fragment else "")

    def inline(self, page, text):
        held = []

        def hold(fragment):
            held.append(fragment)
            return "\x00%d\x00" % (len(held) - 1)

        # Code spans first: nothing inside them is markup.
        out, k = "", 0
        while k < len(text):
            if text[k] == "`":
                run = len(text[k:]) - len(text[k:].lstrip("`"))
                end = text.find("`" * run, k + run)
                while end != -1 and text[end + run:end + run + 1] == "`":
                    end = text.find("`" * run, end + run + 1)
                if end != -1:
                    code = text[k + run:end].replace("\n", " ")
                    if code.startswith(" ") and code.endswith(" ") and code.strip():
                        code = code[1:-1]
                    out += hold("<code>%s</code>" % html.escape(code, quote=False))
                    k = end + run
                    continue
                out += text[k:k + run]
                k += run
                continue
            if text[k] == "\\" and k + 1 < len(text) and text[k + 1] in "\\`*_{}[]()#+-.!|<>\"'":
                out += hold(html.escape(text[k + 1]))
                k += 2
                continue
            out += text[k]
            k += 1
        out = html.escape(out, quote=False)

        def image(m):
            return hold('<img src="%s" alt="%s">' % (html.escape(self.link(page, m.group(2), True)),
                                                     html.escape(unhold(m.group(1), held))))

        def anchor(m):
            return hold('<a href="%s">%s</a>' % (html.escape(self.link(page, m.group(2), False)), m.group(1)))

        out = re.sub(r"!\[([^\]]*)\]\(([^()\s]+)\)", image, out)
        out = re.sub(r"\[([^\]]+)\]\(([^()\s]+)\)", anchor, out)
        out = re.sub(r"\*\*(\S(?:.*?\S)?)\*\*", r"<strong>\1</strong>", out, flags=re.S)
        return unhold(out, held)

    def blocks(self, page, blocks, tight=False):
        parts = []
        heading_ids = iter(page.heading_ids)
        self._render(page, blocks, tight, parts, heading_ids)
        return "\n".join(parts)

    def _render(self, page, blocks, tight, parts, heading_ids):
        for block in blocks:
            kind = block[0]
            if kind == "heading":
                anchor = next(heading_ids)
                parts.append('<h%d id="%s">%s</h%d>' % (block[1], anchor, self.inline(page, block[2]), block[1]))
            elif kind == "paragraph":
                text = self.inline(page, block[1])
                parts.append(text if tight else "<p>%s</p>" % text)
            elif kind == "code":
                lang = ' class="language-%s"' % html.escape(block[1]) if block[1] else ""
                parts.append("<pre><code%s>%s</code></pre>" % (lang, html.escape(block[2], quote=False)))
            elif kind == "rule":
                parts.append("<hr>")
            elif kind == "table":
                parts.append(self.table(page, block))
            elif kind == "list":
                ordered, start, loose, items = block[1:]
                tag = "ol" if ordered else "ul"
                opening = '<ol start="%d">' % start if ordered and start != 1 else "<%s>" % tag
                parts.append(opening)
                for item in items:
                    inner = []
                    self._render(page, item, not loose, inner, heading_ids)
                    parts.append("<li>%s</li>" % "\n".join(inner))
                parts.append("</%s>" % tag)

    def table(self, page, block):
        header, aligns, rows = block[1:]

        def cell(tag, k, text):
            align = aligns[k] if k < len(aligns) and aligns[k] else ""
            style = ' style="text-align:%s"' % align if align else ""
            return "<%s%s>%s</%s>" % (tag, style, self.inline(page, text), tag)

        lines = ["<table>", "<thead><tr>%s</tr></thead>" % "".join(cell("th", k, t) for k, t in enumerate(header)),
                 "<tbody>"]
        for row in rows:
            row = (row + [""] * len(header))[:len(header)]
            lines.append("<tr>%s</tr>" % "".join(cell("td", k, t) for k, t in enumerate(row)))
        lines += ["</tbody>", "</table>"]
        return "\n".join(lines)


def unhold(text, held):
    while "\x00" in text:
        text = re.sub(r"\x00(\d+)\x00", lambda m: held[int(m.group(1))], text)
    return text


STYLE = """body { font-family: sans-serif; max-width: 56em; margin: 2em auto; padding: 0 1em; line-height: 1.45; }
code, pre { font-family: monospace; background: #f4f4f4; }
pre { padding: 0.6em; overflow-x: auto; }
table { border-collapse: collapse; margin: 0.8em 0; }
th, td { border: 1px solid #ccc; padding: 0.25em 0.5em; vertical-align: top; }
img { max-width: 100%; }"""


def write_page(converter, page):
    body = converter.blocks(page, page.blocks)
    path = os.path.join(converter.out_dir, page.target)
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write('<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
                "<title>%s</title>\n<style>\n%s\n</style>\n</head>\n<body>\n%s\n</body>\n</html>\n"
                % (html.escape(page.title), STYLE, body))


def main(argv):
    if len(argv) < 3 or any("=" not in a for a in argv[2:]):
        print("usage: md2html.py OUT_DIR SOURCE.md=PAGE.html ...", file=sys.stderr)
        return 2
    out_dir = argv[1]
    pages = [Page(*a.split("=", 1)) for a in argv[2:]]
    converter = Converter(out_dir, pages)
    for page in pages:
        write_page(converter, page)
    for error in converter.errors:
        print("md2html: " + error, file=sys.stderr)
    return 1 if converter.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
