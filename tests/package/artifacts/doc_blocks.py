#!/usr/bin/env python3
"""Compiles and runs the code blocks of Markdown documents against an unpacked
package, so that the documents never show code that does not work.

    doc_blocks.py --prefix PACKAGE --python VENV_PYTHON --sample JWC_TEMP.TXT FILE.md ...

The blocks marked cpp, c or python are taken, by this convention (also in
docs/development.md):
- A cpp or c block with a main function is a whole program: compiled, linked
  (C++ with the static libraries, C with the shared library) and run.
- Any other cpp block is the body of void fragment(RirEvade::TJGdata& jg), jg
  holding the sample exchange file; it may declare a jg of its own. Any other
  c block is the body of int fragment(void), which returns 0 after it. Their
  #include lines move to the top, where every public header and a few standard
  ones (<cstdint>, <cstdio>, <fstream>, <string>, <type_traits>, <vector>;
  <stdint.h>, <stdio.h>, <string.h>) are included already. They are compiled
  and run.
- A python block is a script, run with the package installed.
Each runs in a folder of its own with a copy of the sample as JWC_TEMP.TXT, and
must exit with 0. Blocks in any other language are left alone; a block that
should not run is marked as text.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

LANGS = {"cpp": "cpp", "c++": "cpp", "c": "c", "python": "python"}
CPP_PRELUDE = """#include <MyFunc/MyFunc.h>
#include <RirEvade/Diagnostics.h>
#include <RirEvade/Draw.h>
#include <RirEvade/Finding.h>
#include <RirEvade/RirEvade.h>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>
"""
C_PRELUDE = """#include <rirevade.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
"""


def blocks_of(path):
    """(line, language, code) of each fenced block in a Markdown file."""
    lines = open(path, encoding="utf-8").read().splitlines()
    found = []
    i = 0
    while i < len(lines):
        m = re.match(r"^(\s*)(```+)\s*([\w+]*)", lines[i])
        if not m:
            i += 1
            continue
        indent, fence, lang = len(m.group(1)), m.group(2), m.group(3).lower()
        j = i + 1
        while j < len(lines) and not re.match(r"^\s*" + fence + r"\s*$", lines[j]):
            j += 1
        body = "\n".join(line[min(indent, len(line) - len(line.lstrip())):] for line in lines[i + 1:j])
        found.append((i + 1, lang, body + "\n"))
        i = j + 1
    return found


def has_main(code):
    return re.search(r"\b(int|void)\s+w?main\s*\(", code) is not None


def split_includes(code):
    includes = [line for line in code.splitlines() if line.lstrip().startswith("#include")]
    rest = [line for line in code.splitlines() if not line.lstrip().startswith("#include")]
    return "\n".join(includes), "\n".join(rest)


def source_of(lang, code):
    """The file to compile for a block, by the convention above."""
    if has_main(code):
        return code
    includes, body = split_includes(code)
    if lang == "cpp":
        return (CPP_PRELUDE + includes + "\n\nvoid fragment([[maybe_unused]] RirEvade::TJGdata& jg) {\n  {\n" + body +
                "\n  }\n}\n\nint main() {\n  RirEvade::TJGdata jg;\n"
                "  if (!jg.OpenTempFile(RirEvade::ExchangeFilePath())) return 1;\n  fragment(jg);\n  return 0;\n}\n")
    return (C_PRELUDE + includes + "\n\nstatic int fragment(void) {\n" + body +
            "\n  return 0;\n}\n\nint main(void) { return fragment(); }\n")


def compile_command(lang, source, program, prefix, fragment):
    include, lib = os.path.join(prefix, "include"), os.path.join(prefix, "lib")
    warnings = ["-Wall", "-Wextra", "-Werror"]
    if fragment:
        # A fragment shows a call; what it declares need not be used.
        warnings += ["-Wno-unused-variable", "-Wno-unused-but-set-variable", "-Wno-unused-result"]
    if lang == "cpp":
        return ["c++", "-std=c++17"] + warnings + ["-I", include, source, "-o", program, "-L", lib,
                                                    "-lRirEvade_Draw", "-lRirEvade", "-lMyFunc"]
    return ["cc", "-std=c99"] + warnings + ["-I", include, source, "-o", program, "-L", lib, "-lrirevade",
                                            "-Wl,-rpath," + lib]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--prefix", required=True, help="the unpacked package")
    parser.add_argument("--python", required=True, help="a Python with the package installed")
    parser.add_argument("--sample", required=True, help="an exchange file to run the blocks on")
    parser.add_argument("--work", default="blocks", help="the folder to work in")
    parser.add_argument("documents", nargs="+")
    args = parser.parse_args(argv[1:])

    passed, failed = 0, []
    for document in args.documents:
        for line, lang, code in blocks_of(document):
            if lang not in LANGS:
                continue
            lang = LANGS[lang]
            name = "%s-%d" % (os.path.basename(document).replace(".", "-"), line)
            folder = os.path.join(args.work, name)
            os.makedirs(folder)
            shutil.copyfile(args.sample, os.path.join(folder, "JWC_TEMP.TXT"))
            where = "%s:%d (%s)" % (document, line, lang)
            if lang == "python":
                script = os.path.join(folder, "block.py")
                with open(script, "w", encoding="utf-8") as f:
                    f.write(code)
                steps = [[args.python, "block.py"]]
            else:
                source = os.path.join(folder, "block." + lang)
                with open(source, "w", encoding="utf-8") as f:
                    f.write(source_of(lang, code))
                program = os.path.join(folder, "block")
                steps = [compile_command(lang, source, program, args.prefix, not has_main(code)), ["./block"]]
            for step in steps:
                result = subprocess.run(step, cwd=folder if step[0] in ("./block", args.python) else None,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
                if result.returncode != 0:
                    failed.append(where)
                    print("FAILED %s: %s exited with %d\n%s" % (where, " ".join(step), result.returncode,
                                                                 result.stdout), file=sys.stderr)
                    break
            else:
                passed += 1
                print("ok %s" % where)
    print("%d passed, %d failed" % (passed, len(failed)))
    for where in failed:
        print("  failed: " + where)
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
