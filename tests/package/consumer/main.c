/* Uses the installed C interface through RirEvade::CApi; exits 0 when it works. */
#include <rirevade.h>
#include <string.h>

int main(void) {
  rirevade_exchange* ex;
  rirevade_header h;
  int ok;
  if (rirevade_new(&ex) != RIREVADE_OK) return 1;
  ok = rirevade_get_header(ex, &h) == RIREVADE_OK && h.ZumenXsize == 1189.0 &&
       strcmp(rirevade_version(), RIREVADE_VERSION) == 0;
  rirevade_close(ex);
  return ok ? 0 : 1;
}
