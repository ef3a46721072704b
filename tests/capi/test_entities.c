/* Reading the entities: the entity index, the record of every kind from the
 * sample, the dimension line read last, and the kinds' names. */
#include "check.h"

#define NTS RIREVADE_NUL_TERMINATED

static rirevade_exchange* sample(void) {
  rirevade_exchange* ex = NULL;
  CHECK_OK(rirevade_open("../samples/utf8/JWC_TEMP.TXT", NTS, &ex));
  return ex;
}

/* Fetches entry i of the entity index through its kind's function. */
static rirevade_status fetch(const rirevade_exchange* ex, rirevade_ent_no e) {
  union {
    rirevade_line line;
    rirevade_circle circle;
    rirevade_arc arc;
    rirevade_text text;
    rirevade_point point;
    rirevade_mark mark;
    rirevade_dim dim;
    rirevade_block block;
    rirevade_solid2 s2;
    rirevade_solid3 s3;
    rirevade_solid4 s4;
    rirevade_solidc sc;
    rirevade_solidd sd;
  } r;
  switch (e.yn) {
    case RIREVADE_KIND_LINE: return rirevade_get_line(ex, e.no, &r.line);
    case RIREVADE_KIND_CIRCLE: return rirevade_get_circle(ex, e.no, &r.circle);
    case RIREVADE_KIND_ARC: return rirevade_get_arc(ex, e.no, &r.arc);
    case RIREVADE_KIND_TEXT: return rirevade_get_text(ex, e.no, &r.text);
    case RIREVADE_KIND_POINT: return rirevade_get_point(ex, e.no, &r.point);
    case RIREVADE_KIND_MARK: return rirevade_get_mark(ex, e.no, &r.mark);
    case RIREVADE_KIND_DIMENSION: return rirevade_get_dim(ex, e.no, &r.dim);
    case RIREVADE_KIND_BLOCK: return rirevade_get_block(ex, e.no, &r.block);
    case RIREVADE_KIND_SOLID2: return rirevade_get_solid2(ex, e.no, &r.s2);
    case RIREVADE_KIND_SOLID3: return rirevade_get_solid3(ex, e.no, &r.s3);
    case RIREVADE_KIND_SOLID4: return rirevade_get_solid4(ex, e.no, &r.s4);
    case RIREVADE_KIND_SOLIDC: return rirevade_get_solidc(ex, e.no, &r.sc);
    case RIREVADE_KIND_SOLIDE: return rirevade_get_solide(ex, e.no, &r.sc);
    case RIREVADE_KIND_SOLIDO: return rirevade_get_solido(ex, e.no, &r.sd);
    case RIREVADE_KIND_SOLIDG: return rirevade_get_solidg(ex, e.no, &r.sd);
    default: return RIREVADE_RANGE;
  }
}

static void the_index_names_every_entity_once(void) {
  rirevade_exchange* ex = sample();
  rirevade_counts c;
  rirevade_ent_no e;
  int32_t next[16] = {0};
  int i;
  CHECK_OK(rirevade_get_counts(ex, &c));
  for (i = 0; i < c.EntN; ++i) {
    CHECK_OK(rirevade_get_entity(ex, i, &e));
    CHECK(e.yn >= 1 && e.yn <= 15);
    if (e.yn < 1 || e.yn > 15) continue;
    CHECK_INT(e.no, next[e.yn]++);
    CHECK_OK(fetch(ex, e));
    e.no = -1;
    CHECK_STATUS(fetch(ex, e), RIREVADE_RANGE);
  }
  /* One past the last of each kind. */
  for (i = 1; i <= 15; ++i) {
    e.yn = i;
    e.no = next[i];
    CHECK_STATUS(fetch(ex, e), RIREVADE_RANGE);
  }
  CHECK_INT(next[RIREVADE_KIND_SOLID3], c.EntSld3N);
  CHECK_INT(next[RIREVADE_KIND_TEXT], c.EntTextN);
  CHECK_OK(rirevade_get_entity(ex, 24, &e));
  CHECK_INT(e.yn, RIREVADE_KIND_TEXT);
  CHECK_INT(e.no, 3);
  CHECK_STATUS(rirevade_get_entity(ex, 25, &e), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_entity(ex, -1, &e), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_entity(ex, 0, NULL), RIREVADE_NULL);
  rirevade_close(ex);
}

