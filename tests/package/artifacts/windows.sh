#!/usr/bin/env bash
# The Windows package, RirEvade-V-win64.zip, as a user unpacks and uses it,
# its programs under Wine: windows.sh CASE, CASE one of the functions below.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

mingw_gcc=x86_64-w64-mingw32-gcc-posix

# What the package holds, its version in its files, and programs that need no
# MinGW DLL (a DLL named lib*.dll is one of MinGW's runtimes).
case_layout() {
  unpack_win
  local f
  for f in README.txt bin/rirevade.dll bin/jgdump.exe bin/jgdraw.exe bin/jgbench.exe bin/k739.exe \
           include/rirevade.h include/RirEvade/RirEvade.h include/MyFunc/MyFunc.h \
           lib/libMyFunc.a lib/libRirEvade.a lib/libRirEvade_Draw.a lib/librirevade.dll.a lib/rirevade.lib \
           lib/rirevade.def lib/cmake/RirEvade/RirEvadeConfig.cmake lib/cmake/RirEvade/RirEvadeConfigVersion.cmake \
           python/$win_wheel csharp/$nupkg csharp/RirEvade.cs examples/recolour/recolour.exe \
           examples/recolour/recolour_c.exe examples/recolour/rirevade.dll examples/bounds/bounds.exe \
           samples/utf8/JWC_TEMP.TXT docs/guide.html docs/index.html docs/LICENSE; do
    [ -f "$win/$f" ] || fail "the package lacks $f"
  done
  cmp -s "$win/bin/rirevade.dll" "$win/examples/recolour/rirevade.dll" || fail "the examples' rirevade.dll is another one"
  cmp -s "$DIST/$win_wheel" "$win/python/$win_wheel" || fail "python/ holds another wheel than dist/"
  cmp -s "$DIST/$nupkg" "$win/csharp/$nupkg" || fail "csharp/ holds another NuGet package than dist/"
  local program imports
  for program in "$win"/bin/*.exe "$win"/bin/*.dll "$win"/examples/*/*.exe; do
    objdump -f "$program" | grep 'file format pei-x86-64' >/dev/null || fail "${program#$win/} is not a 64-bit Windows program"
    imports=$(objdump -p "$program" | sed -n 's/^\s*DLL Name: //p')
    ! grep -i '^lib.*\.dll$' <<<"$imports" || fail "${program#$win/} needs a MinGW DLL"
  done
  grep -q "set(PACKAGE_VERSION \"$VERSION\")" "$win/lib/cmake/RirEvade/RirEvadeConfigVersion.cmake" ||
    fail "the CMake package is not version $VERSION"
  grep -q "#define RIREVADE_VERSION \"$VERSION\"" "$win/include/rirevade.h" || fail "rirevade.h is not version $VERSION"
  grep -q "RirEvade $VERSION " "$win/README.txt" || fail "README.txt does not name version $VERSION"
}

