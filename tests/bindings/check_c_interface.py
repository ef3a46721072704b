"""Checks that every binding declares the C interface as rirevade.h does.

rirevade.h is the one declaration of the C interface. This compares, function
by function and argument by argument, what the Python package's prototypes
(rirevade._native.PROTOTYPES) and the C# binding's P/Invoke declarations say
with the header, and that rirevade.def exports every function: a function
that a binding lacks, declares with another number of arguments, or with an
argument or result of another kind (a 32-bit integer, a one-byte boolean, a
real, a size, a pointer) fails the check.

    python3 check_c_interface.py HEADER DEF CSHARP_SOURCE [CSHARP_SOURCE ...]

The Python package is imported (RIREVADE_LIBRARY and PYTHONPATH as for its
tests), so its prototypes are the ones it really installs.
"""

import re
import sys

# ---- kinds of arguments ---------------------------------------------------------
# i32: a 32-bit integer (int32_t, int, an enum); bool: a C bool (one byte);
# f64: double; size: size_t; ptr: any pointer (data, texts, handles,
# callbacks); void: no result.


def c_kind(declaration):
    """The kind of a C parameter or result, its name (if any) removed."""
    d = re.sub(r"\bconst\b", " ", declaration).strip()
    if "*" in d or "(" in d:
        return "ptr"
    words = d.split()
    if not words:
        return "void"
    base = words[0]
    table = {"void": "void", "int32_t": "i32", "int": "i32", "rirevade_status": "i32", "bool": "bool",
             "double": "f64", "size_t": "size", "rirevade_escape_probe": "ptr"}
    if base in table:
        return table[base]
    if base.endswith("_fn") or base.endswith("_probe") or base.endswith("_callback"):
        return "ptr"
    return "struct " + base


def split_params(text):
    """The comma-separated parameters of text, brackets respected."""
    params, depth, current = [], 0, ""
    for ch in text:
        if ch in "([<":
            depth += 1
        elif ch in ")]>":
            depth -= 1
        if ch == "," and depth == 0:
            params.append(current.strip())
            current = ""
        else:
            current += ch
    if current.strip():
        params.append(current.strip())
    return params


def header_functions(path):
    """{name: (result kind, [argument kinds])} of every RIREVADE_API function."""
    text = open(path, encoding="utf-8").read()
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    functions = {}
    for m in re.finditer(r"RIREVADE_API\s+([^;(]*?)\b(rirevade_\w+)\s*\(([^;]*?)\)\s*;", text, re.S):
        result, name, params = m.group(1), m.group(2), m.group(3)
        args = [] if params.strip() in ("", "void") else [c_kind(p) for p in split_params(params)]
        functions[name] = (c_kind(result), args)
    return functions


def def_names(path):
    names = set()
    for line in open(path, encoding="utf-8"):
        m = re.match(r"^\s+(rirevade_\w+)\s*$", line)
        if m:
            names.add(m.group(1))
    return names

# ---- Python ------------------------------------------------------------------------


def python_kind(t):
    import ctypes
    if t is None:
        return "void"
    table = {ctypes.c_int32: "i32", ctypes.c_int: "i32", ctypes.c_bool: "bool", ctypes.c_double: "f64",
             ctypes.c_size_t: "size", ctypes.c_void_p: "ptr", ctypes.c_char_p: "ptr"}
    if t in table:
        return table[t]
    if isinstance(t, type) and issubclass(t, (ctypes._Pointer, ctypes._CFuncPtr)):
        return "ptr"
    if isinstance(t, type) and issubclass(t, ctypes.Structure):
        return "struct"
    return "unknown " + repr(t)


def python_functions():
    from rirevade import _native
    return {name: (python_kind(restype), [python_kind(a) for a in argtypes])
            for name, (argtypes, restype) in _native.PROTOTYPES.items()}

# ---- C# ------------------------------------------------------------------------------


