/* A plug-in in C: moves the lines the host selected by (10, 5) and gives
 * them colour 3, leaves the texts out, and gives everything else back as it
 * came; what the answer cannot take is named on standard error. The
 * exchange file is the first argument, or JWC_TEMP.TXT in the program's
 * folder. Exit status 0 when the answer was written, 1 when the file could
 * not be read or written (the reason on standard error). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "rirevade.h"

/* Every line moved by (10, 5) in colour 3, every text left out. */
static rirevade_status change(rirevade_exchange* ex) {
  rirevade_counts n;
  rirevade_line* lines;
  rirevade_ent_no* index;
  int32_t* texts;
  int32_t i, text_count = 0;
  rirevade_status status = rirevade_get_counts(ex, &n);
  if (status != RIREVADE_OK) return status;
  lines = malloc(((size_t)n.EntLineN + 1) * sizeof *lines);
  index = malloc(((size_t)n.EntN + 1) * sizeof *index);
  texts = malloc(((size_t)n.EntN + 1) * sizeof *texts);
  if (lines == NULL || index == NULL || texts == NULL) status = RIREVADE_NO_MEMORY;
  if (status == RIREVADE_OK) status = rirevade_get_lines(ex, 0, n.EntLineN, lines);
  for (i = 0; status == RIREVADE_OK && i < n.EntLineN; ++i) {
    lines[i].x1 += 10;
    lines[i].y1 += 5;
    lines[i].x2 += 10;
    lines[i].y2 += 5;
    lines[i].att.Col = 3;
    status = rirevade_set_line(ex, i, &lines[i]);
  }
  if (status == RIREVADE_OK) status = rirevade_get_entities(ex, 0, n.EntN, index);
  for (i = 0; status == RIREVADE_OK && i < n.EntN; ++i)
    if (index[i].yn == RIREVADE_KIND_TEXT) texts[text_count++] = i;
  if (status == RIREVADE_OK) status = rirevade_remove_entities(ex, texts, text_count);
  free(lines);
  free(index);
  free(texts);
  return status;
}

/* Names on standard error each entity the replay cannot give back. */
static rirevade_status report_skips(const rirevade_exchange* ex) {
  rirevade_findings* skips;
  rirevade_finding f;
  int32_t i;
  rirevade_status status = rirevade_replay_skips(ex, &skips);
  for (i = 0; status == RIREVADE_OK && i < rirevade_findings_count(skips); ++i) {
    status = rirevade_findings_get(skips, i, &f);
    if (status == RIREVADE_OK) fprintf(stderr, "recolour: entity %d: %s\n", (int)f.entity, f.message);
  }
  rirevade_findings_free(skips);
  return status;
}

int main(int argc, char** argv) {
  rirevade_utf8 path;
  rirevade_exchange* ex;
  int ok;

  if (argc > 1) {
    path.data = argv[1];
    path.len = strlen(argv[1]);
  } else if (rirevade_exchange_file_path(&path) != RIREVADE_OK) {
    fprintf(stderr, "recolour: %s\n", rirevade_errmsg(NULL));
    return 1;
  }
  if (rirevade_open(path.data, path.len, &ex) != RIREVADE_OK) {
    fprintf(stderr, "recolour: %s\n", rirevade_errmsg(NULL)); /* no file: leave everything as it is */
    return 1;
  }
  ok = change(ex) == RIREVADE_OK && rirevade_s_init(ex) == RIREVADE_OK && report_skips(ex) == RIREVADE_OK &&
       rirevade_s_ent_all(ex, -1, -1, -1, -1, -1, -1, -1, 0) == RIREVADE_OK &&
       rirevade_save(ex, path.data, path.len) == RIREVADE_OK;
  if (!ok) fprintf(stderr, "recolour: %s\n", rirevade_errmsg(ex));
  rirevade_close(ex);
  return ok ? 0 : 1;
}
