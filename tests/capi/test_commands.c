/* The output queue and the output commands: each command's arguments land
 * in its line in their order (every argument a different value), texts are
 * UTF-8 in both directions, and repeats of an attribute are left out. */
#include "check.h"

#define NTS RIREVADE_NUL_TERMINATED

/* A new empty exchange, so each test's queue holds only the lines it adds. */
static rirevade_exchange* fresh(void) {
  rirevade_exchange* ex = NULL;
  CHECK_OK(rirevade_new(&ex));
  return ex;
}

static void queue_operations(void) {
  rirevade_exchange* ex = fresh();
  rirevade_counts c;
  /* Queued as one line exactly as given, CR and LF included. */
  CHECK_OK(rirevade_send_mem(ex, "raw line\r\nsecond", NTS));
  /* The comment command drops CR and LF from its text, so "a\r\nb" becomes "h#ab". */
  CHECK_OK(rirevade_s_comment(ex, "a\r\nb", NTS));
  /* NULL with length 0 counts as an empty text and gives a bare "h#". */
  CHECK_OK(rirevade_s_comment(ex, NULL, 0));
  /* On a fresh exchange the area line holds four zeros. */
  CHECK_OK(rirevade_s_area(ex));
  {
    const char* want[] = {"raw line\r\nsecond", "h#ab", "h#", "hn 0 0 0 0"};
    CHECK_QUEUE(ex, want);
  }
  CHECK_OK(rirevade_stop(ex));
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.t_MemN, 0);
  /* A NUL inside a text given with its length: kept by SendMem, removed by
   * the commands that clean their texts. */
  CHECK_OK(rirevade_send_mem(ex, "x\0y", 3));
  CHECK_OK(rirevade_s_comment(ex, "x\0y", 3));
  /* NULL data with a non-zero length is refused, and with NTS as well, unlike NULL with 0 above. */
  CHECK_STATUS(rirevade_send_mem(ex, NULL, 2), RIREVADE_NULL);
  CHECK_STATUS(rirevade_s_comment(ex, NULL, NTS), RIREVADE_NULL);
  {
    rirevade_utf8 line;
    CHECK_OK(rirevade_get_queue_line(ex, 0, &line));
    /* Comparing 4 bytes also checks the NUL stored after the 3 bytes of the line. */
    CHECK(line.len == 3 && memcmp(line.data, "x\0y", 4) == 0);
    CHECK_OK(rirevade_get_queue_line(ex, 1, &line));
    CHECK_TEXT(line, "h#xy");
  }
  rirevade_close(ex);
}

static void texts_are_utf8_and_ill_formed_bytes_become_replacements(void) {
  rirevade_exchange* ex = fresh();
  /* "𠀋" (outside the BMP) and "é" arrive and return unchanged; a stray
   * continuation byte and a cut sequence become U+FFFD each. */
  CHECK_OK(rirevade_send_mem(ex, "\xf0\xa0\x80\x8b \xc3\xa9", NTS));
  CHECK_OK(rirevade_send_mem(ex, "a\x80z\xe3\x81", NTS));
  {
    const char* want[] = {"\xf0\xa0\x80\x8b \xc3\xa9", "a\xef\xbf\xbdz\xef\xbf\xbd"};
    CHECK_QUEUE(ex, want);
  }
  rirevade_close(ex);
}

static void attribute_commands(void) {
  rirevade_exchange* ex = fresh();
  /* Begins the attribute commands on a fresh exchange; each attribute below adds a line unless it
     repeats or is left out. */
  CHECK_OK(rirevade_s_init(ex));
  /* Layer group 10 and layer 11 come out as the single characters "lgA" and "lyB". */
  CHECK_OK(rirevade_s_lgrp(ex, 10));
  CHECK_OK(rirevade_s_lay(ex, 11));
  CHECK_OK(rirevade_s_col(ex, 5, 0));
  CHECK_OK(rirevade_s_col(ex, 5, 0)); /* a repeat: left out */
  CHECK_OK(rirevade_s_ltp(ex, 3, 0));
  CHECK_OK(rirevade_s_wid(ex, 7)); /* no width reported: left out */
  /* Gives "cn0 1.5 2.5 0.25 4": the sixth argument is not written. */
  CHECK_OK(rirevade_s_mjs(ex, 0, 1.5, 2.5, 0.25, 4, 0));
  CHECK_OK(rirevade_s_mbs(ex, 6));
  CHECK_OK(rirevade_s_font(ex, "\xef\xbc\xad\xef\xbc\xb3 \xe6\x98\x8e\xe6\x9c\x9d", NTS));
  CHECK_OK(rirevade_s_pcol(ex, 8, 0));
  /* 3*65536 + 2*256 + 1 = 197121 gives "lc10 197121"; rirevade_s_scol_rgb(4, 5, 6) packs the same
     way to 4 + 1280 + 393216 = 394500. */
  CHECK_OK(rirevade_s_scol(ex, 65536 * 3 + 256 * 2 + 1));
  CHECK_OK(rirevade_s_scol_rgb(ex, 4, 5, 6));
  /* Bits 0, 2 and 4 of the value give z1, z3 and z5; the flag and value forms below write zN for
     each non-zero argument at position N, so 256 and -1 give z2 and z4, and 7 and -1 give z3 and
     z5. */
  CHECK_OK(rirevade_s_attr(ex, 1 + 4 + 16));
  CHECK_OK(rirevade_s_attr_flags(ex, 0, 256, 0, -1, 0)); /* int32_t: every value but 0 is true */
  CHECK_OK(rirevade_s_attr_values(ex, 0, 0, 7, 0, -1));
  {
    const char* want[] = {"lgA",        "lyB",        "lc5",          "lt3",
                          "cn0 1.5 2.5 0.25 4",      "cc6",        "cn\"$\xef\xbc\xad\xef\xbc\xb3 \xe6\x98\x8e\xe6\x9c\x9d",
                          "pn8",        "lc10 197121", "lc10 394500", "z1",
                          "z3",         "z5",         "z2",           "z4",
                          "z3",         "z5"};
    CHECK_QUEUE(ex, want);
  }
  rirevade_close(ex);
}

