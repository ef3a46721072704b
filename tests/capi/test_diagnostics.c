/* Findings of a load, of the answer's audits and of what a replay does not
 * give back, as lists the caller owns. */
#include <stdio.h>

#include "check.h"

/* Passed where a length is asked, NTS has the callee measure the string up to its NUL; a real
   length counts bytes instead, which the answer with an inner NUL below needs. */
#define NTS RIREVADE_NUL_TERMINATED

/* Returns 1 only when opening, writing and closing all succeed; a failing fclose also counts,
   since buffered bytes are written there. Binary mode keeps the "\r\n" of the answers byte for
   byte. */
static int write_file(const char* path, const char* bytes) {
  FILE* f = fopen(path, "wb");
  int ok = f != NULL && fputs(bytes, f) >= 0;
  if (f != NULL && fclose(f) != 0) ok = 0;
  return ok;
}

/* Finding i of the list is at line and item with code. */
static int check_finding(const rirevade_findings* list, int32_t i, int32_t line, int32_t item, const char* code,
                         const char* file, int at) {
  rirevade_finding f;
  /* A failed fetch is reported by check_status and ends the check here, so the unfilled f is never
     compared. */
  if (!check_status(rirevade_findings_get(list, i, &f), RIREVADE_OK, "rirevade_findings_get", file, at)) return 0;
  /* Besides its place and code, a finding must carry a non-empty message. */
  if (f.line != line || f.item != item || strcmp(f.code, code) != 0 || f.message[0] == '\0') {
    ++check_failed_checks;
    printf("%s:%d: finding %d is %d:%d %s (%s), expected %d:%d %s\n", file, at, (int)i, (int)f.line, (int)f.item,
           f.code, f.message, (int)line, (int)item, code);
    return 0;
  }
  return 1;
}
/* The caller's __FILE__ and __LINE__ go through, so a failure names the test's line and not this
   helper's. */
#define CHECK_FINDING(list, i, line, item, code) check_finding((list), (i), (line), (item), (code), __FILE__, __LINE__)

/* The _checked calls hand out a findings list that the caller releases with
   rirevade_findings_free; each list holds the findings of the one file just read. */
static void the_reader_reports_what_it_replaces(void) {
  rirevade_exchange* ex = NULL;
  rirevade_findings* list = NULL;
  rirevade_finding f;
  rirevade_counts counts;
  /* The sample's four-corner solid whose first two corners coincide. */
  CHECK_OK(rirevade_open_checked("../samples/utf8/JWC_TEMP.TXT", NTS, &ex, &list));
  CHECK_INT(rirevade_findings_count(list), 1);
  /* Items count from 0 at the record's name, as bad.txt shows below: "abc" is item 1 and "xyz" is
     item 0. An item of -1 names no single item. */
  CHECK_FINDING(list, 0, 78, -1, "solid-collapsed");
  CHECK_OK(rirevade_findings_get(list, 0, &f));
  CHECK_INT(f.entity, 19);
  /* Only a note: the load still gives the 25 entities the other tests expect of this sample. */
  CHECK_INT(f.severity, RIREVADE_SEVERITY_NOTE);
  CHECK_OK(rirevade_get_counts(ex, &counts));
  CHECK_INT(counts.EntN, 25);
  /* With one finding, 0 is the only index; one past it and -1 are both RANGE. */
  CHECK_STATUS(rirevade_findings_get(list, 1, &f), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_findings_get(list, -1, &f), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_findings_get(list, 0, NULL), RIREVADE_NULL);
  rirevade_findings_free(list);

  /* Reading adds to the exchange; the findings are those of this file. */
  CHECK(write_file("bad.txt", "hk abc\nxyz 1\nci 0 0 5\n"));
  CHECK_OK(rirevade_read_checked(ex, "bad.txt", NTS, &list));
  CHECK_INT(rirevade_findings_count(list), 2);
  CHECK_FINDING(list, 0, 1, 1, "not-a-number");
  CHECK_FINDING(list, 1, 2, 0, "unknown-record");
  CHECK_OK(rirevade_findings_get(list, 0, &f));
  /* Severity is graded: the bad number is only a warning, while the unknown record is an error. */
  CHECK_INT(f.severity, RIREVADE_SEVERITY_WARNING);
  CHECK_OK(rirevade_findings_get(list, 1, &f));
  CHECK_INT(f.severity, RIREVADE_SEVERITY_ERROR);
  CHECK_OK(rirevade_get_counts(ex, &counts));
  CHECK_INT(counts.EntN, 26);
  rirevade_findings_free(list);

  /* A missing file gives NOT_FOUND and leaves list NULL, so there is nothing to free. */
  CHECK_STATUS(rirevade_read_checked(ex, "missing.txt", NTS, &list), RIREVADE_NOT_FOUND);
  CHECK(list == NULL);
  CHECK_STATUS(rirevade_read_checked(ex, "bad.txt", NTS, NULL), RIREVADE_NULL);
  CHECK_STATUS(rirevade_read_checked(NULL, "bad.txt", NTS, &list), RIREVADE_NULL);
  /* After rirevade_data_free the handle still exists and reading through it is MISUSE, but
     rirevade_close still releases it. */
  CHECK_OK(rirevade_data_free(ex));
  CHECK_STATUS(rirevade_read_checked(ex, "bad.txt", NTS, &list), RIREVADE_MISUSE);
  rirevade_close(ex);

  /* When open_checked fails, it sets both outputs to NULL. */
  CHECK_STATUS(rirevade_open_checked("missing.txt", NTS, &ex, &list), RIREVADE_NOT_FOUND);
  CHECK(ex == NULL && list == NULL);
  CHECK_STATUS(rirevade_open_checked("bad.txt", NTS, NULL, &list), RIREVADE_NULL);
  CHECK_STATUS(rirevade_open_checked("bad\xff.txt", NTS, &ex, &list), RIREVADE_BAD_UTF8);
  /* A NULL list counts as empty, and freeing it does nothing, so a caller may free without
     testing. */
  CHECK_INT(rirevade_findings_count(NULL), 0);
  rirevade_findings_free(NULL);
}

