/* The handle's life: version and statuses, opening, reading, saving,
 * releasing, where the exchange file is, the reasons of failures, and the
 * NULL exchange that every function refuses. */
#include <stdlib.h>

#include "check.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

/* Both samples give 25 entities. MojiCode reads 1 for the UTF-8 one and 0 for the other. */
#define UTF8_SAMPLE "../samples/utf8/JWC_TEMP.TXT"
#define SJIS_SAMPLE "../samples/sjis/JWC_TEMP.TXT"
#define NTS RIREVADE_NUL_TERMINATED

/* The bytes of a file, NUL-terminated, in a buffer the caller frees; NULL
 * when it cannot be read. */
static char* read_file(const char* path, size_t* len) {
  FILE* f = fopen(path, "rb");
  char* buf;
  long n;
  if (f == NULL) return NULL;
  /* The size comes from seeking to the end. The buffer has one byte more for the NUL, which goes
     after what fread actually returned. */
  fseek(f, 0, SEEK_END);
  n = ftell(f);
  fseek(f, 0, SEEK_SET);
  buf = (char*)malloc((size_t)n + 1);
  *len = fread(buf, 1, (size_t)n, f);
  buf[*len] = '\0';
  fclose(f);
  return buf;
}

/* Length and bytes must both match, so a missing CRLF or an extra byte fails. */
static int file_is(const char* path, const char* want, size_t want_len) {
  size_t len = 0;
  char* got = read_file(path, &len);
  int same = got != NULL && len == want_len && memcmp(got, want, len) == 0;
  free(got);
  return same;
}

static int file_exists(const char* path) {
  FILE* f = fopen(path, "rb");
  if (f != NULL) fclose(f);
  return f != NULL;
}

/* The number packs the parts as major * 1000000 + minor * 1000 + patch; for example, 1.2.3 gives
   1002003. */
static void version_matches_the_project(void) {
  CHECK(strcmp(rirevade_version(), RIREVADE_VERSION) == 0);
  CHECK(strcmp(rirevade_version(), RIREVADE_PROJECT_VERSION) == 0);
  CHECK_INT(rirevade_version_number(), RIREVADE_VERSION_NUMBER);
  CHECK_INT(rirevade_version_number(),
            RIREVADE_VERSION_MAJOR * 1000000 + RIREVADE_VERSION_MINOR * 1000 + RIREVADE_VERSION_PATCH);
}

static void every_status_has_its_own_text(void) {
  int a, b;
  /* Statuses run without gaps from OK to ERROR. Each one's text is compared with every earlier
     one's, so no two may be the same. */
  for (a = RIREVADE_OK; a <= RIREVADE_ERROR; ++a) {
    CHECK(rirevade_status_text((rirevade_status)a)[0] != '\0');
    for (b = RIREVADE_OK; b < a; ++b)
      CHECK(strcmp(rirevade_status_text((rirevade_status)a), rirevade_status_text((rirevade_status)b)) != 0);
  }
  /* A value outside the enumeration gives "unknown status", not NULL. */
  CHECK(strcmp(rirevade_status_text((rirevade_status)99), "unknown status") == 0);
}

static void open_reads_the_file_and_refuses_what_it_cannot_read(void) {
  /* ex starts as its own address, not NULL, so a failure that left it untouched could not pass the
     NULL checks below. */
  rirevade_exchange* ex = (rirevade_exchange*)&ex; /* must become NULL on failure */
  rirevade_header h;
  rirevade_counts c;

  CHECK_STATUS(rirevade_open("no-such-file.txt", NTS, &ex), RIREVADE_NOT_FOUND);
  CHECK(ex == NULL);
  /* A folder is NOT_FOUND, the same as a missing file. */
  CHECK_STATUS(rirevade_open(".", NTS, &ex), RIREVADE_NOT_FOUND); /* a folder */
  CHECK(ex == NULL);
  CHECK_STATUS(rirevade_open("\xff" "bad.txt", NTS, &ex), RIREVADE_BAD_UTF8);
  CHECK_STATUS(rirevade_open("ok\xe3\x81.txt", NTS, &ex), RIREVADE_BAD_UTF8); /* cut sequence */
  CHECK_STATUS(rirevade_open("\xed\xa0\x80.txt", NTS, &ex), RIREVADE_BAD_UTF8); /* a surrogate */
  /* A NULL path is refused even with a non-zero length. */
  CHECK_STATUS(rirevade_open(NULL, 5, &ex), RIREVADE_NULL);
  CHECK_STATUS(rirevade_open(UTF8_SAMPLE, NTS, NULL), RIREVADE_NULL);

  /* The length counts, not the NUL: the name is cut before "XYZ". */
  CHECK_OK(rirevade_open(UTF8_SAMPLE "XYZ", strlen(UTF8_SAMPLE), &ex));
  CHECK_OK(rirevade_get_header(ex, &h));
  /* MojiCode 1 confirms that the UTF-8 sample was the file opened. */
  CHECK_INT(h.MojiCode, 1);
  rirevade_close(ex);

  CHECK_OK(rirevade_open(SJIS_SAMPLE, NTS, &ex));
  CHECK_OK(rirevade_get_header(ex, &h));
  CHECK_INT(h.MojiCode, 0);
  /* ZumenFile comes back as UTF-8 even though this sample is not in UTF-8. */
  CHECK_TEXT(h.ZumenFile, "C:\\\xe5\x9b\xb3\xe9\x9d\xa2\\\xe3\x82\xb5\xe3\x83\xb3\xe3\x83\x97\xe3\x83\xab\\"
                          "\xe5\xb9\xb3\xe9\x9d\xa2\xe5\x9b\xb3 A-1.drawing");
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 25);
  rirevade_close(ex);
}

