#!/usr/bin/env bash
# The NuGet package, RirEvade.V.nupkg: csharp.sh CASE, CASE one of the
# functions below. There is no .NET here: NuGet's restore, .NET's loading from
# runtimes/ and .NET Framework on Windows are not tried; Mono stands in.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The package's parts where NuGet looks for them, the version in the
# manifest, and both native libraries those of the archives.
case_layout() {
  mkdir nupkg
  (cd nupkg && unzip -q "$DIST/$nupkg")
  local f
  for f in '[Content_Types].xml' _rels/.rels RirEvade.nuspec LICENSE.txt README.md lib/net45/RirEvade.dll \
           runtimes/win-x64/native/rirevade.dll runtimes/linux-x64/native/librirevade.so; do
    [ -f "nupkg/$f" ] || fail "the NuGet package lacks $f"
  done
  python3 - "$VERSION" <<'EOF' || fail "RirEvade.nuspec or its relations are wrong"
import sys
import xml.etree.ElementTree as ET
version = sys.argv[1]
ns = {"n": "http://schemas.microsoft.com/packaging/2013/05/nuspec.xsd"}
meta = ET.parse("nupkg/RirEvade.nuspec").getroot().find("n:metadata", ns)
assert meta.findtext("n:id", namespaces=ns) == "RirEvade"
assert meta.findtext("n:version", namespaces=ns) == version, meta.findtext("n:version", namespaces=ns)
assert meta.findtext("n:license", namespaces=ns) == "LICENSE.txt"
assert meta.findtext("n:readme", namespaces=ns) == "README.md"
rels = ET.parse("nupkg/_rels/.rels").getroot()
assert [r.get("Target") for r in rels] == ["/RirEvade.nuspec"]
EOF
  unpack_linux
  unpack_win
  cmp nupkg/runtimes/linux-x64/native/librirevade.so "$linux/lib/librirevade.so.$VERSION" ||
    fail "the package's librirevade.so is not the Linux package's"
  cmp nupkg/runtimes/win-x64/native/rirevade.dll "$win/bin/rirevade.dll" ||
    fail "the package's rirevade.dll is not the Windows package's"
}

# The example plug-in compiled against the package's assembly and run under
# Mono through jgbench, with the Linux package's native library; the assembly
# carries the version.
case_mono() {
  mkdir nupkg plugin
  (cd nupkg && unzip -q "$DIST/$nupkg")
  unpack_linux
  cp nupkg/lib/net45/RirEvade.dll plugin/
  run mcs -nologo -warnaserror -r:plugin/RirEvade.dll -out:plugin/Recolour.exe "$linux/examples/recolour/Recolour.cs"
  cat >version.cs <<'EOF'
using System;
using System.Reflection;
static class Version {
  static int Main(string[] args) {
    Assembly a = typeof(RirEvade.Exchange).Assembly;
    string informational = ((AssemblyInformationalVersionAttribute)Attribute.GetCustomAttribute(
        a, typeof(AssemblyInformationalVersionAttribute))).InformationalVersion;
    Console.WriteLine("RirEvade.dll {0}, {1}", a.GetName().Version, informational);
    return a.GetName().Version.ToString() == args[0] + ".0" && informational == args[0] ? 0 : 1;
  }
}
EOF
  run mcs -nologo -r:plugin/RirEvade.dll -out:plugin/version.exe version.cs
  run mono plugin/version.exe "$VERSION"
  printf '#!/bin/sh\nexec mono "$(dirname "$0")/Recolour.exe"\n' >plugin/recolour
  chmod +x plugin/recolour
  run env LD_LIBRARY_PATH="$linux/lib" "$linux/bin/jgbench" run plugin/recolour \
      --drawing "$linux/samples/utf8/JWC_TEMP.TXT" --expect "$linux/examples/recolour/expected/utf8.txt"
}

"case_$1"
