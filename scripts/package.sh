#!/usr/bin/env bash
# Builds what a user downloads into dist/, V being CMake's project version:
#
#   RirEvade-V-win64.zip            bin/ (rirevade.dll, the tools, k739.exe),
#                                   include/, lib/ (MinGW's static libraries and
#                                   CMake package, librirevade.dll.a, rirevade.lib
#                                   for Microsoft's linker, rirevade.def), python/,
#                                   csharp/, examples/ (with their .exe),
#                                   samples/, docs/ (HTML), README.txt
#   RirEvade-V-linux-x86_64.tar.gz  the same for Linux (librirevade.so.1 and its
#                                   links, the static libraries, the tools)
#   rirevade-V-py3-none-win_amd64.whl, rirevade-V-py3-none-linux_x86_64.whl
#                                   the Python package with the native library inside
#   RirEvade.V.nupkg                the C# binding with both native libraries
#   SHA256SUMS
#
# Builds of their own in build/package-linux and build/package-win
# (MinGW-w64), offline, with Debian's packages only (scripts/install-deps.sh
# installs them); the trees that become the archives are laid out in
# build/package-stage. tests/package/artifacts/ tests the result.
set -euo pipefail
cd "$(dirname "$0")/.."

python=${RIREVADE_PACKAGE_PYTHON:-/usr/bin/python3}   # Debian's, with python3-build and python3-wheel
dist=dist
linux_build=build/package-linux
win_build=build/package-win
stage=build/package-stage
jobs=${RIREVADE_PACKAGE_JOBS:-2}

fail() {
  echo "package.sh: $*" >&2
  exit 1
}
for tool in cmake x86_64-w64-mingw32-g++-posix llvm-dlltool mcs zip tar sha256sum; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
"$python" -c "import build, setuptools, wheel" 2>/dev/null ||
  fail "$python lacks build, setuptools or wheel (python3-build, python3-setuptools, python3-wheel)"

# ---- the builds ------------------------------------------------------------

# Optimised builds with the tools and the examples, without the tests,
# stripped when installed. They compile with the flags of the default and mingw
# presets (RelWithDebInfo: -O2 -g), so that a compiler cache serves both.
# Linux's tools and library carry the C++ runtime, so they need only the C
# library; the MinGW toolchain links everything statically anyway. A fresh
# configuration each time, so that no setting of an earlier run lingers.
common=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIREVADE_BUILD_TESTS=OFF -DRIREVADE_BUILD_TOOLS=ON
        -DRIREVADE_BUILD_EXAMPLES=ON -DRIREVADE_INSTALL=ON -DCMAKE_INSTALL_DOCDIR=docs)
rm -f "$linux_build/CMakeCache.txt" "$win_build/CMakeCache.txt"
cmake -S . -B "$linux_build" "${common[@]}" -DRIREVADE_BUILD_FRONTEND=OFF \
      "-DCMAKE_EXE_LINKER_FLAGS=-static-libstdc++ -static-libgcc" \
      "-DCMAKE_SHARED_LINKER_FLAGS=-static-libstdc++ -static-libgcc"
cmake --build "$linux_build" -j "$jobs"
cmake -S . -B "$win_build" "${common[@]}" -DRIREVADE_BUILD_FRONTEND=ON \
      -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
cmake --build "$win_build" -j "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$linux_build/CMakeCache.txt")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "no project version in $linux_build/CMakeCache.txt"
echo "version $version"

# ---- the trees -------------------------------------------------------------

rm -rf "$stage" "$dist"
mkdir -p "$stage" "$dist"
linux=$stage/RirEvade-$version-linux-x86_64
win=$stage/RirEvade-$version-win64
cmake --install "$linux_build" --prefix "$linux" --strip
cmake --install "$win_build" --prefix "$win" --strip

# An import library for Microsoft's linker, made from the .def.
llvm-dlltool -m i386:x86-64 -d "$win/lib/rirevade.def" -l "$win/lib/rirevade.lib"