static void read_adds_to_what_the_exchange_holds(void) {
  rirevade_exchange* ex;
  rirevade_counts c;
  rirevade_header h;
  CHECK_OK(rirevade_new(&ex));
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 0);
  CHECK_OK(rirevade_read(ex, UTF8_SAMPLE, NTS));
  CHECK_OK(rirevade_read(ex, SJIS_SAMPLE, NTS));
  CHECK_OK(rirevade_get_counts(ex, &c));
  /* Two reads add up: 25 + 25 = 50 entities, and 6 + 6 = 12 lines. */
  CHECK_INT(c.EntN, 50);
  CHECK_INT(c.EntLineN, 12);
  /* A file that cannot be read leaves everything but MojiCode. */
  CHECK_OK(rirevade_read(ex, UTF8_SAMPLE, NTS));
  CHECK_STATUS(rirevade_read(ex, "no-such-file.txt", NTS), RIREVADE_NOT_FOUND);
  /* "\xc0\x80" is an overlong two-byte form, which UTF-8 forbids. */
  CHECK_STATUS(rirevade_read(ex, "\xc0\x80", 2), RIREVADE_BAD_UTF8);
  CHECK_OK(rirevade_get_header(ex, &h));
  /* The UTF-8 read set MojiCode to 1 and the two failures left 0, while EntN stays at 25 * 3 = 75. */
  CHECK_INT(h.MojiCode, 0);
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 75);
  rirevade_close(ex);
}

static void save_writes_the_queue_in_the_encoding_read(void) {
  rirevade_exchange* ex;
  rirevade_utf8 line;
  CHECK_OK(rirevade_new(&ex));
  /* A fresh exchange with nothing queued saves only "hq" and a CRLF, 4 bytes. */
  CHECK_OK(rirevade_save(ex, "empty.txt", NTS));
  CHECK(file_is("empty.txt", "hq\r\n", 4));

  /* Read as UTF-8: written back with a byte-order mark. */
  CHECK_OK(rirevade_read(ex, UTF8_SAMPLE, NTS));
  CHECK_OK(rirevade_stop(ex));
  CHECK_OK(rirevade_send_mem(ex, "h#\xe5\x9b\xb3", NTS));
  CHECK_OK(rirevade_get_queue_line(ex, 0, &line));
  /* Length 10 cuts the name to "answer.txt". The file holds the byte-order mark, "h#", the three
     queued bytes and CRLF: 3 + 2 + 3 + 2 = 10 bytes. */
  CHECK_OK(rirevade_save(ex, "answer.txtIGNORED", 10));
  CHECK(file_is("answer.txt", "\xef\xbb\xbfh#\xe5\x9b\xb3\r\n", 10));
  /* Saving changes nothing: the text handed out before is still there. */
  CHECK_TEXT(line, "h#\xe5\x9b\xb3");

  /* Read in the ANSI code page (Windows-31J): written back so. */
  CHECK_OK(rirevade_read(ex, SJIS_SAMPLE, NTS));
  CHECK_OK(rirevade_save(ex, "answer.txt", NTS));
  /* After the second sample is read, the same queued line is saved in that file's encoding: "h#",
     two bytes for the three UTF-8 ones, and CRLF, 6 bytes with no byte-order mark. */
  CHECK(file_is("answer.txt", "h#\x90\x7d\r\n", 6));

  /* A folder that does not exist: nothing written, the queue kept. */
  CHECK_STATUS(rirevade_save(ex, "no-such-folder/answer.txt", NTS), RIREVADE_WRITE_FAILED);
  CHECK(!file_exists("no-such-folder/answer.txt"));
  CHECK_STATUS(rirevade_save(ex, "bad\xff.txt", NTS), RIREVADE_BAD_UTF8);
  CHECK_STATUS(rirevade_save(ex, NULL, 1), RIREVADE_NULL);
  /* An empty path is a failed write, not RIREVADE_NULL; NULL is kept for a missing pointer. */
  CHECK_STATUS(rirevade_save(ex, "", NTS), RIREVADE_WRITE_FAILED);
  {
    const char* want[] = {"h#\xe5\x9b\xb3"};
    /* None of the failed saves changed the queue. */
    CHECK_QUEUE(ex, want);
  }
  rirevade_close(ex);
}

