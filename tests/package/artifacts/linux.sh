#!/usr/bin/env bash
# The Linux package, RirEvade-V-linux-x86_64.tar.gz, as a user unpacks and
# uses it: linux.sh CASE, CASE one of the functions below.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# What the package holds, its version in its files, and a library that needs
# nothing beyond the C library and exports the C interface only.
case_layout() {
  unpack_linux
  local f
  for f in README.txt bin/jgdump bin/jgdraw bin/jgbench include/rirevade.h include/RirEvade/RirEvade.h \
           include/MyFunc/MyFunc.h lib/libMyFunc.a lib/libRirEvade.a lib/libRirEvade_Draw.a \
           lib/librirevade.so.$VERSION lib/cmake/RirEvade/RirEvadeConfig.cmake \
           lib/cmake/RirEvade/RirEvadeConfigVersion.cmake lib/cmake/RirEvade/RirEvadePluginTest.cmake \
           python/$linux_wheel csharp/$nupkg csharp/RirEvade.cs examples/recolour/recolour.cpp \
           examples/recolour/expected/utf8.txt samples/utf8/JWC_TEMP.TXT samples/sjis/JWC_TEMP.TXT \
           docs/guide.html docs/index.html docs/CHANGELOG.html docs/LICENSE; do
    [ -f "$linux/$f" ] || fail "the package lacks $f"
  done
  [ "$(readlink "$linux/lib/librirevade.so.1")" = "librirevade.so.$VERSION" ] || fail "librirevade.so.1 is no link to librirevade.so.$VERSION"
  [ "$(readlink "$linux/lib/librirevade.so")" = librirevade.so.1 ] || fail "librirevade.so is no link to librirevade.so.1"
  objdump -p "$linux/lib/librirevade.so.1" | grep 'SONAME *librirevade\.so\.1$' >/dev/null || fail "the SONAME is not librirevade.so.1"
  cmp -s "$DIST/$linux_wheel" "$linux/python/$linux_wheel" || fail "python/ holds another wheel than dist/"
  cmp -s "$DIST/$nupkg" "$linux/csharp/$nupkg" || fail "csharp/ holds another NuGet package than dist/"

  # The C runtime only: the C++ runtime is inside, so any glibc system runs them.
  for f in lib/librirevade.so.1 bin/jgdump bin/jgdraw bin/jgbench; do
    local needed
    needed=$(objdump -p "$linux/$f" | awk '$1 == "NEEDED" { print $2 }' | grep -vE '^(libc|libm|ld-linux-x86-64)\.so' || true)
    [ -z "$needed" ] || fail "$f needs $needed"
  done
  # Exactly the functions rirevade.h declares are exported.
  diff <(sed -nE 's/^RIREVADE_API .*[ *](rirevade_[a-z0-9_]+)\(.*/\1/p' "$linux/include/rirevade.h" | sort -u) \
       <(nm -D --defined-only --without-symbol-versions "$linux/lib/librirevade.so.1" | awk '$2 == "T" { print $3 }' | sort -u) ||
    fail "librirevade.so.1 does not export exactly the functions of rirevade.h"

  grep -q "set(PACKAGE_VERSION \"$VERSION\")" "$linux/lib/cmake/RirEvade/RirEvadeConfigVersion.cmake" ||
    fail "the CMake package is not version $VERSION"
  grep -q "#define RIREVADE_VERSION \"$VERSION\"" "$linux/include/rirevade.h" || fail "rirevade.h is not version $VERSION"
  grep -q "RirEvade $VERSION " "$linux/README.txt" || fail "README.txt does not name version $VERSION"
}

# The tools on the package's sample.
case_tools() {
  unpack_linux
  run "$linux/bin/jgdump" --check "$linux/samples/utf8/JWC_TEMP.TXT"
  run "$linux/bin/jgdump" --json "$linux/samples/sjis/JWC_TEMP.TXT" >dump.json
  python3 -c 'import json, sys; json.load(open(sys.argv[1]))' dump.json || fail "jgdump --json wrote no JSON"
  run "$linux/bin/jgdraw" "$linux/samples/utf8/JWC_TEMP.TXT" -o drawing.svg
  grep -q '<svg' drawing.svg || fail "jgdraw wrote no SVG"
}

# A C++ plug-in built with find_package against the unpacked package, run
# through the package's jgbench on its sample with the example's answer.
case_cpp_plugin() {
  unpack_linux
  cp "$tests_dir"/expected/colour6-*.txt .
  cp -r "$tests_dir/cpp-plugin" src
  run cmake -S src -B build -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=$linux" "-DEXPECTED_VERSION=$VERSION"
  run cmake --build build
  run "$linux/bin/jgbench" run build/plugin --drawing "$linux/samples/utf8/JWC_TEMP.TXT" \
      --expect colour6-utf8.txt
  run "$linux/bin/jgbench" run build/plugin --drawing "$linux/samples/sjis/JWC_TEMP.TXT" \
      --expect colour6-sjis.txt
}

# A C plug-in compiled against include/ and librirevade.so, through jgbench.
case_c_plugin() {
  unpack_linux
  cp "$tests_dir"/expected/colour6-*.txt .
  mkdir plugin
  cp "$tests_dir/plugin.c" .
  run cc -std=c99 -Wall -Wextra -Werror "-DEXPECTED_VERSION=\"$VERSION\"" -I "$linux/include" plugin.c \
      -o plugin/plugin -L "$linux/lib" -lrirevade "-Wl,-rpath,$linux/lib"
  objdump -p plugin/plugin | grep 'NEEDED *librirevade\.so\.1$' >/dev/null || fail "the plug-in does not use librirevade.so.1"
  run "$linux/bin/jgbench" run plugin/plugin --drawing "$linux/samples/utf8/JWC_TEMP.TXT" \
      --expect colour6-utf8.txt
}

# The package's examples built from its own examples/ folder, with their
# CTest tests through rirevade_add_plugin_test.
case_examples() {
  unpack_linux
  run cmake -S "$linux/examples" -B build -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=$linux"
  run cmake --build build
  local example
  for example in recolour/recolour recolour/recolour_c bounds/bounds; do
    run "$linux/bin/jgbench" run "build/$example" --drawing "$linux/samples/utf8/JWC_TEMP.TXT" \
        --expect "$linux/examples/${example%%/*}/expected/utf8.txt"
  done
}

"case_$1"
