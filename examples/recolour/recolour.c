/* A plug-in in C: gives every entity the host selected back in colour 6,
 * texts included. The exchange file is the first argument, or JWC_TEMP.TXT
 * in the program's folder (the folder of argv[0]). Exit status 0 when the
 * answer was written, 1 when the file could not be read or written. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "rirevade.h"

int main(int argc, char** argv) {
  static const char name[] = "JWC_TEMP.TXT";
  char* path;
  rirevade_exchange* ex;
  int ok;

  if (argc > 1) {
    path = malloc(strlen(argv[1]) + 1);
    if (path == NULL) return 1;
    strcpy(path, argv[1]);
  } else {
    /* The folder of argv[0], up to its last slash or backslash. */
    const char* program = argc > 0 ? argv[0] : "";
    size_t folder = strlen(program);
    while (folder > 0 && program[folder - 1] != '/' && program[folder - 1] != '\\') --folder;
    path = malloc(folder + sizeof name);
    if (path == NULL) return 1;
    memcpy(path, program, folder);
    memcpy(path + folder, name, sizeof name);
  }

  if (rirevade_open(path, RIREVADE_NUL_TERMINATED, &ex) != RIREVADE_OK) {
    free(path);
    return 1;
  }
  rirevade_s_init(ex);
  rirevade_s_ent_all(ex, -1, -1, 6, -1, -1, 6, -1, 0);
  ok = rirevade_save(ex, path, RIREVADE_NUL_TERMINATED) == RIREVADE_OK;
  rirevade_close(ex);
  free(path);
  return ok ? 0 : 1;
}
