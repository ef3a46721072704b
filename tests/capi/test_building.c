/* Building entities in memory: every building operation adds its record with
 * the arguments in their fields and the building state in its attributes. */
#include "check.h"

/* Passed as a text length to mean the text runs to its NUL. */
#define NTS RIREVADE_NUL_TERMINATED

/* Attributes set once reach every record built after them until they are set again; the point and
   text records take their colour from their own setters, not from rirevade_a_col. */
static void attributes_reach_the_records(void) {
  rirevade_exchange* ex;
  rirevade_line l;
  rirevade_point p;
  rirevade_mark m;
  rirevade_text t;
  rirevade_solid2 s;
  CHECK_OK(rirevade_new(&ex));
  CHECK_OK(rirevade_a_lgrp(ex, 3));
  CHECK_OK(rirevade_a_lay(ex, 4));
  CHECK_OK(rirevade_a_col(ex, 5, 0));
  CHECK_OK(rirevade_a_ltp(ex, 6, 0));
  CHECK_OK(rirevade_a_wid(ex, 7));
  CHECK_OK(rirevade_a_attr(ex, 8));
  CHECK_OK(rirevade_a_pcol(ex, 9, 0));
  /* Sets the text style: the first argument comes back as cn, the next three as mw, mh and md, and
     the fifth as the text colour, so the text record gets colour 3 rather than 5. */
  CHECK_OK(rirevade_a_mjs(ex, 0, 1.5, 2.5, 0.5, 3, 0));
  /* Comes back as the text record's cc (2). */
  CHECK_OK(rirevade_a_mbs(ex, 2));
  CHECK_OK(rirevade_a_font(ex, "<\xe6\x98\x8e\xe6\x9c\x9d>", NTS));
  /* Packed as r + g*256 + b*65536: 1 + 512 + 196608 = 197121, the value checked in s.Color. */
  CHECK_OK(rirevade_a_scol_rgb(ex, 1, 2, 3));
  CHECK_OK(rirevade_a_line(ex, 1, 2, 3, 4));
  CHECK_OK(rirevade_a_ten(ex, 5, 6));
  CHECK_OK(rirevade_a_mark(ex, 7, 8, 9, 10, 11));
  CHECK_OK(rirevade_a_text(ex, 5, 12, 13, 0.6, 0.8, "\xe6\x96\x87", NTS));
  /* Only the solid built after this takes colour 10; the line, built earlier, keeps 5. */
  CHECK_OK(rirevade_a_col(ex, 10, 0));
  CHECK_OK(rirevade_a_solid2(ex, 14, 15, 16, 17));

  CHECK_OK(rirevade_get_line(ex, 0, &l));
  CHECK_INT(l.att.LGrp, 3);
  CHECK_INT(l.att.Lay, 4);
  CHECK_INT(l.att.Col, 5);
  CHECK_INT(l.att.Ltp, 6);
  CHECK_INT(l.att.Wid, 7);
  CHECK_INT(l.att.Attr, 8);
  CHECK_REAL(l.x1, 1);
  CHECK_REAL(l.y1, 2);
  CHECK_REAL(l.x2, 3);
  CHECK_REAL(l.y2, 4);
  CHECK_OK(rirevade_get_point(ex, 0, &p));
  /* Colour 9 comes from rirevade_a_pcol, not the line colour 5. */
  CHECK_INT(p.att.Col, 9);
  CHECK_REAL(p.px, 5);
  CHECK_REAL(p.py, 6);
  CHECK_OK(rirevade_get_mark(ex, 0, &m));
  CHECK_REAL(m.px, 7);
  CHECK_REAL(m.py, 8);
  CHECK_REAL(m.bai, 9);
  CHECK_REAL(m.ang, 10);
  CHECK_INT(m.cod, 11);
  CHECK_OK(rirevade_get_text(ex, 0, &t));
  CHECK_INT(t.no, 5);
  CHECK_INT(t.cc, 2);
  CHECK_INT(t.cn, 0);
  CHECK_INT(t.att.Col, 3);
  CHECK_REAL(t.mw, 1.5);
  CHECK_REAL(t.mh, 2.5);
  CHECK_REAL(t.md, 0.5);
  CHECK_REAL(t.x1, 12);
  CHECK_REAL(t.y1, 13);
  /* The last two numbers of rirevade_a_text come back unchanged as x2 and y2. */
  CHECK_REAL(t.x2, 0.6);
  CHECK_REAL(t.y2, 0.8);
  CHECK_TEXT(t.fo, "<\xe6\x98\x8e\xe6\x9c\x9d>");
  CHECK_TEXT(t.st, "\xe6\x96\x87");
  CHECK_OK(rirevade_get_solid2(ex, 0, &s));
  CHECK_INT(s.att.Col, 10);
  CHECK_INT(s.Color, 1 + 2 * 256 + 3 * 65536);
  CHECK_REAL(s.x1, 14);
  CHECK_REAL(s.y2, 17);
  rirevade_close(ex);
}