static void lines_circles_arcs_points_and_marks(void) {
  rirevade_exchange* ex = sample();
  rirevade_line l;
  rirevade_circle c;
  rirevade_arc a;
  rirevade_point p;
  rirevade_mark m;
  CHECK_OK(rirevade_get_line(ex, 2, &l));
  CHECK_INT(l.att.IPNo, 2);
  CHECK_INT(l.att.Col, 2);
  CHECK_INT(l.att.Attr, 1);
  CHECK_INT(l.CrvNo, 0);
  CHECK_REAL(l.x1, 100);
  CHECK_REAL(l.y1, 100);
  CHECK_REAL(l.x2, 0);
  CHECK_REAL(l.y2, 100);
  CHECK_OK(rirevade_get_line(ex, 4, &l));
  CHECK_INT(l.CrvNo, 1);
  CHECK_OK(rirevade_get_circle(ex, 0, &c));
  CHECK_INT(c.att.Ltp, 2);
  CHECK_REAL(c.cr, 25);
  CHECK_OK(rirevade_get_arc(ex, 1, &a));
  CHECK_REAL(a.cx, 50);
  CHECK_REAL(a.cr, 40);
  CHECK_REAL(a.ea, 180);
  CHECK_REAL(a.he, 0.5);
  CHECK_REAL(a.ka, 30);
  CHECK_OK(rirevade_get_point(ex, 0, &p));
  CHECK_INT(p.att.Col, 4);
  CHECK_REAL(p.px, 10);
  CHECK_REAL(p.py, 90);
  CHECK_OK(rirevade_get_mark(ex, 0, &m));
  CHECK_INT(m.att.IPNo, 3);
  CHECK_REAL(m.bai, 1.5);
  CHECK_REAL(m.ang, 45);
  CHECK_INT(m.cod, 3);
  rirevade_close(ex);
}

static void texts_dimensions_and_blocks_with_their_texts(void) {
  rirevade_exchange* ex = sample();
  rirevade_text t;
  rirevade_dim d;
  rirevade_block b;
  rirevade_line sun;
  CHECK_OK(rirevade_get_text(ex, 2, &t));
  CHECK_INT(t.att.Col, 5);
  CHECK_INT(t.no, 9);
  CHECK_INT(t.cc, 5);
  CHECK_INT(t.cn, 0);
  CHECK_REAL(t.md, 0.5);
  CHECK_REAL(t.x1, 30);
  CHECK_REAL(t.x2, 0.866025403784439);
  CHECK_REAL(t.y2, 0.5);
  CHECK_TEXT(t.fo, "<\xef\xbc\xad\xef\xbc\xb3 \xe6\x98\x8e\xe6\x9c\x9d>");
  CHECK_TEXT(t.st, "\xe5\x82\xbe\xe3\x81\x8d 30\xc2\xb0 \xef\xbc\xa1\xef\xbc\xa2\xef\xbc\xa3");
  CHECK_OK(rirevade_get_text(ex, 0, &t));
  CHECK_TEXT(t.st, "\xe5\xb9\xb3\xe9\x9d\xa2\xe5\x9b\xb3 \xef\xbd\xbb\xef\xbe\x9d\xef\xbe\x8c\xef\xbe\x9f\xef\xbe\x99");

  CHECK_OK(rirevade_get_dim(ex, 0, &d));
  CHECK_INT(d.att.Lay, 2);
  CHECK_INT(d.lin.att.Col, 5);
  CHECK_REAL(d.lin.y1, -10);
  CHECK_REAL(d.lin.x2, 100);
  CHECK_INT(d.txt.no, 2);
  CHECK_REAL(d.txt.x1, 45);
  CHECK_REAL(d.txt.y1, -12);
  CHECK_TEXT(d.txt.st, "100");
  CHECK_TEXT(d.txt.fo, "<\xef\xbc\xad\xef\xbc\xb3 \xe6\x98\x8e\xe6\x9c\x9d>");

  CHECK_OK(rirevade_get_sun_line(ex, &sun));
  CHECK_REAL(sun.y2, -10);
  CHECK_INT(sun.att.Lay, 2);
  CHECK_STATUS(rirevade_get_sun_line(ex, NULL), RIREVADE_NULL);

  CHECK_OK(rirevade_get_block(ex, 0, &b));
  CHECK_REAL(b.px, 200);
  CHECK_REAL(b.py, 200);
  CHECK_TEXT(b.nam, "\xe3\x83\x89\xe3\x82\xa2-W800");
  rirevade_close(ex);
}