# What both packages hold beside the build's files: the examples' sources, the
# samples, the binding's source, the start-here text. The Windows one also
# holds the examples' programs, each where it runs.
for tree in "$linux" "$win"; do
  cp -r examples samples "$tree/"
  find "$tree/examples" "$tree/samples" -name '.git*' -delete   # the repository's own settings
  mkdir -p "$tree/csharp" "$tree/python"
  cp bindings/csharp/*.cs "$tree/csharp/"
done
sed "s/@VERSION@/$version/g" scripts/packaging/README-linux.txt.in >"$linux/README.txt"
sed "s/@VERSION@/$version/g" scripts/packaging/README-win64.txt.in | sed 's/$/\r/' >"$win/README.txt"
cp "$win_build/examples/recolour/recolour.exe" "$win_build/examples/recolour/recolour_c.exe" \
   "$win/bin/rirevade.dll" "$win/examples/recolour/"
cp "$win_build/examples/bounds/bounds.exe" "$win/examples/bounds/"
x86_64-w64-mingw32-strip "$win/examples/recolour/"*.exe "$win/examples/bounds/"*.exe

# The documents as HTML pages; a link to something the package does not hold
# stops the build.
for tree in "$linux" "$win"; do
  "$python" scripts/packaging/md2html.py "$tree" README.md=docs/index.html docs/guide.md=docs/guide.html \
    docs/development.md=docs/development.html docs/performance.md=docs/performance.html \
    CHANGELOG.md=docs/CHANGELOG.html
done

# ---- the Python wheels -----------------------------------------------------

# From a copy of bindings/python with the licence, the native library given
# to setup.py (RIREVADE_LIBRARY_FILE), the version too (RIREVADE_VERSION).
build_wheel() {
  local library=$1 copy=$stage/python-src
  rm -rf "$copy"
  mkdir -p "$copy"
  tar -C bindings/python --exclude=build --exclude='*.egg-info' --exclude=__pycache__ -cf - . | tar -C "$copy" -xf -
  cp LICENSE "$copy/"
  RIREVADE_VERSION=$version RIREVADE_LIBRARY_FILE=$library PIP_NO_INDEX=1 \
    "$python" -m build --wheel --no-isolation --outdir "$dist" "$copy"
}
build_wheel "$PWD/$linux/lib/librirevade.so.1"
build_wheel "$PWD/$win/bin/rirevade.dll"
linux_wheel=rirevade-$version-py3-none-linux_x86_64.whl
win_wheel=rirevade-$version-py3-none-win_amd64.whl
[ -f "$dist/$linux_wheel" ] && [ -f "$dist/$win_wheel" ] || fail "the wheels are not $linux_wheel and $win_wheel"
cp "$dist/$linux_wheel" "$linux/python/"
cp "$dist/$win_wheel" "$win/python/"

# ---- the NuGet package -----------------------------------------------------

# The binding compiled with Mono's compiler into an assembly for the .NET
# Framework 4.5 profile (which .NET takes too), the project's version in it.
csharp=$stage/csharp
mkdir -p "$csharp"
if [ -f bindings/csharp/AssemblyInfo.cs.in ]; then
  sed "s/@PROJECT_VERSION@/$version/g" bindings/csharp/AssemblyInfo.cs.in >"$csharp/AssemblyInfo.cs"
  if grep -q '@[A-Za-z_]*@' "$csharp/AssemblyInfo.cs"; then
    fail "bindings/csharp/AssemblyInfo.cs.in holds a variable other than @PROJECT_VERSION@"
  fi
else
  printf '%s\n' "using System.Reflection;" "[assembly: AssemblyVersion(\"$version\")]" \
    "[assembly: AssemblyFileVersion(\"$version\")]" "[assembly: AssemblyInformationalVersion(\"$version\")]" \
    >"$csharp/AssemblyInfo.cs"
fi
mcs -nologo -warnaserror -target:library -out:"$csharp/RirEvade.dll" bindings/csharp/*.cs "$csharp/AssemblyInfo.cs"
nupkg=RirEvade.$version.nupkg
"$python" scripts/packaging/nupkg.py "$dist/$nupkg" --version "$version" --assembly "$csharp/RirEvade.dll" \
  --tfm net45 --native "win-x64=$win/bin/rirevade.dll" --native "linux-x64=$linux/lib/librirevade.so.1" \
  --license LICENSE --readme scripts/packaging/nuget-README.md
cp "$dist/$nupkg" "$linux/csharp/"
cp "$dist/$nupkg" "$win/csharp/"

# ---- the archives ----------------------------------------------------------

tar -C "$stage" --sort=name --owner=0 --group=0 --numeric-owner \
    -czf "$dist/$(basename "$linux").tar.gz" "$(basename "$linux")"
(cd "$stage" && zip -q -r -X "$OLDPWD/$dist/$(basename "$win").zip" "$(basename "$win")")
(cd "$dist" && sha256sum -- *.zip *.tar.gz *.whl *.nupkg >SHA256SUMS)
echo "dist/:"
(cd "$dist" && ls -l)