/* Builds one record of each remaining kind and reads each back from its own array at index 0. */
static void every_kind_of_entity(void) {
  rirevade_exchange* ex;
  rirevade_counts c;
  rirevade_ent_no e;
  rirevade_circle ci;
  rirevade_arc a;
  rirevade_dim d;
  rirevade_solid3 s3;
  rirevade_solid4 s4;
  rirevade_solidc sc;
  rirevade_solidd sd;
  CHECK_OK(rirevade_new(&ex));
  /* The solid colour given as a single number reaches solid3 unchanged. */
  CHECK_OK(rirevade_a_scol(ex, 12345));
  CHECK_OK(rirevade_a_circle(ex, 1, 2, 3));
  CHECK_OK(rirevade_a_arc(ex, 4, 5, 6, 7, 8, 0.5, 9));
  /* A dimension from (0, 0) to (3, 4) gets the measured length as its text: sqrt(9 + 16) = 5,
     checked as "5". */
  CHECK_OK(rirevade_a_dim(ex, 0, 0, 3, 4, 10, 11, 1, 0, "", 0));
  CHECK_OK(rirevade_a_solid3(ex, 12, 13, 14, 15, 16, 17));
  CHECK_OK(rirevade_a_solid4(ex, 0, 0, 18, 0, 18, 19, 0, 20));
  CHECK_OK(rirevade_a_solidc(ex, 21, 22, 23, 0.5, 24, 25, 26, 5));
  CHECK_OK(rirevade_a_solidd(ex, 27, 28, 29, 0.25, 30, 31, 32, 100));
  CHECK_OK(rirevade_a_solido(ex, 33, 34, 35, 0.75, 36, 37, 38, 9));
  CHECK_OK(rirevade_a_solidg(ex, 39, 40, 41, 1.25, 42, 43, 44, 8));
  /* Ten entities are built but only nine counted, because this circle has radius 0. */
  CHECK_OK(rirevade_a_circle(ex, 0, 0, 0)); /* no extent: left out */

  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 9);
  /* Index entry 6 is the seventh entity built, from rirevade_a_solidd, and its kind is SOLIDE; it
     is the first record of that kind. */
  CHECK_OK(rirevade_get_entity(ex, 6, &e));
  CHECK_INT(e.yn, RIREVADE_KIND_SOLIDE);
  CHECK_INT(e.no, 0);

  CHECK_OK(rirevade_get_circle(ex, 0, &ci));
  CHECK_REAL(ci.cx, 1);
  CHECK_REAL(ci.cy, 2);
  CHECK_REAL(ci.cr, 3);
  CHECK_OK(rirevade_get_arc(ex, 0, &a));
  CHECK_REAL(a.cx, 4);
  CHECK_REAL(a.cy, 5);
  CHECK_REAL(a.cr, 6);
  CHECK_REAL(a.sa, 7);
  CHECK_REAL(a.ea, 8);
  CHECK_REAL(a.he, 0.5);
  CHECK_REAL(a.ka, 9);
  CHECK_OK(rirevade_get_dim(ex, 0, &d));
  CHECK_REAL(d.lin.x2, 3);
  CHECK_REAL(d.lin.y2, 4);
  CHECK_REAL(d.txt.x1, 10);
  CHECK_REAL(d.txt.y1, 11);
  CHECK_INT(d.txt.no, 2);
  CHECK_TEXT(d.txt.st, "5");
  CHECK_OK(rirevade_get_solid3(ex, 0, &s3));
  CHECK_INT(s3.Color, 12345);
  CHECK_REAL(s3.x1, 12);
  CHECK_REAL(s3.y1, 13);
  CHECK_REAL(s3.x2, 14);
  CHECK_REAL(s3.y2, 15);
  CHECK_REAL(s3.x3, 16);
  CHECK_REAL(s3.y3, 17);
  CHECK_OK(rirevade_get_solid4(ex, 0, &s4));
  CHECK_REAL(s4.x2, 18);
  CHECK_REAL(s4.y3, 19);
  CHECK_REAL(s4.y4, 20);
  CHECK_OK(rirevade_get_solidc(ex, 0, &sc));
  CHECK_REAL(sc.cx, 21);
  CHECK_REAL(sc.cy, 22);
  CHECK_REAL(sc.cr, 23);
  CHECK_REAL(sc.he, 0.5);
  CHECK_REAL(sc.ka, 24);
  CHECK_REAL(sc.sa, 25);
  CHECK_REAL(sc.da, 26);
  CHECK_INT(sc.fl, 5);
  /* rirevade_a_solidd's record is read back through rirevade_get_solide into the solidc layout,
     with its last argument in fl (100). */
  CHECK_OK(rirevade_get_solide(ex, 0, &sc));
  CHECK_REAL(sc.cx, 27);
  CHECK_REAL(sc.he, 0.25);
  CHECK_REAL(sc.da, 32);
  CHECK_INT(sc.fl, 100);
  /* Solido and solidg share the solidd layout; the last argument lands in ri. */
  CHECK_OK(rirevade_get_solido(ex, 0, &sd));
  CHECK_REAL(sd.cx, 33);
  CHECK_REAL(sd.he, 0.75);
  CHECK_REAL(sd.da, 38);
  CHECK_REAL(sd.ri, 9);
  CHECK_OK(rirevade_get_solidg(ex, 0, &sd));
  CHECK_REAL(sd.cr, 41);
  CHECK_REAL(sd.ka, 42);
  CHECK_REAL(sd.ri, 8);
  rirevade_close(ex);
}

int main(void) {
  RUN(attributes_reach_the_records);
  RUN(every_kind_of_entity);
  return check_summary();
}
