# Quiet stages for test-all.sh and run-main.sh: each stage's output goes to a
# log under build/logs/, and the terminal gets one line per stage. Source it
# from the repository's top folder.
#
#   stage NAME TITLE COMMAND [ARGS...]  runs COMMAND (a program or a function
#                                      of the caller) with -e and pipefail, its
#                                      output in build/logs/NAME.log; prints
#                                      "TITLE ... ok (what ran) [time]  log: …",
#                                      the reasons CMake gave for leaving
#                                      something out, and on failure the end of
#                                      the log; returns COMMAND's status
#   skip_stage TITLE REASON            prints that a stage did not run, and why
#   show_skipped BUILD_DIR             lists the tests that the stage's CTest
#                                      run skipped, with their reasons
#   finish START                       prints the disk use of build/ and the outcome of all stages since
#                                      $SECONDS was START; returns 1 when one
#                                      failed

stage_logs=build/logs
stage_failures=()
stage_count=0
stage_tail_lines=${STAGE_TAIL_LINES:-60}

stage_duration() {
  local s=$1
  if [ "$s" -ge 3600 ]; then
    printf '%dh%02dm' $((s / 3600)) $((s % 3600 / 60))
  elif [ "$s" -ge 60 ]; then
    printf '%dm%02ds' $((s / 60)) $((s % 60))
  else
    printf '%ds' "$s"
  fi
}

# What a stage's log says ran: CTest's count of tests, libFuzzer's runs, the
# packages that were installed.
stage_summary() {
  local log=$1 line total failed skipped runs
  line=$(grep -E '[0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [ -n "$line" ]; then
    total=${line##* }
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")
    skipped=$(grep -c '(Skipped)' "$log")
    if [ "$failed" != 0 ]; then
      printf ' (%s of %s tests failed' "$failed" "$total"
    else
      printf ' (%s tests' "$total"
    fi
    [ "$skipped" = 0 ] || printf ', %s skipped' "$skipped"
    printf ')'
    return
  fi
  runs=$(sed -nE 's/^Done ([0-9]+) runs in ([0-9]+) second.*/\1 runs in \2 s/p' "$log" | paste -sd, - | sed 's/,/, /g')
  if [ -n "$runs" ]; then
    printf ' (%s)' "$runs"
    return
  fi
  line=$(grep -m1 -E '^(Installing|all packages are installed)' "$log" || true)
  [ -z "$line" ] || printf ' (%s)' "$line"
}

# The messages of CMake's warnings in a log, each once: they say what the
# build leaves out (a test whose program or library is missing).
stage_cmake_notes() {
  awk '
    /^CMake Warning/ { inWarning = 1; message = ""; next }
    inWarning && /^[[:space:]]*$/ {
      if (message != "") { if (!seen[message]++) print "  note: " message; inWarning = 0 }
      next
    }
    inWarning { sub(/^[[:space:]]+/, ""); message = message (message == "" ? "" : " ") $0 }
  ' "$1"
}

stage() {
  local name=$1 title=$2
  shift 2
  local log=$stage_logs/$name.log start=$SECONDS status
  mkdir -p "$stage_logs"
  touch "$stage_logs/.stage-start"
  stage_count=$((stage_count + 1))
  printf '%s ... ' "$title"
  # In a shell of its own, so that -e holds whatever the caller's context.
  if [ "$(type -t "$1")" = function ]; then export -f "$1"; fi
  bash -eo pipefail -c '"$@"' "$name" "$@" </dev/null >"$log" 2>&1
  status=$?
  if [ $status = 0 ]; then
    printf 'ok%s [%s]  log: %s\n' "$(stage_summary "$log")" "$(stage_duration $((SECONDS - start)))" "$log"
  else
    printf 'FAILED%s [%s]  log: %s\n' "$(stage_summary "$log")" "$(stage_duration $((SECONDS - start)))" "$log"
    stage_failures+=("$name")
  fi
  stage_cmake_notes "$log"
  if [ $status != 0 ]; then
    echo "  ---- the end of $log ----"
    tail -n "$stage_tail_lines" "$log" | sed 's/^/  | /'
  fi
  return $status
}

skip_stage() {
  printf '%s ... skipped (%s)\n' "$1" "$2"
}

show_skipped() {
  local last=$1/Testing/Temporary/LastTest.log
  # Only a CTest run of this stage counts, not one left from before.
  [ -f "$last" ] && [ "$last" -nt "$stage_logs/.stage-start" ] || return 0
  bash scripts/show-skipped.sh "$1" | sed 's/^/  /'
}

finish() {
  local took
  took=$(stage_duration $((SECONDS - $1)))
  # What the builds take on disk, measured rather than written down.
  if [ -d build ]; then
    echo "disk: $(du -sh build 2>/dev/null | cut -f1) in build/ ($(du -sh build/* 2>/dev/null | sort -rh | head -n 4 | awk '{printf "%s%s %s", (NR > 1 ? ", " : ""), $2, $1}'))"
  fi
  if [ ${#stage_failures[@]} = 0 ]; then
    echo "all $stage_count stages passed [$took]"
  else
    echo "FAILED: ${stage_failures[*]} (${#stage_failures[@]} of $stage_count stages) [$took]  logs: $stage_logs/"
    return 1
  fi
}