def csharp_kind(param, delegates):
    """The kind of a C# parameter or result as P/Invoke marshals it."""
    p = re.sub(r"\[[A-Za-z][^\]]*\]", " ", param)  # attributes such as [MarshalAs(...)], [In]
    words = p.split()
    if not words:
        return "void"
    marshal_i1 = "UnmanagedType.I1" in param or "UnmanagedType.U1" in param
    if words[0] in ("ref", "out", "in") or words[0].endswith("[]"):
        return "ptr"
    base = words[0]
    table = {"void": "void", "int": "i32", "Int32": "i32", "uint": "i32", "double": "f64",
             "UIntPtr": "size", "nuint": "size", "IntPtr": "ptr", "string": "ptr", "byte*": "ptr"}
    if base == "bool":
        return "bool" if marshal_i1 else "bool4 (marshalled as a 4-byte BOOL; needs MarshalAs I1)"
    if base in table:
        return table[base]
    # A SafeHandle (ExchangeHandle) is marshalled as the pointer it holds.
    if base.endswith("*") or base in delegates or base.endswith("Handle"):
        return "ptr"
    return "struct " + base


def csharp_functions(paths):
    functions = {}
    for path in paths:
        text = open(path, encoding="utf-8").read()
        text = re.sub(r"//[^\n]*", " ", text)
        delegates = set(re.findall(r"\bdelegate\s+\w+\s+(\w+)\s*\(", text))
        for m in re.finditer(r"\[DllImport\(", text):
            rest = text[m.end():]
            # The declaration runs from behind the attributes to the first ';'.
            decl = rest[:rest.index(";")]
            decl = decl[decl.index("]") + 1:]
            sm = re.search(r"\bextern\s+(.*?)\b(rirevade_\w+)\s*\((.*)\)\s*$", decl, re.S)
            if not sm:
                continue
            result = re.sub(r"\[[^\]]*\]", " ", sm.group(1))
            returns_i1 = "UnmanagedType.I1" in decl[:decl.index(sm.group(2))]
            kind = csharp_kind(result, delegates)
            if returns_i1 and kind.startswith("bool"):
                kind = "bool"
            args = [csharp_kind(p, delegates) for p in split_params(sm.group(3))]
            functions[sm.group(2)] = (kind, args)
    return functions

# ---- the comparison ------------------------------------------------------------------------


def compare(label, header, binding, problems):
    for name in sorted(set(header) - set(binding)):
        problems.append("%s lacks %s" % (label, name))
    for name in sorted(set(binding) - set(header)):
        problems.append("%s declares %s, which rirevade.h does not" % (label, name))
    for name in sorted(set(header) & set(binding)):
        (hr, ha), (br, ba) = header[name], binding[name]
        # A struct result or argument passed by value must be one in the binding too.
        norm = lambda k: "struct" if k.startswith("struct") else k
        if norm(hr) != norm(br):
            problems.append("%s: %s returns %s, rirevade.h %s" % (label, name, br, hr))
        if len(ha) != len(ba):
            problems.append("%s: %s takes %d arguments, rirevade.h %d" % (label, name, len(ba), len(ha)))
            continue
        for k, (h, b) in enumerate(zip(ha, ba)):
            if norm(h) != norm(b):
                problems.append("%s: %s argument %d is %s, rirevade.h says %s" % (label, name, k + 1, b, h))


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    header = header_functions(argv[1])
    if len(header) < 100:
        print("only %d functions found in %s" % (len(header), argv[1]))
        return 1
    problems = []
    exported = def_names(argv[2])
    for name in sorted(set(header) - exported):
        problems.append("rirevade.def lacks %s" % name)
    for name in sorted(exported - set(header)):
        problems.append("rirevade.def exports %s, which rirevade.h does not declare" % name)
    compare("Python", header, python_functions(), problems)
    compare("C#", header, csharp_functions(argv[3:]), problems)
    for p in problems:
        print(p)
    print("%d functions of rirevade.h checked against rirevade.def, Python and C#: %s"
          % (len(header), "%d problems" % len(problems) if problems else "all agree"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