static void paths_are_utf8_names_of_files(void) {
  /* "図面の答え.txt": written and found again under the same name. */
  const char* name = "\xe5\x9b\xb3\xe9\x9d\xa2\xe3\x81\xae\xe7\xad\x94\xe3\x81\x88.txt";
  rirevade_exchange* ex;
  rirevade_exchange* back;
  CHECK_OK(rirevade_new(&ex));
  CHECK_OK(rirevade_s_lgrp(ex, 3));
  CHECK_OK(rirevade_save(ex, name, NTS));
  /* Opening under the same UTF-8 name finds the file that was just saved, while a different name
     is NOT_FOUND. */
  CHECK_OK(rirevade_open(name, NTS, &back));
  rirevade_close(back);
  CHECK_STATUS(rirevade_open("\xe5\x9b\xb3.txt", NTS, &back), RIREVADE_NOT_FOUND);
  rirevade_close(ex);
}

static void data_free_leaves_only_data_init_and_close(void) {
  rirevade_exchange* ex;
  rirevade_counts c;
  rirevade_header h;
  int32_t rgb = 0, acol = 0;
  CHECK_OK(rirevade_open(UTF8_SAMPLE, NTS, &ex));
  CHECK_OK(rirevade_data_free(ex));
  CHECK_STATUS(rirevade_get_counts(ex, &c), RIREVADE_MISUSE);
  /* The NULL out-record is reported ahead of MISUSE. */
  CHECK_STATUS(rirevade_get_entity(ex, 0, NULL), RIREVADE_NULL);
  CHECK_STATUS(rirevade_get_line(ex, 0, (rirevade_line*)&c), RIREVADE_MISUSE);
  CHECK_STATUS(rirevade_get_build_colours(ex, &acol, NULL), RIREVADE_MISUSE);
  CHECK_STATUS(rirevade_s_line(ex, 0, 0, 1, 1), RIREVADE_MISUSE);
  CHECK_STATUS(rirevade_a_line(ex, 0, 0, 1, 1), RIREVADE_MISUSE);
  CHECK_STATUS(rirevade_s_ent_all(ex, -1, -1, -1, -1, -1, -1, -1, 0), RIREVADE_MISUSE);
  CHECK_STATUS(rirevade_save(ex, "freed.txt", NTS), RIREVADE_MISUSE);
  CHECK_STATUS(rirevade_read(ex, UTF8_SAMPLE, NTS), RIREVADE_MISUSE);
  /* Freeing twice is MISUSE, and the refused save wrote no file. */
  CHECK_STATUS(rirevade_data_free(ex), RIREVADE_MISUSE);
  CHECK(!file_exists("freed.txt"));

  /* DataInit: usable again, empty, the colour table kept. */
  CHECK_OK(rirevade_data_init(ex));
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 0);
  CHECK_INT(c.EntLineN, 0);
  CHECK_OK(rirevade_get_header(ex, &h));
  CHECK_REAL(h.ZumenXsize, 1189.0);
  CHECK_OK(rirevade_get_rgb(ex, 3, &rgb));
  CHECK_INT(rgb, 255);
  CHECK_OK(rirevade_a_line(ex, 0, 0, 1, 1));
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 1);
  rirevade_close(ex);
  /* Closing NULL does nothing. */
  rirevade_close(NULL);
}

