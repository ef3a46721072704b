#!/usr/bin/env bash
# The documents of the packages: docs.sh CASE, CASE one of the functions below.
# SOURCE_DOCS names the Markdown documents whose code blocks are run (copied
# here first).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The HTML pages work offline: every link and picture leads to a file inside
# the package, every #anchor to a heading of its page; both packages hold the
# same pages.
case_html() {
  unpack_linux
  unpack_win
  diff -r "$linux/docs" "$win/docs" || fail "the two packages hold different documents"
  python3 - "$linux" <<'EOF'
import html.parser, os, sys, urllib.parse
root = os.path.realpath(sys.argv[1])

class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids, self.links, self.text, self.in_code = set(), [], [], 0
    def handle_starttag(self, tag, attrs):
        self.in_code += tag in ("pre", "code")
        attrs = dict(attrs)
        if "id" in attrs:
            self.ids.add(attrs["id"])
        for name in ("href", "src"):
            if attrs.get(name) is not None:
                self.links.append(attrs[name])
    def handle_endtag(self, tag):
        self.in_code -= tag in ("pre", "code")
    def handle_data(self, data):
        if not self.in_code:
            self.text.append(data)

pages = {}
for folder, _, files in os.walk(os.path.join(root, "docs")):
    for name in files:
        if name.endswith(".html"):
            page = Page()
            path = os.path.join(folder, name)
            page.feed(open(path, encoding="utf-8").read())
            pages[os.path.realpath(path)] = page
errors, count = [], 0
for path, page in sorted(pages.items()):
    # Markdown the converter left as it was.
    for line in "".join(page.text).splitlines():
        if "](" in line or "**" in line or "```" in line or line.startswith(("|", "#", "- ")):
            errors.append("%s: not converted: %s" % (path, line.strip()))
    for link in page.links:
        count += 1
        url = urllib.parse.urlsplit(link)
        if url.scheme:
            errors.append("%s: %s leads out of the package" % (path, link))
            continue
        target = os.path.realpath(os.path.join(os.path.dirname(path), urllib.parse.unquote(url.path))) if url.path else path
        if not (target == root or target.startswith(root + os.sep)) or not os.path.exists(target):
            errors.append("%s: %s leads to nothing in the package" % (path, link))
        elif url.fragment and (target not in pages or url.fragment not in pages[target].ids):
            errors.append("%s: %s names no heading" % (path, link))
for e in errors:
    print(e)
print("%d links in %d pages, %d broken" % (count, len(pages), len(errors)))
sys.exit(1 if errors or "guide.html" not in {os.path.basename(p) for p in pages} else 0)
EOF
}

# Every C++, C and Python block of the documents is compiled and run against
# the Linux package and its wheel (doc_blocks.py tells the convention).
case_code_blocks() {
  : "${SOURCE_DOCS:?}"
  unpack_linux
  local doc names=()
  for doc in $SOURCE_DOCS; do
    cp "$doc" .
    names+=("$(basename "$doc")")
  done
  run /usr/bin/python3 -m venv venv
  run venv/bin/pip install --no-index "$DIST/$linux_wheel"
  run python3 "$tests_dir/doc_blocks.py" --prefix "$linux" --python "$work/venv/bin/python" \
      --sample "$linux/samples/utf8/JWC_TEMP.TXT" "${names[@]}"
}

"case_$1"
