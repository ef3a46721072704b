/* The exchange drawn as SVG into a buffer the caller releases. */
#include <stdlib.h>

#include "check.h"

#define NTS RIREVADE_NUL_TERMINATED

static int contains(const char* svg, const char* part) { return strstr(svg, part) != NULL; }

static void the_sample_as_svg(void) {
  rirevade_exchange* ex;
  rirevade_draw_options o;
  rirevade_draw_view view;
  char* svg = NULL;
  size_t len = 0;
  CHECK_OK(rirevade_open("../samples/utf8/JWC_TEMP.TXT", NTS, &ex));
  /* NULL options take the defaults. svg is allocated by the library and released with
     rirevade_free. len is its length without the NUL, and view reports the width and scale used. */
  CHECK_OK(rirevade_draw_svg(ex, NULL, &svg, &len, &view));
  CHECK(svg != NULL && len == strlen(svg));
  if (svg != NULL) {
    CHECK(contains(svg, "<svg"));
    CHECK(contains(svg, "data-kind=\"dimension\""));
    CHECK(contains(svg, "fill=\"#ffffff\""));
    /* The texts arrive as UTF-8: "ドア-W800" is a block's name. */
    CHECK(contains(svg, "\xe5\xb9\xb3\xe9\x9d\xa2\xe5\x9b\xb3"));
  }
  CHECK_INT(view.width, 1600);
  CHECK(view.scale > 0);
  rirevade_free(svg);

  CHECK_OK(rirevade_draw_options_init(&o));
  CHECK_INT(o.size, sizeof o);
  CHECK_INT(o.width, 1600);
  CHECK_INT(o.fit, RIREVADE_FIT_ENTITIES);
  /* To fit the paper, its 420 x 297 is asked for as the picture's size with no margin, so the
     scale works out to 420 / 420 = 1. */
  o.fit = RIREVADE_FIT_PAPER;
  o.width = 420;
  o.height = 297;
  o.margin = 0;
  /* An empty background with length 0 leaves the background element out of the SVG. */
  o.background = "";
  o.background_len = 0;
  CHECK_OK(rirevade_draw_svg(ex, &o, &svg, &len, &view));
  CHECK_INT(view.width, 420);
  CHECK_INT(view.height, 297);
  /* The paper (420 x 297 mm) fills the picture: one pixel per millimetre. */
  CHECK_REAL(view.scale, 1.0);
  CHECK(svg != NULL && !contains(svg, "id=\"background\""));
  rirevade_free(svg);

  /* A fit value other than the two shown is RANGE. svg is then NULL, so the rirevade_free that
     follows is harmless. */
  o.fit = 2;
  CHECK_STATUS(rirevade_draw_svg(ex, &o, &svg, &len, NULL), RIREVADE_RANGE);
  CHECK(svg == NULL);
  rirevade_free(svg);
  rirevade_close(ex);
}

/* The options carry their size: the sizes of this version and later ones
 * pass, a size no version had is refused. */
static void the_options_carry_their_size(void) {
  /* Zero, one byte short, and eight bytes past the present size are all sizes that no version's
     rirevade_draw_options_init writes. */
  static const size_t refused[] = {0, sizeof(rirevade_draw_options) - 1, sizeof(rirevade_draw_options) + 8};
  rirevade_exchange* ex;
  rirevade_draw_options o;
  char* svg = NULL;
  size_t len = 0, k;
  CHECK_OK(rirevade_new(&ex));
  CHECK_OK(rirevade_a_line(ex, 0, 0, 10, 10));
  CHECK_OK(rirevade_draw_options_init(&o));
  o.width = 100;
  /* The options as init fills them pass, so each refusal below comes from the size alone. */
  CHECK_OK(rirevade_draw_svg(ex, &o, &svg, &len, NULL));
  rirevade_free(svg);
  for (k = 0; k < sizeof refused / sizeof refused[0]; ++k) {
    o.size = refused[k];
    CHECK_STATUS(rirevade_draw_svg(ex, &o, &svg, &len, NULL), RIREVADE_RANGE);
    CHECK(svg == NULL);
    /* The refusal's reason points the caller to rirevade_draw_options_init. */
    CHECK(strstr(rirevade_errmsg(ex), "rirevade_draw_options_init") != NULL);
  }
  rirevade_close(ex);
}

static void drawing_refuses_what_it_cannot_take(void) {
  rirevade_exchange* ex;
  char* svg = NULL;
  size_t len = 0;
  CHECK_OK(rirevade_open("../samples/utf8/JWC_TEMP.TXT", NTS, &ex));
  /* Each missing output pointer, and a NULL exchange, is refused before anything is drawn. */
  CHECK_STATUS(rirevade_draw_svg(ex, NULL, NULL, &len, NULL), RIREVADE_NULL);
  CHECK_STATUS(rirevade_draw_svg(ex, NULL, &svg, NULL, NULL), RIREVADE_NULL);
  CHECK_STATUS(rirevade_draw_svg(NULL, NULL, &svg, &len, NULL), RIREVADE_NULL);
  CHECK_STATUS(rirevade_draw_options_init(NULL), RIREVADE_NULL);
  CHECK_OK(rirevade_data_free(ex));
  /* Once the data is freed, drawing is MISUSE rather than an empty picture. */
  CHECK_STATUS(rirevade_draw_svg(ex, NULL, &svg, &len, NULL), RIREVADE_MISUSE);
  rirevade_free(NULL);
  rirevade_close(ex);
}

int main(void) {
  RUN(the_sample_as_svg);
  RUN(the_options_carry_their_size);
  RUN(drawing_refuses_what_it_cannot_take);
  return check_summary();
}