/* Every function given a NULL exchange answers RIREVADE_NULL. */
static void a_null_exchange_is_refused_everywhere(void) {
  rirevade_exchange* n = NULL;
  /* The getters take a const exchange, so cn is passed to them and n to the calls that change it. */
  const rirevade_exchange* cn = NULL;
  rirevade_header h;
  rirevade_current cur;
  rirevade_counts c;
  rirevade_mojisyu m;
  rirevade_layer l;
  rirevade_ind_point ip;
  rirevade_utf8 t;
  rirevade_pline pl;
  rirevade_ent_no e;
  rirevade_line li;
  rirevade_circle ci;
  rirevade_arc ar;
  rirevade_text tx;
  rirevade_point pt;
  rirevade_mark mk;
  rirevade_dim dm;
  rirevade_block bl;
  rirevade_solid2 s2;
  rirevade_solid3 s3;
  rirevade_solid4 s4;
  rirevade_solidc sc;
  rirevade_solidd sd;
  int32_t v;
  const rirevade_status want = RIREVADE_NULL;
  /* The records handed in are read by no call here; zeroed all the same. */
  memset(&e, 0, sizeof e);
  memset(&li, 0, sizeof li);
  memset(&ci, 0, sizeof ci);
  memset(&ar, 0, sizeof ar);
  memset(&tx, 0, sizeof tx);
  memset(&pt, 0, sizeof pt);
  memset(&mk, 0, sizeof mk);
  memset(&dm, 0, sizeof dm);
  memset(&bl, 0, sizeof bl);
  memset(&s2, 0, sizeof s2);
  memset(&s3, 0, sizeof s3);
  memset(&s4, 0, sizeof s4);
  memset(&sc, 0, sizeof sc);
  memset(&sd, 0, sizeof sd);

  CHECK_STATUS(rirevade_new(NULL), want);
  CHECK_STATUS(rirevade_read(n, UTF8_SAMPLE, NTS), want);
  CHECK_STATUS(rirevade_save(n, "x.txt", NTS), want);
  CHECK_STATUS(rirevade_data_init(n), want);
  CHECK_STATUS(rirevade_data_free(n), want);
  CHECK_STATUS(rirevade_get_header(cn, &h), want);
  CHECK_STATUS(rirevade_get_current(cn, &cur), want);
  CHECK_STATUS(rirevade_get_counts(cn, &c), want);
  CHECK_STATUS(rirevade_get_mojisyu(cn, 1, &m), want);
  CHECK_STATUS(rirevade_get_rgb(cn, 1, &v), want);
  CHECK_STATUS(rirevade_get_layer_group(cn, 0, &l), want);
  CHECK_STATUS(rirevade_get_layer(cn, 0, 0, &l), want);
  CHECK_STATUS(rirevade_get_ind_point(cn, 1, &ip), want);
  CHECK_STATUS(rirevade_get_queue_line(cn, 0, &t), want);
  CHECK_STATUS(rirevade_get_pline(cn, 0, &pl), want);
  CHECK_STATUS(rirevade_get_build_colours(cn, &v, &v), want);
  CHECK_STATUS(rirevade_get_entity(cn, 0, &e), want);
  CHECK_STATUS(rirevade_get_line(cn, 0, &li), want);
  CHECK_STATUS(rirevade_get_circle(cn, 0, &ci), want);
  CHECK_STATUS(rirevade_get_arc(cn, 0, &ar), want);
  CHECK_STATUS(rirevade_get_text(cn, 0, &tx), want);
  CHECK_STATUS(rirevade_get_point(cn, 0, &pt), want);
  CHECK_STATUS(rirevade_get_mark(cn, 0, &mk), want);
  CHECK_STATUS(rirevade_get_dim(cn, 0, &dm), want);
  CHECK_STATUS(rirevade_get_block(cn, 0, &bl), want);
  CHECK_STATUS(rirevade_get_solid2(cn, 0, &s2), want);
  CHECK_STATUS(rirevade_get_solid3(cn, 0, &s3), want);
  CHECK_STATUS(rirevade_get_solid4(cn, 0, &s4), want);
  CHECK_STATUS(rirevade_get_solidc(cn, 0, &sc), want);
  CHECK_STATUS(rirevade_get_solide(cn, 0, &sc), want);
  CHECK_STATUS(rirevade_get_solido(cn, 0, &sd), want);
  CHECK_STATUS(rirevade_get_solidg(cn, 0, &sd), want);
  CHECK_STATUS(rirevade_get_sun_line(cn, &li), want);
  CHECK_STATUS(rirevade_stop(n), want);
  CHECK_STATUS(rirevade_s_init(n), want);
  CHECK_STATUS(rirevade_send_mem(n, "x", NTS), want);
  CHECK_STATUS(rirevade_s_comment(n, "x", NTS), want);
  CHECK_STATUS(rirevade_s_area(n), want);
  CHECK_STATUS(rirevade_s_lgrp(n, 1), want);
  CHECK_STATUS(rirevade_s_lay(n, 1), want);
  CHECK_STATUS(rirevade_s_col(n, 1, 0), want);
  CHECK_STATUS(rirevade_s_ltp(n, 1, 0), want);
  CHECK_STATUS(rirevade_s_wid(n, 1), want);
  CHECK_STATUS(rirevade_s_mjs(n, 1, 1, 1, 1, 1, 0), want);
  CHECK_STATUS(rirevade_s_mbs(n, 1), want);
  CHECK_STATUS(rirevade_s_font(n, "x", NTS), want);
  CHECK_STATUS(rirevade_s_pcol(n, 1, 0), want);
  CHECK_STATUS(rirevade_s_scol(n, 1), want);
  CHECK_STATUS(rirevade_s_scol_rgb(n, 1, 2, 3), want);
  CHECK_STATUS(rirevade_s_attr(n, 1), want);
  CHECK_STATUS(rirevade_s_attr_flags(n, 1, 0, 0, 0, 0), want);
  CHECK_STATUS(rirevade_s_attr_values(n, 1, 0, 0, 0, 0), want);
  CHECK_STATUS(rirevade_s_line(n, 0, 0, 1, 1), want);
  CHECK_STATUS(rirevade_s_pline_start(n), want);
  CHECK_STATUS(rirevade_s_pline_end(n), want);
  CHECK_STATUS(rirevade_s_pline(n), want);
  CHECK_STATUS(rirevade_s_pline_reset(n), want);
  CHECK_STATUS(rirevade_s_pline_set(n, 0, 0, 1, 1), want);
  CHECK_STATUS(rirevade_s_ten(n, 0, 0), want);
  CHECK_STATUS(rirevade_s_mark(n, 0, 0, 1, 0, 1), want);
  CHECK_STATUS(rirevade_s_circle(n, 0, 0, 1), want);
  CHECK_STATUS(rirevade_s_arc(n, 0, 0, 1, 0, 90, 1, 0), want);
  CHECK_STATUS(rirevade_s_text(n, 0, 0, 0, 1, 0, "x", NTS), want);
  CHECK_STATUS(rirevade_s_dim(n, 0, 0, 1, 0, 0, 1, 1, 0, "x", NTS), want);
  CHECK_STATUS(rirevade_s_solid2(n, 0, 0, 1, 1), want);
  CHECK_STATUS(rirevade_s_solid3(n, 0, 0, 1, 0, 1, 1), want);
  CHECK_STATUS(rirevade_s_solid4(n, 0, 0, 1, 0, 1, 1, 0, 1), want);
  CHECK_STATUS(rirevade_s_solidc(n, 0, 0, 1, 1, 0, 0, 1, 1), want);
  CHECK_STATUS(rirevade_s_solidd(n, 0, 0, 1, 1, 0, 0, 1, 1), want);
  CHECK_STATUS(rirevade_s_solido(n, 0, 0, 1, 1, 0, 0, 1, 0.5), want);
  CHECK_STATUS(rirevade_s_solidg(n, 0, 0, 1, 1, 0, 0, 1, 0.5), want);
  CHECK_STATUS(rirevade_s_ent_all(n, -1, -1, -1, -1, -1, -1, -1, 0), want);
  CHECK_STATUS(rirevade_s_ent_allp(n, -1, -1, -1, -1, -1, -1, -1, 0), want);
  CHECK_STATUS(rirevade_a_lgrp(n, 1), want);
  CHECK_STATUS(rirevade_a_lay(n, 1), want);
  CHECK_STATUS(rirevade_a_col(n, 1, 0), want);
  CHECK_STATUS(rirevade_a_ltp(n, 1, 0), want);
  CHECK_STATUS(rirevade_a_wid(n, 1), want);
  CHECK_STATUS(rirevade_a_mjs(n, 1, 1, 1, 1, 1, 0), want);
  CHECK_STATUS(rirevade_a_mbs(n, 1), want);
  CHECK_STATUS(rirevade_a_font(n, "x", NTS), want);
  CHECK_STATUS(rirevade_a_pcol(n, 1, 0), want);
  CHECK_STATUS(rirevade_a_scol(n, 1), want);
  CHECK_STATUS(rirevade_a_scol_rgb(n, 1, 2, 3), want);
  CHECK_STATUS(rirevade_a_attr(n, 1), want);
  CHECK_STATUS(rirevade_a_line(n, 0, 0, 1, 1), want);
  CHECK_STATUS(rirevade_a_ten(n, 0, 0), want);
  CHECK_STATUS(rirevade_a_mark(n, 0, 0, 1, 0, 1), want);
  CHECK_STATUS(rirevade_a_circle(n, 0, 0, 1), want);
  CHECK_STATUS(rirevade_a_arc(n, 0, 0, 1, 0, 90, 1, 0), want);
  CHECK_STATUS(rirevade_a_text(n, 0, 0, 0, 1, 0, "x", NTS), want);
  CHECK_STATUS(rirevade_a_dim(n, 0, 0, 1, 0, 0, 1, 1, 0, "x", NTS), want);
  CHECK_STATUS(rirevade_a_solid2(n, 0, 0, 1, 1), want);
  CHECK_STATUS(rirevade_a_solid3(n, 0, 0, 1, 0, 1, 1), want);
  CHECK_STATUS(rirevade_a_solid4(n, 0, 0, 1, 0, 1, 1, 0, 1), want);
  CHECK_STATUS(rirevade_a_solidc(n, 0, 0, 1, 1, 0, 0, 1, 1), want);
  CHECK_STATUS(rirevade_a_solidd(n, 0, 0, 1, 1, 0, 0, 1, 1), want);
  CHECK_STATUS(rirevade_a_solido(n, 0, 0, 1, 1, 0, 0, 1, 0.5), want);
  CHECK_STATUS(rirevade_a_solidg(n, 0, 0, 1, 1, 0, 0, 1, 0.5), want);
  CHECK_STATUS(rirevade_get_entities(cn, 0, 1, &e), want);
  CHECK_STATUS(rirevade_get_lines(cn, 0, 1, &li), want);
  CHECK_STATUS(rirevade_get_circles(cn, 0, 1, &ci), want);
  CHECK_STATUS(rirevade_get_arcs(cn, 0, 1, &ar), want);
  CHECK_STATUS(rirevade_get_texts(cn, 0, 1, &tx), want);
  CHECK_STATUS(rirevade_get_points(cn, 0, 1, &pt), want);
  CHECK_STATUS(rirevade_get_marks(cn, 0, 1, &mk), want);
  CHECK_STATUS(rirevade_get_dims(cn, 0, 1, &dm), want);
  CHECK_STATUS(rirevade_get_blocks(cn, 0, 1, &bl), want);
  CHECK_STATUS(rirevade_get_solid2s(cn, 0, 1, &s2), want);
  CHECK_STATUS(rirevade_get_solid3s(cn, 0, 1, &s3), want);
  CHECK_STATUS(rirevade_get_solid4s(cn, 0, 1, &s4), want);
  CHECK_STATUS(rirevade_get_solidcs(cn, 0, 1, &sc), want);
  CHECK_STATUS(rirevade_get_solides(cn, 0, 1, &sc), want);
  CHECK_STATUS(rirevade_get_solidos(cn, 0, 1, &sd), want);
  CHECK_STATUS(rirevade_get_solidgs(cn, 0, 1, &sd), want);
  CHECK_STATUS(rirevade_set_line(n, 0, &li), want);
  CHECK_STATUS(rirevade_set_circle(n, 0, &ci), want);
  CHECK_STATUS(rirevade_set_arc(n, 0, &ar), want);
  CHECK_STATUS(rirevade_set_text(n, 0, &tx), want);
  CHECK_STATUS(rirevade_set_point(n, 0, &pt), want);
  CHECK_STATUS(rirevade_set_mark(n, 0, &mk), want);
  CHECK_STATUS(rirevade_set_dim(n, 0, &dm), want);
  CHECK_STATUS(rirevade_set_block(n, 0, &bl), want);
  CHECK_STATUS(rirevade_set_solid2(n, 0, &s2), want);
  CHECK_STATUS(rirevade_set_solid3(n, 0, &s3), want);
  CHECK_STATUS(rirevade_set_solid4(n, 0, &s4), want);
  CHECK_STATUS(rirevade_set_solidc(n, 0, &sc), want);
  CHECK_STATUS(rirevade_set_solide(n, 0, &sc), want);
  CHECK_STATUS(rirevade_set_solido(n, 0, &sd), want);
  CHECK_STATUS(rirevade_set_solidg(n, 0, &sd), want);
  CHECK_STATUS(rirevade_set_entity(n, 0, &e), want);
  CHECK_STATUS(rirevade_remove_entities(n, NULL, 0), want);
  CHECK_STATUS(rirevade_set_escape_probe(n, NULL, NULL), want);
  /* Without an exchange, rirevade_errmsg gives the thread's reason, which is never NULL. */
  CHECK(rirevade_errmsg(cn) != NULL); /* the thread's reason */
  rirevade_close(n);
}