static void entity_commands(void) {
  rirevade_exchange* ex = fresh();
  /* A line goes out as its four bare coordinates; the second line, with equal endpoints, adds
     nothing. */
  CHECK_OK(rirevade_s_line(ex, 1, 2, 3, 4));
  CHECK_OK(rirevade_s_line(ex, 1, 2, 1, 2)); /* no extent: left out */
  CHECK_OK(rirevade_s_ten(ex, 5, 6));
  /* A mark shares the "pt" prefix with a point and adds its three extra numbers. */
  CHECK_OK(rirevade_s_mark(ex, 7, 8, 2, 30, 4));
  CHECK_OK(rirevade_s_circle(ex, 9, 10, 11));
  /* An arc shares the "ci" prefix with a circle and is told apart only by its seven numbers. */
  CHECK_OK(rirevade_s_arc(ex, 12, 13, 14, 15, 16, 0.5, 17));
  /* The text goes on a line of its own after a header that ends in a quote, and keeps its UTF-8
     bytes. */
  CHECK_OK(rirevade_s_text(ex, 3, 18, 19, 0.6, 0.8, "\xe6\x96\x87\xe5\xad\x97", NTS));
  /* A dimension gives four lines: "msg", the measured line, a header ending in a quote, and the
     length 5 of the 3-4 line. */
  CHECK_OK(rirevade_s_dim(ex, 0, 0, 3, 4, 20, 21, 1, 0, "", 0));
  /* Solids of two, three and four points share "sl" and differ only in how many numbers follow. */
  CHECK_OK(rirevade_s_solid2(ex, 22, 23, 24, 25));
  CHECK_OK(rirevade_s_solid3(ex, 26, 27, 28, 29, 30, 31));
  CHECK_OK(rirevade_s_solid4(ex, 0, 0, 32, 0, 32, 33, 0, 34));
  CHECK_OK(rirevade_s_solidc(ex, 35, 36, 37, 0.5, 38, 39, 40, 5));
  CHECK_OK(rirevade_s_solidd(ex, 41, 42, 43, 0.25, 44, 45, 46, 100));
  CHECK_OK(rirevade_s_solido(ex, 47, 48, 49, 0.75, 50, 51, 52, 9));
  CHECK_OK(rirevade_s_solidg(ex, 53, 54, 55, 1.25, 56, 57, 58, 8));
  {
    const char* want[] = {"1 2 3 4",
                          "pt 5 6",
                          "pt 7 8 2 30 4",
                          "ci 9 10 11",
                          "ci 12 13 14 15 16 0.5 17",
                          "cr 18 19 0.6 0.8 \"",
                          "\xe6\x96\x87\xe5\xad\x97",
                          "msg",
                          "0 0 3 4",
                          "cs 20 21 1 0 \"",
                          "5",
                          "sl 22 23 24 25",
                          "sl 26 27 28 29 30 31",
                          "sl 0 0 32 0 32 33 0 34",
                          "sc 35 36 37 0.5 38 39 40 5",
                          "se 41 42 43 0.25 44 45 46 100",
                          "so 47 48 49 0.75 50 51 52 9",
                          "sg 53 54 55 1.25 56 57 58 8"};
    CHECK_QUEUE(ex, want);
  }
  rirevade_close(ex);
}

static void polylines(void) {
  rirevade_exchange* ex = fresh();
  rirevade_counts c;
  /* Start and end each write their mark at once, whatever segments are held. */
  CHECK_OK(rirevade_s_pline_start(ex));
  CHECK_OK(rirevade_s_pline_end(ex));
  CHECK_OK(rirevade_s_pline_set(ex, 1, 2, 3, 4));
  /* With a single segment held, only that segment's line is written, without "pl" and "#". */
  CHECK_OK(rirevade_s_pline(ex)); /* one segment: no frame */
  /* Adds a second segment to the one still held, so this call writes both between "pl" and "#". */
  CHECK_OK(rirevade_s_pline_set(ex, 3, 4, 5, 6));
  CHECK_OK(rirevade_s_pline(ex));
  /* Drops the held segments; t_PLineN shows the count is back to 0. */
  CHECK_OK(rirevade_s_pline_reset(ex));
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.t_PLineN, 0);
  /* With no segments held nothing is queued, which the expected queue confirms by ending at "#". */
  CHECK_OK(rirevade_s_pline(ex)); /* empty: nothing */
  {
    const char* want[] = {"pl", "#", "1 2 3 4", "pl", "1 2 3 4", "3 4 5 6", "#"};
    CHECK_QUEUE(ex, want);
  }
  rirevade_close(ex);
}

int main(void) {
  RUN(queue_operations);
  RUN(texts_are_utf8_and_ill_formed_bytes_become_replacements);
  RUN(attribute_commands);
  RUN(entity_commands);
  RUN(polylines);
  return check_summary();
}