static void solids_of_every_kind(void) {
  rirevade_exchange* ex = sample();
  rirevade_solid2 s2;
  rirevade_solid3 s3;
  rirevade_solid4 s4;
  rirevade_solidc sc;
  rirevade_solidd sd;
  CHECK_OK(rirevade_get_solid2(ex, 0, &s2));
  CHECK_INT(s2.att.Col, 10);
  CHECK_INT(s2.Color, 33023);
  CHECK_REAL(s2.x2, 10);
  CHECK_OK(rirevade_get_solid3(ex, 1, &s3));
  CHECK_REAL(s3.x1, 20);
  CHECK_REAL(s3.x2, 30);
  CHECK_REAL(s3.y2, 10);
  CHECK_REAL(s3.x3, 20);
  CHECK_OK(rirevade_get_solid4(ex, 0, &s4));
  CHECK_REAL(s4.x3, 10);
  CHECK_REAL(s4.y4, 10);
  CHECK_OK(rirevade_get_solidc(ex, 0, &sc));
  CHECK_REAL(sc.cx, 200);
  CHECK_REAL(sc.da, 3.14159265358979);
  CHECK_INT(sc.fl, 5);
  CHECK_OK(rirevade_get_solide(ex, 0, &sc));
  CHECK_REAL(sc.cx, 250);
  CHECK_REAL(sc.he, 0.5);
  CHECK_INT(sc.fl, 2);
  CHECK_OK(rirevade_get_solido(ex, 0, &sd));
  CHECK_REAL(sd.cy, 100);
  CHECK_REAL(sd.ri, 10);
  CHECK_OK(rirevade_get_solidg(ex, 0, &sd));
  CHECK_REAL(sd.ka, 0.5);
  CHECK_REAL(sd.ri, 5);
  CHECK_INT(sd.Color, 33023);
  rirevade_close(ex);
}

static void kind_names_and_host_colours(void) {
  static const char* const names[] = {"",       "line",   "circle", "arc",    "text",   "point",
                                      "mark",   "dimension", "block", "solid2", "solid3", "solid4",
                                      "solidC", "solidE", "solidO", "solidG", ""};
  int k;
  for (k = 0; k <= 16; ++k) CHECK(strcmp(rirevade_kind_name(k), names[k]) == 0);
  CHECK(strcmp(rirevade_kind_name(-1), "") == 0);
  CHECK_INT(rirevade_host_colour_rgb(3), 192 * 256);
  CHECK_INT(rirevade_host_colour_rgb(10), 0);
  CHECK_INT(rirevade_host_colour_rgb(116), 128 + 128 * 256 + 128 * 65536);
}

int main(void) {
  RUN(the_index_names_every_entity_once);
  RUN(lines_circles_arcs_points_and_marks);
  RUN(texts_dimensions_and_blocks_with_their_texts);
  RUN(solids_of_every_kind);
  RUN(kind_names_and_host_colours);
  return check_summary();
}
