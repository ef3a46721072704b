/* A plug-in in C written for the artifact tests, built against nothing but a
 * package's include/ and lib/: checks that the library is the version its
 * header names (EXPECTED_VERSION, given when compiling), then gives every
 * entity back in colour 6, the answer expected/colour6-*.txt holds. Works
 * on JWC_TEMP.TXT in the current folder, which jgbench makes the plug-in's
 * own. */
#include <rirevade.h>
#include <stdio.h>
#include <string.h>

int main(void) {
  rirevade_exchange* ex;
  int saved;
  if (strcmp(rirevade_version(), RIREVADE_VERSION) != 0 || strcmp(RIREVADE_VERSION, EXPECTED_VERSION) != 0) {
    fprintf(stderr, "plugin: the library is %s, its header %s, the package %s\n", rirevade_version(),
            RIREVADE_VERSION, EXPECTED_VERSION);
    return 3;
  }
  if (rirevade_open("JWC_TEMP.TXT", RIREVADE_NUL_TERMINATED, &ex) != RIREVADE_OK) return 1;
  rirevade_s_init(ex);
  rirevade_s_ent_all(ex, -1, -1, 6, -1, -1, 6, -1, 0);
  saved = rirevade_save(ex, "JWC_TEMP.TXT", RIREVADE_NUL_TERMINATED) == RIREVADE_OK;
  rirevade_close(ex);
  return saved ? 0 : 1;
}
