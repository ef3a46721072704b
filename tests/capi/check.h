/* A small assert-style harness for the C tests: checks report file, line and
 * the failed expression and carry on; RUN runs one test function; main ends
 * with check_summary(), whose result is the exit status. */
#ifndef RIREVADE_TESTS_C_CHECK_H
#define RIREVADE_TESTS_C_CHECK_H

#include <stdio.h>
#include <string.h>

#include "rirevade.h"

/* Failed CHECK calls, counted across every test in the program; check_run compares this count
   before and after a test to decide whether that test passed. */
static int check_failed_checks;
static int check_passed_tests;
static int check_failed_tests;

/* Returns ok unchanged, so a caller can chain on the result; on failure it prints the stringised
   condition with its file and line. */
static inline int check_true(int ok, const char* what, const char* file, int line) {
  if (!ok) {
    ++check_failed_checks;
    printf("%s:%d: failed: %s\n", file, line, what);
  }
  return ok;
}

/* On a mismatch it prints both statuses as numbers and as rirevade_status_text, so a wrong status
   can be read without the header. */
static inline int check_status(rirevade_status got, rirevade_status want, const char* what, const char* file, int line) {
  if (got != want) {
    ++check_failed_checks;
    printf("%s:%d: %s gave %d (%s), expected %d (%s)\n", file, line, what, (int)got, rirevade_status_text(got),
           (int)want, rirevade_status_text(want));
    return 0;
  }
  return 1;
}

/* CHECK_INT widens both sides to long long, so any integer field or enum compares without sign or
   width warnings. */
static inline int check_long(long long got, long long want, const char* what, const char* file, int line) {
  if (got != want) {
    ++check_failed_checks;
    printf("%s:%d: %s is %lld, expected %lld\n", file, line, what, got, want);
    return 0;
  }
  return 1;
}

/* Exact equality, because the tests expect values copied through unchanged; written as !(got ==
   want) so a NaN also fails, and %.17g prints enough digits to show a one-bit difference. */
static inline int check_real(double got, double want, const char* what, const char* file, int line) {
  if (!(got == want)) {
    ++check_failed_checks;
    printf("%s:%d: %s is %.17g, expected %.17g\n", file, line, what, got, want);
    return 0;
  }
  return 1;
}

static inline int check_text(rirevade_utf8 got, const char* want, const char* what, const char* file, int line) {
  size_t n = strlen(want);
  /* A match needs non-NULL data, len equal to strlen(want), the same bytes, and a NUL just past
     them; a text whose len is right but is not terminated fails. */
  if (got.data == NULL || got.len != n || memcmp(got.data, want, n) != 0 || got.data[n] != '\0') {
    ++check_failed_checks;
    printf("%s:%d: %s is \"%.*s\" (%u bytes), expected \"%s\"\n", file, line, what, got.data ? (int)got.len : 0,
           got.data ? got.data : "", (unsigned)got.len, want);
    return 0;
  }
  return 1;
}

/* The lines of the output queue are exactly want[0] to want[n - 1]. */
static inline int check_queue(const rirevade_exchange* ex, const char* const* want, int n, const char* file, int line) {
  rirevade_counts counts;
  int i, ok = 1;
  if (!check_status(rirevade_get_counts(ex, &counts), RIREVADE_OK, "rirevade_get_counts", file, line)) return 0;
  /* Runs to the longer of the queue and want, so a missing line and an extra line are both
     reported, shown as "(none)". */
  for (i = 0; i < counts.t_MemN || i < n; ++i) {
    /* Starts as an empty text so that lines past the end of the queue still have something to
       compare and print. */
    rirevade_utf8 got = {"", 0};
    if (i < counts.t_MemN) rirevade_get_queue_line(ex, i, &got);
    if (i >= n || i >= counts.t_MemN || got.len != strlen(want[i]) || memcmp(got.data, want[i], got.len) != 0) {
      /* The header is printed once, before the first differing line only. */
      if (ok) printf("%s:%d: the queue differs:\n", file, line);
      printf("  line %d: \"%s\", expected %s%s%s\n", i, i < counts.t_MemN ? got.data : "(none)",
             i < n ? "\"" : "", i < n ? want[i] : "(none)", i < n ? "\"" : "");
      ok = 0;
    }
  }
  /* A differing queue counts as one failed check however many lines differ. */
  if (!ok) ++check_failed_checks;
  return ok;
}

#define CHECK(cond) check_true((cond) != 0, #cond, __FILE__, __LINE__)
#define CHECK_OK(call) check_status((call), RIREVADE_OK, #call, __FILE__, __LINE__)
#define CHECK_STATUS(call, want) check_status((call), (want), #call, __FILE__, __LINE__)
/* The expression is stringised before the casts, so the message names the field as written. */
#define CHECK_INT(got, want) check_long((long long)(got), (long long)(want), #got, __FILE__, __LINE__)
#define CHECK_REAL(got, want) check_real((got), (want), #got, __FILE__, __LINE__)
#define CHECK_TEXT(got, want) check_text((got), (want), #got, __FILE__, __LINE__)
/* want is an array of texts */
#define CHECK_QUEUE(ex, want) check_queue((ex), (want), (int)(sizeof(want) / sizeof((want)[0])), __FILE__, __LINE__)

/* A test passes when it adds no failed check; its checks keep going after a failure, so one run
   reports every mismatch. */
static inline void check_run(void (*test)(void), const char* name) {
  int before = check_failed_checks;
  test();
  if (check_failed_checks == before) {
    ++check_passed_tests;
    printf("[ OK ] %s\n", name);
  } else {
    ++check_failed_tests;
    printf("[FAIL] %s\n", name);
  }
}

#define RUN(test) check_run(test, #test)

static inline int check_summary(void) {
  printf("%d passed, %d failed\n", check_passed_tests, check_failed_tests);
  /* The exit status is 0 only when no test failed, so a test runner can judge the program by its
     status alone. */
  return check_failed_tests == 0 ? 0 : 1;
}

#endif /* RIREVADE_TESTS_C_CHECK_H */