# rirevade.lib, the import library for Microsoft's linker: a COFF import
# library of rirevade.dll for x86-64 with every export of the .def, and a
# program linked with lld-link against it alone runs.
case_import_library() {
  unpack_win
  local exports
  exports=$(sed -n '/^EXPORTS/,$p' "$win/lib/rirevade.def" | sed -nE 's/^\s+([A-Za-z_][A-Za-z0-9_]*).*/\1/p' | sort -u)
  [ -n "$exports" ] || fail "rirevade.def exports nothing"
  diff <(echo "$exports") \
       <(objdump -p "$win/bin/rirevade.dll" | sed -nE 's/^\s+\[ *[0-9]+\] +\+?(rirevade_[a-z0-9_]+)$/\1/p' | sort -u) ||
    fail "rirevade.dll does not export exactly what rirevade.def names"
  # One short import member a function, naming rirevade.dll, beside the
  # import descriptor's objects for x86-64.
  llvm-readobj "$win/lib/rirevade.lib" >readobj.txt
  local members
  members=$(awk '/^File: / { file = $2 } /^Format: / { format = $2 } /^Arch: / { arch = $2 }
                 /^$/ && format { print format, (format ~ /^COFF-import-file/ ? file : arch); format = "" }
                 END { if (format) print format, (format ~ /^COFF-import-file/ ? file : arch) }' readobj.txt | sort | uniq -c)
  grep -E '^ +[0-9]+ COFF-import-file(-x86-64)? rirevade\.dll$' <<<"$members" >/dev/null &&
    [ "$(grep -cvE 'COFF-import-file(-x86-64)? rirevade\.dll$|COFF-x86-64 x86_64$' <<<"$members")" = 0 ] ||
    fail "rirevade.lib is no import library of rirevade.dll for x86-64: $members"
  diff <(echo "$exports") <(sed -n 's/^Symbol: __imp_//p' readobj.txt | sort -u) ||
    fail "rirevade.lib does not import exactly the exports of rirevade.def"
  diff <(echo "$exports") <(llvm-nm --defined-only "$win/lib/rirevade.lib" | sed -nE 's/.* T (rirevade_[a-z0-9_]+)$/\1/p' | sort -u) ||
    fail "llvm-nm does not list every export in rirevade.lib"

  # A program with no C runtime, so that rirevade.lib is all it links: the
  # entry point's value is the exit status.
  cat >link.c <<EOF
#include <rirevade.h>
int entry(void) {
  rirevade_exchange* ex = 0;
  int ok = rirevade_version_number() == RIREVADE_VERSION_NUMBER && rirevade_new(&ex) == RIREVADE_OK;
  rirevade_close(ex);
  return ok ? 0 : 1;
}
EOF
  run clang-14 --target=x86_64-pc-windows-msvc -ffreestanding -O1 -c -I "$win/include" link.c -o link.obj
  run lld-link /nologo /entry:entry /subsystem:console /nodefaultlib link.obj "$win/lib/rirevade.lib" /out:link.exe
  cp "$win/bin/rirevade.dll" .
  wine_setup
  run wine link.exe
}

# Builds a C plug-in with MinGW against the package's include/ and lib/,
# through rirevade.dll, and runs it through the package's jgbench.exe.
case_c_plugin() {
  unpack_win
  cp "$tests_dir"/expected/colour6-*.txt .
  mkdir plugin
  cp "$tests_dir/plugin.c" .
  run "$mingw_gcc" -std=c99 -Wall -Wextra -Werror "-DEXPECTED_VERSION=\"$VERSION\"" -I "$win/include" plugin.c \
      -o plugin/plugin.exe -L "$win/lib" -lrirevade
  objdump -p plugin/plugin.exe | grep 'DLL Name: rirevade.dll' >/dev/null || fail "the plug-in does not use rirevade.dll"
  cp "$win/bin/rirevade.dll" plugin/
  wine_setup
  run wine "$win/bin/jgbench.exe" run plugin/plugin.exe --drawing "$win/samples/utf8/JWC_TEMP.TXT" \
      --expect colour6-utf8.txt
  run wine "$win/bin/jgbench.exe" run plugin/plugin.exe --drawing "$win/samples/sjis/JWC_TEMP.TXT" \
      --expect colour6-sjis.txt
}

# A C++ plug-in cross-built with MinGW and find_package against the
# package's CMake package and static libraries (the unpacked zip as the find
# root, a toolchain file of the test's own), run through jgbench.exe.
case_cpp_plugin() {
  unpack_win
  cp "$tests_dir"/expected/colour6-*.txt .
  cp -r "$tests_dir/cpp-plugin" src
  printf '%s\n' 'set(CMAKE_SYSTEM_NAME Windows)' 'set(CMAKE_SYSTEM_PROCESSOR x86_64)' \
    'set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)' 'set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)' \
    'set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)' 'set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)' \
    'set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)' 'set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)' \
    'set(CMAKE_EXE_LINKER_FLAGS_INIT -static)' >toolchain.cmake
  run cmake -S src -B build -DCMAKE_BUILD_TYPE=Release "-DCMAKE_TOOLCHAIN_FILE=$work/toolchain.cmake" \
      "-DCMAKE_FIND_ROOT_PATH=$win" "-DEXPECTED_VERSION=$VERSION"
  run cmake --build build
  wine_setup
  run wine "$win/bin/jgbench.exe" run build/plugin.exe --drawing "$win/samples/utf8/JWC_TEMP.TXT" \
      --expect colour6-utf8.txt
}

# The examples' programs, as shipped, through jgbench.exe.
case_examples() {
  unpack_win
  wine_setup
  local example
  for example in recolour/recolour recolour/recolour_c bounds/bounds; do
    run wine "$win/bin/jgbench.exe" run "$win/examples/$example.exe" --drawing "$win/samples/utf8/JWC_TEMP.TXT" \
        --expect "$win/examples/${example%%/*}/expected/utf8.txt"
  done
}

# The tools on the package's sample.
case_tools() {
  unpack_win
  wine_setup
  run wine "$win/bin/jgdump.exe" --check "$win/samples/sjis/JWC_TEMP.TXT"
  run wine "$win/bin/jgdump.exe" --json "$win/samples/utf8/JWC_TEMP.TXT" >dump.json
  python3 -c 'import json, sys; json.load(open(sys.argv[1], encoding="utf-8"))' dump.json || fail "jgdump.exe --json wrote no JSON"
  run wine "$win/bin/jgdraw.exe" "$win/samples/utf8/JWC_TEMP.TXT" -o drawing.svg
  grep -q '<svg' drawing.svg || fail "jgdraw.exe wrote no SVG"
}

# k739.exe with the sample beside it opens its window showing the sample; the
# window is closed, and the exchange file stays as it was. On Xvfb, in a Wine
# prefix of its own (its desktop must not meet the other tests' programs).
case_k739() {
  unpack_win
  mkdir run
  cp "$win/bin/k739.exe" run/
  cp "$win/samples/utf8/JWC_TEMP.TXT" run/
  run "$mingw_gcc" -municode -O1 -Wall -Wextra -Werror "$tests_dir/k739-window.c" -o k739-window.exe
  wine_setup
  export WINEPREFIX=$work/wine
  run wineboot --init
  # The prefix's wineserver and desktop started without a display: end them,
  # so that the window below gets the virtual screen's.
  wineserver -k || true
  wineserver -w
  cat >window.sh <<'EOF'
set -u
wine run/k739.exe &
k739=$!
wine k739-window.exe A-1.drawing
found=$?
for _ in $(seq 1 300); do kill -0 $k739 2>/dev/null || break; sleep 0.1; done
if kill -0 $k739 2>/dev/null; then
  echo "k739.exe did not end after its window was closed" >&2
  kill $k739
  found=1
fi
wineserver -k
exit $found
EOF
  run xvfb-run -a -s "-screen 0 1024x768x24" bash window.sh
  cmp "$win/samples/utf8/JWC_TEMP.TXT" run/JWC_TEMP.TXT || fail "closing the window changed the exchange file"
}

"case_$1"
