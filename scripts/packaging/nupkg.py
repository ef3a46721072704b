#!/usr/bin/env python3
"""Lays out and zips the NuGet package of the C# binding, with the standard
library only (there is no .NET SDK to run 'dotnet pack' on the build machine).

    nupkg.py OUT.nupkg --version V --assembly RirEvade.dll --tfm net45 \\
             --native RID=FILE [--native RID=FILE ...] --license LICENSE --readme README.md

A .nupkg is a zip: the .nuspec at its root, [Content_Types].xml and
_rels/.rels as the Open Packaging Conventions ask, lib/<tfm>/ the managed
assembly, runtimes/<rid>/native/ the native library of each platform (the
binding's [DllImport("rirevade")] finds rirevade.dll or librirevade.so there),
the licence and the readme. Entries are written in a fixed order with a fixed
time, so the same inputs give the same bytes.
"""
import argparse
import os
import sys
import zipfile
from xml.sax.saxutils import escape

PACKAGE_ID = "RirEvade"
DESCRIPTION = ("The exchange library for plug-ins of the host CAD program's external transformation: "
               "reads JWC_TEMP.TXT and writes the plug-in's answer. P/Invoke binding over the native "
               "library rirevade (rirevade.dll, librirevade.so), both inside.")
FIXED_TIME = (2020, 1, 1, 0, 0, 0)

# The NuGet name of each .NET target framework moniker used here.
FRAMEWORKS = {"net45": ".NETFramework4.5", "net462": ".NETFramework4.6.2", "netstandard2.0": ".NETStandard2.0"}


def nuspec(version, tfm, readme_name, license_name):
    return """<?xml version="1.0" encoding="utf-8"?>
<package xmlns="http://schemas.microsoft.com/packaging/2013/05/nuspec.xsd">
  <metadata>
    <id>{id}</id>
    <version>{version}</version>
    <authors>The RirEvade authors</authors>
    <license type="file">{license}</license>
    <readme>{readme}</readme>
    <description>{description}</description>
    <tags>cad plugin exchange native</tags>
    <dependencies>
      <group targetFramework="{framework}" />
    </dependencies>
  </metadata>
</package>
""".format(id=PACKAGE_ID, version=escape(version), license=escape(license_name), readme=escape(readme_name),
           description=escape(DESCRIPTION), framework=FRAMEWORKS[tfm])


CONTENT_TYPES = """<?xml version="1.0" encoding="utf-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
  <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml" />
  <Default Extension="nuspec" ContentType="application/octet" />
  <Default Extension="dll" ContentType="application/octet" />
  <Default Extension="so" ContentType="application/octet" />
  <Default Extension="txt" ContentType="application/octet" />
  <Default Extension="md" ContentType="application/octet" />
</Types>
"""

RELS = """<?xml version="1.0" encoding="utf-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Type="http://schemas.microsoft.com/packaging/2010/07/manifest" Target="/{id}.nuspec" Id="R0" />
</Relationships>
""".format(id=PACKAGE_ID)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--version", required=True)
    parser.add_argument("--assembly", required=True)
    parser.add_argument("--tfm", required=True, choices=sorted(FRAMEWORKS))
    parser.add_argument("--native", action="append", default=[], metavar="RID=FILE")
    parser.add_argument("--license", required=True)
    parser.add_argument("--readme", required=True)
    args = parser.parse_args(argv[1:])

    entries = [
        ("[Content_Types].xml", CONTENT_TYPES.encode()),
        ("_rels/.rels", RELS.encode()),
        (PACKAGE_ID + ".nuspec", nuspec(args.version, args.tfm, "README.md", "LICENSE.txt").encode()),
        ("LICENSE.txt", open(args.license, "rb").read()),
        ("README.md", open(args.readme, "rb").read()),
        ("lib/%s/%s" % (args.tfm, os.path.basename(args.assembly)), open(args.assembly, "rb").read()),
    ]
    for native in args.native:
        rid, _, path = native.partition("=")
        if not rid or not path:
            parser.error("--native takes RID=FILE")
        name = os.path.basename(path)
        if name.startswith("librirevade.so"):
            name = "librirevade.so"   # the name the runtime looks for [DllImport("rirevade")]
        entries.append(("runtimes/%s/native/%s" % (rid, name), open(path, "rb").read()))

    tmp = args.out + ".tmp"
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, data)
    os.replace(tmp, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