/* The reason is the text want, or, where want ends in "*", begins with it. */
static int reason_is(const char* got, const char* want) {
  size_t n = strlen(want);
  /* With want "cannot read*", any reason that begins "cannot read" passes. The n > 0 test keeps an
     empty want from reading before the string, so an empty want matches only an empty reason. */
  int same = n > 0 && want[n - 1] == '*' ? strncmp(got, want, n - 1) == 0 : strcmp(got, want) == 0;
  if (!same) printf("  the reason is \"%s\", expected \"%s\"\n", got, want);
  return same;
}

/* rirevade_errmsg tells which path failed and what the system said, on the
 * exchange or, for the calls without one, on the thread. */
static void failures_tell_their_reasons(void) {
  rirevade_exchange* ex = NULL;
  rirevade_findings* f = NULL;
  CHECK_STATUS(rirevade_open("no-such-file.txt", NTS, &ex), RIREVADE_NOT_FOUND);
  CHECK(reason_is(rirevade_errmsg(NULL), "cannot read \"no-such-file.txt\": no such file or folder"));
  CHECK_STATUS(rirevade_open(".", NTS, &ex), RIREVADE_NOT_FOUND);
  CHECK(reason_is(rirevade_errmsg(NULL), "cannot read \".\": is a folder"));
  CHECK_STATUS(rirevade_open_checked("none/x.txt", NTS, &ex, &f), RIREVADE_NOT_FOUND);
  CHECK(reason_is(rirevade_errmsg(NULL), "cannot read \"none/x.txt\": no such file or folder"));
  /* An empty path has its own reason, though its status is still NOT_FOUND. */
  CHECK_STATUS(rirevade_audit_answer_file("", NTS, &f), RIREVADE_NOT_FOUND);
  CHECK(reason_is(rirevade_errmsg(NULL), "cannot read \"\": the path is empty"));
  CHECK_STATUS(rirevade_open("\xff", NTS, &ex), RIREVADE_BAD_UTF8);
  /* A path that is not UTF-8 gets the status text as its reason, without the path. */
  CHECK(reason_is(rirevade_errmsg(NULL), rirevade_status_text(RIREVADE_BAD_UTF8)));

  CHECK_OK(rirevade_new(&ex));
  /* A new exchange has no reason yet. */
  CHECK(reason_is(rirevade_errmsg(ex), ""));
  CHECK_STATUS(rirevade_read(ex, "missing.txt", NTS), RIREVADE_NOT_FOUND);
  CHECK(reason_is(rirevade_errmsg(ex), "cannot read \"missing.txt\": no such file or folder"));
  CHECK_STATUS(rirevade_save(ex, "no-such-folder/answer.txt", NTS), RIREVADE_WRITE_FAILED);
  CHECK(reason_is(rirevade_errmsg(ex), "cannot write \"no-such-folder/answer.txt\": no such file or folder"));
  CHECK_STATUS(rirevade_save(ex, "..", NTS), RIREVADE_WRITE_FAILED);
  CHECK(reason_is(rirevade_errmsg(ex), "cannot write \"..\": is a folder"));
  /* A call that succeeds leaves the reason; the next failure replaces it. */
  CHECK_OK(rirevade_s_line(ex, 0, 0, 1, 1));
  CHECK(reason_is(rirevade_errmsg(ex), "cannot write \"..\": is a folder"));
  /* A NULL out-record leaves only the status text as the reason. */
  CHECK_STATUS(rirevade_get_line(ex, 5, NULL), RIREVADE_NULL);
  CHECK(reason_is(rirevade_errmsg(ex), rirevade_status_text(RIREVADE_NULL)));
  /* The thread's reason is the exchange-less calls' alone. */
  CHECK(reason_is(rirevade_errmsg(NULL), rirevade_status_text(RIREVADE_BAD_UTF8)));
  rirevade_close(ex);
}

