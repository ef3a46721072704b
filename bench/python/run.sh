#!/usr/bin/env bash
# The Python package's speed: iterating every entity of a 1,000,000-entity
# exchange file with the package (package_iterate.py) against a plain reader
# written without it (plain_reader.py), as whole processes timed by
# hyperfine, the two interleaved (one run of each per round); then columns
# against records (columns.py).
#
#   bash bench/python/run.sh [ROUNDS]     (default 5 rounds)
#
# Needs the default preset built (RirEvade_CApi, jgbench); writes the file
# and hyperfine's JSON into build/bench-python/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here=$root/bench/python
out=$root/build/bench-python
rounds=${1:-5}
python=${PYTHON:-/usr/bin/python3}
mkdir -p "$out"
export RIREVADE_LIBRARY=$root/build/default/src/capi/librirevade.so.1
export PYTHONPATH=$root/bindings/python PYTHONDONTWRITEBYTECODE=1
file=$out/drawing-1000000.txt
[ -f "$file" ] || "$root/build/default/tools/jgbench/jgbench" drawing --entities 1000000 -o "$file"
for ((r = 1; r <= rounds; ++r)); do
  for name in plain_reader package_iterate; do
    hyperfine --style none --runs 1 --export-json "$out/$name-$r.json" "$python $here/$name.py $file" >/dev/null
  done
done
"$python" - "$out" "$rounds" <<'PY'
import json, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
def times(name):
    return [json.load(open("%s/%s-%d.json" % (out, name, r)))["results"][0]["mean"] for r in range(1, rounds + 1)]
plain, package = times("plain_reader"), times("package_iterate")
print("| Whole process, 1,000,000 entities | median | min | max |")
print("|---|---|---|---|")
for label, t in [("plain reader (plain_reader.py)", plain), ("the package, `for e in ex` (package_iterate.py)", package)]:
    print("| %s | %.2f s | %.2f s | %.2f s |" % (label, statistics.median(t), min(t), max(t)))
print("\npackage / plain reader (medians): %.2f" % (statistics.median(package) / statistics.median(plain)))
PY
echo
echo "| Column | records | iterating records | column | times faster |"
echo "|---|---|---|---|---|"
"$python" "$here/columns.py" "$file"