static void answers_are_audited(void) {
  rirevade_findings* list = NULL;
  rirevade_exchange* ex = NULL;
  static const char bad[] = "hq\r\nci 0 0 5 1\r\nmsg\r\ncs 0 0 1 0 \"5\r\n";
  /* A leading UTF-8 byte-order mark and CRLF endings raise no finding. */
  static const char clean[] = "\xEF\xBB\xBFhq\r\nh# a b\r\nci 0 0 5\r\n";
  /* An answer with a NUL inside: only its length ends the bytes, and the NUL
   * ends what the host reads. */
  static const char nul[] = "\xEF\xBB\xBFhq\r\nh# a\0b\r\nci 0 0 5\r\n";

  CHECK_OK(rirevade_audit_answer_bytes(bad, NTS, &list));
  CHECK_INT(rirevade_findings_count(list), 2);
  CHECK_FINDING(list, 0, 2, -1, "item-count");
  CHECK_FINDING(list, 1, 3, -1, "dimension-incomplete");
  rirevade_findings_free(list);
  CHECK_OK(rirevade_audit_answer_bytes(clean, NTS, &list));
  CHECK_INT(rirevade_findings_count(list), 0);
  rirevade_findings_free(list);
  CHECK_OK(rirevade_audit_answer_bytes(nul, sizeof nul - 1, &list));
  CHECK_INT(rirevade_findings_count(list), 1);
  CHECK_FINDING(list, 0, 2, -1, "nul-ends-text");
  rirevade_findings_free(list);
  /* NULL with length 0 is an empty answer and audits clean. NULL with a non-zero length is
     refused, and list stays NULL. */
  CHECK_OK(rirevade_audit_answer_bytes(NULL, 0, &list));
  CHECK_INT(rirevade_findings_count(list), 0);
  rirevade_findings_free(list);
  CHECK_STATUS(rirevade_audit_answer_bytes(NULL, 3, &list), RIREVADE_NULL);
  CHECK(list == NULL);

  /* The same bytes read from a file give the same two findings. */
  CHECK(write_file("answer.txt", bad));
  CHECK_OK(rirevade_audit_answer_file("answer.txt", NTS, &list));
  CHECK_INT(rirevade_findings_count(list), 2);
  rirevade_findings_free(list);
  CHECK_STATUS(rirevade_audit_answer_file("missing.txt", NTS, &list), RIREVADE_NOT_FOUND);
  CHECK(list == NULL);

  /* The queue: what the commands write passes, a raw line does not. */
  CHECK_OK(rirevade_new(&ex));
  CHECK_OK(rirevade_s_line(ex, 0, 0, 10, 10));
  CHECK_OK(rirevade_s_text(ex, 0, 0, 0, 1, 0, "\xE5\x9B\xB3", NTS));
  CHECK_OK(rirevade_send_mem(ex, "ci 1 2", NTS));
  CHECK_OK(rirevade_audit_queue(ex, &list));
  CHECK_INT(rirevade_findings_count(list), 1);
  CHECK_FINDING(list, 0, 3, -1, "item-count");
  rirevade_findings_free(list);
  CHECK_STATUS(rirevade_audit_queue(NULL, &list), RIREVADE_NULL);
  CHECK_STATUS(rirevade_audit_queue(ex, NULL), RIREVADE_NULL);
  rirevade_close(ex);
}

/* The sample's block and its "se" with code 2 are not given back. */
static void a_replay_names_what_it_skips(void) {
  rirevade_exchange* ex = NULL;
  rirevade_findings* list = NULL;
  rirevade_finding f;
  CHECK_OK(rirevade_open("../samples/utf8/JWC_TEMP.TXT", NTS, &ex));
  CHECK_OK(rirevade_replay_skips(ex, &list));
  CHECK_INT(rirevade_findings_count(list), 2);
  CHECK_FINDING(list, 0, 0, -1, "not-replayed");
  CHECK_FINDING(list, 1, 0, -1, "not-replayed");
  CHECK_OK(rirevade_findings_get(list, 1, &f));
  /* The message names the kind and the code that is refused. */
  CHECK(strstr(f.message, "solidE") != NULL && strstr(f.message, "not 2") != NULL);
  CHECK_INT(f.severity, RIREVADE_SEVERITY_WARNING);
  rirevade_findings_free(list);
  CHECK_STATUS(rirevade_replay_skips(NULL, &list), RIREVADE_NULL);
  CHECK_STATUS(rirevade_replay_skips(ex, NULL), RIREVADE_NULL);
  rirevade_close(ex);
}

/* check_summary's result becomes the exit status, so a runner sees failures without reading the
   output. */
int main(void) {
  RUN(the_reader_reports_what_it_replaces);
  RUN(answers_are_audited);
  RUN(a_replay_names_what_it_skips);
  return check_summary();
}