/* A place the plug-in may not write: a read-only file (Windows; Wine lets
 * one be replaced, so there it is not tried), a folder of root's that the
 * plug-in, as another user, may not write into (POSIX, run as root), or a
 * folder closed to its owner (POSIX). On Windows also a file that another
 * program holds open without sharing it. */
#ifdef _WIN32
static int under_wine(void) {
  /* True when ntdll.dll exports wine_get_version. */
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != NULL && GetProcAddress(ntdll, "wine_get_version") != NULL;
}

static void a_read_only_place_is_permission_denied(void) {
  rirevade_exchange* ex;
  HANDLE held;
  CHECK_OK(rirevade_new(&ex));
  if (under_wine()) {
    printf("  (under Wine a read-only file can be replaced: not tried)\n");
  } else {
    /* The first save creates the file and the second, after it is made read-only, is refused. The
       attribute is cleared afterwards so the file can be written again later. */
    CHECK_OK(rirevade_save(ex, "read-only.txt", NTS));
    CHECK(SetFileAttributesW(L"read-only.txt", FILE_ATTRIBUTE_READONLY));
    CHECK_STATUS(rirevade_save(ex, "read-only.txt", NTS), RIREVADE_WRITE_FAILED);
    CHECK(reason_is(rirevade_errmsg(ex), "cannot write \"read-only.txt\": permission denied"));
    SetFileAttributesW(L"read-only.txt", FILE_ATTRIBUTE_NORMAL);
  }
  /* Share mode 0 lets no other opener read or write while held is open, so the save fails as in
     use. */
  held = CreateFileW(L"held.txt", GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  CHECK(held != INVALID_HANDLE_VALUE);
  CHECK_STATUS(rirevade_save(ex, "held.txt", NTS), RIREVADE_WRITE_FAILED);
  CHECK(reason_is(rirevade_errmsg(ex), "cannot write \"held.txt\": in use by another program"));
  CloseHandle(held);
  rirevade_close(ex);
}
#else
static void a_read_only_place_is_permission_denied(void) {
  pid_t pid;
  int status = 0;
  mkdir("closed", 0755);
  /* Run as root, the folder keeps 0755 and the child writes as another user who does not own it.
     Otherwise 0555 takes the write bit from the owner. */
  chmod("closed", geteuid() == 0 ? 0755 : 0555);
  /* Flushing before fork keeps buffered output from being printed by both processes. */
  fflush(stdout);
  pid = fork();
  if (pid == 0) {
    rirevade_exchange* ex;
    int ok;
    /* The gid is dropped before the uid, since a process that has given up root can no longer
       change its gid. Exit codes 3 and 4 mark a failed setup, and 1 a wrong result. */
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    if (rirevade_new(&ex) != RIREVADE_OK) _exit(4);
    ok = rirevade_save(ex, "closed/answer.txt", NTS) == RIREVADE_WRITE_FAILED &&
         reason_is(rirevade_errmsg(ex), "cannot write \"closed/answer.txt\": permission denied");
    fflush(stdout);
    /* _exit skips the child's stdio flushing, which is why the output is flushed just before it. */
    _exit(ok ? 0 : 1);
  }
  /* The child must have ended normally with status 0. */
  CHECK(pid > 0 && waitpid(pid, &status, 0) == pid);
  CHECK(WIFEXITED(status));
  CHECK_INT(WEXITSTATUS(status), 0);
  /* Restoring 0755 lets the folder be written and removed after the test. */
  chmod("closed", 0755);
}
#endif

/* The program's folder and "JWC_TEMP.TXT": the folder holds this program. */
static void the_exchange_file_beside_the_program(const char* argv0) {
  rirevade_utf8 path, again;
  const char* base = argv0;
  const char* p;
  char program[4096];
  FILE* f;
  size_t folder;
  /* base is what follows the last "/" or "\", the program's name without its folder. */
  for (p = argv0; *p; ++p)
    if (*p == '/' || *p == '\\') base = p + 1;
  CHECK_OK(rirevade_exchange_file_path(&path));
  /* The path must end in the 12 characters of "JWC_TEMP.TXT" and have a NUL at len. */
  CHECK(path.len >= 12 && strcmp(path.data + path.len - 12, "JWC_TEMP.TXT") == 0 && path.data[path.len] == '\0');
  /* For example, "/a/b/JWC_TEMP.TXT" has len 17, so folder is 5, which keeps "/a/b/". */
  folder = path.len - 12;
  /* The 5 spare bytes leave room for ".exe" and the NUL. */
  CHECK(folder > 0 && folder + strlen(base) + 5 < sizeof program);
  if (folder == 0 || folder + strlen(base) + 5 >= sizeof program) return;
  memcpy(program, path.data, folder);
  strcpy(program + folder, base);
  f = fopen(program, "rb");
#ifdef _WIN32
  /* argv[0] may lack ".exe" on Windows, so the name is tried again with it added. */
  if (f == NULL && strstr(base, ".exe") == NULL) {
    strcat(program, ".exe");
    f = fopen(program, "rb");
  }
#endif
  CHECK(f != NULL);
  if (f != NULL) fclose(f);
  CHECK_OK(rirevade_exchange_file_path(&again));
  /* A second call returns the same pointer and length, so the path is kept rather than rebuilt. */
  CHECK(again.data == path.data && again.len == path.len);
  CHECK_STATUS(rirevade_exchange_file_path(NULL), RIREVADE_NULL);
}

/* RUN takes a function without arguments, so argv[0] reaches the test through this global; it
   stays "" when argc is 0. */
static const char* g_argv0 = "";
static void exchange_file_path(void) { the_exchange_file_beside_the_program(g_argv0); }

int main(int argc, char** argv) {
  if (argc > 0) g_argv0 = argv[0];
  RUN(version_matches_the_project);
  RUN(every_status_has_its_own_text);
  RUN(open_reads_the_file_and_refuses_what_it_cannot_read);
  RUN(read_adds_to_what_the_exchange_holds);
  RUN(save_writes_the_queue_in_the_encoding_read);
  RUN(paths_are_utf8_names_of_files);
  RUN(data_free_leaves_only_data_init_and_close);
  RUN(a_null_exchange_is_refused_everywhere);
  RUN(failures_tell_their_reasons);
  RUN(a_read_only_place_is_permission_denied);
  RUN(exchange_file_path);
  return check_summary();
}
