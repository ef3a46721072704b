#!/usr/bin/env bash
# Lists the tests that the last CTest run in a build folder skipped, each
# with the reason it gave. CTest itself only says that a test was skipped.
#
#   show-skipped.sh BUILD_DIR     e.g. show-skipped.sh build/mingw
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
log=$1/Testing/Temporary/LastTest.log
[ -f "$log" ] || exit 0

# A test's entry in the log: "n/N Testing: NAME", its output between
# "Output:" (and a rule) and "<end of output>", then "Test Pass Reason:" and
# "Skip ..." when it was skipped. GoogleTest writes the reason between the
# line ending in ": Skipped" and the line "[  SKIPPED ] NAME" (or its
# trace of scopes); any other test's whole output is shown.
awk '
  { sub(/\r$/, "") }
  /^[0-9]+\/[0-9]+ Testing: / { name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name); n = 0; next }
  $0 == "Output:" { inOutput = 1; getline; next }
  inOutput && $0 == "<end of output>" { inOutput = 0; next }
  inOutput { output[++n] = $0; next }
  /^Skip (regular expression found|return code)/ {
    if (!count++) print "Skipped tests:"
    print "  " name
    from = 1; to = n
    for (i = 1; i <= n; i++) if (output[i] ~ /: Skipped$/) { from = i + 1; break }
    for (i = from; i <= n; i++) if (output[i] ~ /^\[  SKIPPED \]|^Google Test trace:$/) { to = i - 1; break }
    for (i = from; i <= to; i++) if (output[i] != "") print "    " output[i]
  }
' "$log"
