/* Replaying the stored entities, with and without curve groups framed, and
 * the Escape probe that stops a replay. */
#if defined(__linux__)
#define _GNU_SOURCE /* RTLD_NOLOAD, setenv */
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>
#endif

#include "check.h"

#define NTS RIREVADE_NUL_TERMINATED

/* A probe's context: how often it was asked, and its answer. */
typedef struct probe_state {
  int calls;
  int down;
} probe_state;

static int ask(void* context) {
  probe_state* state = (probe_state*)context;
  ++state->calls;
  return state->down;
}

static void replay_with_new_attributes(void) {
  rirevade_exchange* ex;
  CHECK_OK(rirevade_new(&ex));
  CHECK_OK(rirevade_a_lgrp(ex, 1));
  CHECK_OK(rirevade_a_lay(ex, 2));
  CHECK_OK(rirevade_a_circle(ex, 0, 0, 5));
  CHECK_OK(rirevade_a_text(ex, 0, 1, 1, 1, 0, "T", NTS));
  CHECK_OK(rirevade_s_init(ex));
  /* Layer group 3 and layer 4, colour 5, line type 6, width (not reported),
   * text colour 7, text cc value 8. */
  CHECK_OK(rirevade_s_ent_all(ex, 3, 4, 5, 6, 9, 7, 8, 0));
  {
    const char* want[] = {"lg3", "ly4", "lc5", "lt6", "ci 0 0 5", "cn0 3 3 0 7", "cc8", "cn\"$<\xef\xbc\xad\xef\xbc\xb3 \xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf>", "ch 1 1 1 0 \"", "T",
                          "lg0", "ly0"}; /* the host's layer again at the end */
    CHECK_QUEUE(ex, want);
  }
  rirevade_close(ex);
}

static void curve_groups_come_last_with_allp(void) {
  rirevade_exchange* ex;
  CHECK_OK(rirevade_new(&ex));
  CHECK_OK(rirevade_read(ex, "../samples/utf8/JWC_TEMP.TXT", NTS));
  CHECK_OK(rirevade_stop(ex));
  CHECK_OK(rirevade_s_init(ex));
  CHECK_OK(rirevade_s_ent_allp(ex, -1, -1, -1, -1, -1, -1, -1, 0));
  {
    /* The group of three lines after every other entity, in "pl" and "#". */
    rirevade_counts c;
    rirevade_utf8 line;
    CHECK_OK(rirevade_get_counts(ex, &c));
    CHECK_OK(rirevade_get_queue_line(ex, c.t_MemN - 1, &line));
    CHECK_TEXT(line, "#");
    CHECK_OK(rirevade_get_queue_line(ex, c.t_MemN - 2, &line));
    CHECK_TEXT(line, "50 50 0 0");
    CHECK_OK(rirevade_get_queue_line(ex, c.t_MemN - 5, &line));
    CHECK_TEXT(line, "pl");
  }
  rirevade_close(ex);
}

/* Each exchange's replays ask its own probe, with its own context; another
 * exchange keeps the keyboard (never down in the tests). */
static void each_exchange_has_its_escape_probe(void) {
  rirevade_exchange* held;
  rirevade_exchange* free_;
  rirevade_counts c;
  probe_state up = {0, 0}, down = {0, 1};
  CHECK_OK(rirevade_open("../samples/utf8/JWC_TEMP.TXT", NTS, &held));
  CHECK_OK(rirevade_open("../samples/utf8/JWC_TEMP.TXT", NTS, &free_));

  CHECK_OK(rirevade_set_escape_probe(held, ask, &up));
  CHECK_OK(rirevade_s_ent_all(held, -1, -1, -1, -1, -1, -1, -1, 0));
  CHECK(up.calls > 0);
  CHECK_OK(rirevade_get_counts(held, &c));
  CHECK(c.t_MemN > 25);

  /* Escape down for `held` only: its queue is emptied, the other's is not. */
  CHECK_OK(rirevade_set_escape_probe(held, ask, &down));
  CHECK_OK(rirevade_s_ent_allp(held, -1, -1, -1, -1, -1, -1, -1, 0));
  CHECK(down.calls > 0);
  CHECK_OK(rirevade_get_counts(held, &c));
  CHECK(c.t_MemN < 25);
  up.calls = down.calls = 0;
  CHECK_OK(rirevade_s_ent_all(free_, -1, -1, -1, -1, -1, -1, -1, 0));
  CHECK_OK(rirevade_get_counts(free_, &c));
  CHECK(c.t_MemN > 25);
  CHECK_INT(down.calls, 0);

  /* NULL gives the keyboard back. */
  CHECK_OK(rirevade_set_escape_probe(held, NULL, &down));
  CHECK_OK(rirevade_stop(held));
  CHECK_OK(rirevade_s_ent_all(held, -1, -1, -1, -1, -1, -1, -1, 0));
  CHECK_INT(down.calls, 0);
  CHECK_OK(rirevade_get_counts(held, &c));
  CHECK(c.t_MemN > 25);
  CHECK_STATUS(rirevade_set_escape_probe(NULL, ask, &up), RIREVADE_NULL);
  rirevade_close(held);
  rirevade_close(free_);
}

#if defined(__linux__)
static int x11_loaded(void) {
  void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (lib != NULL) dlclose(lib);
  return lib != NULL;
}

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

/* The keyboard is asked at most every few milliseconds of a replay, the first
 * time a few milliseconds after it began: a short replay asks nothing, so it
 * loads no X library even with a display named. */
static void short_replay_asks_no_keyboard(void) {
  const double first_question_ms = 4.0; /* the library's interval */
  rirevade_exchange* ex;
  void* present;
  double start, took;
  int i;
  if (x11_loaded()) {
    printf("  skipped: the X library is loaded already\n");
    return;
  }
  present = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  if (present == NULL) {
    printf("  skipped: no X library on this machine\n");
    return;
  }
  dlclose(present);
  if (x11_loaded()) {
    printf("  skipped: the X library stays loaded once opened\n");
    return;
  }
  setenv("DISPLAY", ":98", 1); /* nobody answers there */
  CHECK_OK(rirevade_new(&ex));
  for (i = 0; i < 250; ++i) CHECK_OK(rirevade_a_line(ex, 0, 0, i, 1)); /* past the hundredth entity */
  start = now_ms();
  CHECK_OK(rirevade_s_init(ex));
  CHECK_OK(rirevade_s_ent_all(ex, -1, -1, -1, -1, -1, -1, -1, 0));
  took = now_ms() - start;
  /* A busy machine may hold the process back past the first question: then
   * asking was right, and the test tells nothing. */
  if (took < first_question_ms) {
    CHECK(!x11_loaded());
  } else {
    printf("  skipped: the replay took %.1f ms, past the first question\n", took);
  }
  unsetenv("DISPLAY");
  rirevade_close(ex);
}
#endif

int main(void) {
#if defined(__linux__)
  /* First: the keyboard is looked for once per process. */
  RUN(short_replay_asks_no_keyboard);
#endif
  RUN(replay_with_new_attributes);
  RUN(curve_groups_come_last_with_allp);
  RUN(each_exchange_has_its_escape_probe);
  return check_summary();
}
