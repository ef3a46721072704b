/* Reading the entities: the entity index, the record of every kind from the
 * sample, the dimension line read last, and the kinds' names. */
#include "check.h"

#define NTS RIREVADE_NUL_TERMINATED

/* Opens the UTF-8 sample. A failed open is counted by CHECK_OK and NULL is returned; each test
   closes the handle it got. */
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
    /* A kind outside 1 to 15 gives RANGE without touching the exchange. */
    default: return RIREVADE_RANGE;
  }
}

static void the_index_names_every_entity_once(void) {
  rirevade_exchange* ex = sample();
  rirevade_counts c;
  rirevade_ent_no e;
  /* next[k] counts the records of kind k met so far. It has 16 slots so kinds 1 to 15 index it
     directly, and slot 0 is unused. */
  int32_t next[16] = {0};
  int i;
  CHECK_OK(rirevade_get_counts(ex, &c));
  for (i = 0; i < c.EntN; ++i) {
    CHECK_OK(rirevade_get_entity(ex, i, &e));
    CHECK(e.yn >= 1 && e.yn <= 15);
    if (e.yn < 1 || e.yn > 15) continue;
    CHECK_INT(e.no, next[e.yn]++);
    CHECK_OK(fetch(ex, e));
    /* A negative record number is RANGE for every kind. */
    e.no = -1;
    CHECK_STATUS(fetch(ex, e), RIREVADE_RANGE);
  }
  /* One past the last of each kind. */
  for (i = 1; i <= 15; ++i) {
    e.yn = i;
    e.no = next[i];
    CHECK_STATUS(fetch(ex, e), RIREVADE_RANGE);
  }
  /* After the walk, next[k] is how many of kind k the index named, and that must match the counts. */
  CHECK_INT(next[RIREVADE_KIND_SOLID3], c.EntSld3N);
  CHECK_INT(next[RIREVADE_KIND_TEXT], c.EntTextN);
  /* Entry 24, the last of 25, is text 3. */
  CHECK_OK(rirevade_get_entity(ex, 24, &e));
  CHECK_INT(e.yn, RIREVADE_KIND_TEXT);
  CHECK_INT(e.no, 3);
  CHECK_STATUS(rirevade_get_entity(ex, 25, &e), RIREVADE_RANGE);
  /* A single fetch is reported as a range of one: how many were asked, from where, and how many
     there are. */
  CHECK(strcmp(rirevade_errmsg(ex), "1 index record from 25 asked for; there are 25") == 0);
  e.yn = RIREVADE_KIND_SOLID3;
  e.no = c.EntSld3N;
  CHECK_STATUS(fetch(ex, e), RIREVADE_RANGE);
  /* Solid3 number 2 is one past the two solid3 records, and the reason says so in the same form. */
  CHECK(strcmp(rirevade_errmsg(ex), "1 solid3 record from 2 asked for; there are 2") == 0);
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
  /* x2 and y2 equal cos 30° and sin 30°, a unit direction. */
  CHECK_REAL(t.x2, 0.866025403784439);
  CHECK_REAL(t.y2, 0.5);
  /* Texts read from the sample come back as UTF-8 and are compared byte for byte. */
  CHECK_TEXT(t.fo, "<\xef\xbc\xad\xef\xbc\xb3 \xe6\x98\x8e\xe6\x9c\x9d>");
  CHECK_TEXT(t.st, "\xe5\x82\xbe\xe3\x81\x8d 30\xc2\xb0 \xef\xbc\xa1\xef\xbc\xa2\xef\xbc\xa3");
  CHECK_OK(rirevade_get_text(ex, 0, &t));
  CHECK_TEXT(t.st, "\xe5\xb9\xb3\xe9\x9d\xa2\xe5\x9b\xb3 \xef\xbd\xbb\xef\xbe\x9d\xef\xbe\x8c\xef\xbe\x9f\xef\xbe\x99");

  /* A dimension holds its own line and text records, each with its own attributes: the dimension
     is on layer 2, while its line has colour 5. */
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

  /* The line of the dimension read last shares layer 2 with dimension 0. */
  CHECK_OK(rirevade_get_sun_line(ex, &sun));
  CHECK_REAL(sun.y2, -10);
  CHECK_INT(sun.att.Lay, 2);
  /* A NULL out-record is refused. */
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
  /* da equals π to 15 digits. */
  CHECK_REAL(sc.da, 3.14159265358979);
  CHECK_INT(sc.fl, 5);
  /* SolidE is read into the same rirevade_solidc record as solidC. */
  CHECK_OK(rirevade_get_solide(ex, 0, &sc));
  CHECK_REAL(sc.cx, 250);
  CHECK_REAL(sc.he, 0.5);
  CHECK_INT(sc.fl, 2);
  CHECK_OK(rirevade_get_solido(ex, 0, &sd));
  CHECK_REAL(sd.cy, 100);
  CHECK_REAL(sd.ri, 10);
  /* SolidG, like solidO, fills a rirevade_solidd. */
  CHECK_OK(rirevade_get_solidg(ex, 0, &sd));
  CHECK_REAL(sd.ka, 0.5);
  CHECK_REAL(sd.ri, 5);
  CHECK_INT(sd.Color, 33023);
  rirevade_close(ex);
}

/* A range of one kind's records through its bulk function; the records
 * land in the union's array, up to 32 of them. */
typedef union records {
  /* 32 of each kind is enough because every_kind_in_bulk checks that the sample has no more. */
  rirevade_line line[32];
  rirevade_circle circle[32];
  rirevade_arc arc[32];
  rirevade_text text[32];
  rirevade_point point[32];
  rirevade_mark mark[32];
  rirevade_dim dim[32];
  rirevade_block block[32];
  rirevade_solid2 s2[32];
  rirevade_solid3 s3[32];
  rirevade_solid4 s4[32];
  rirevade_solidc sc[32];
  rirevade_solidd sd[32];
} records;

/* A NULL r passes a NULL array on unchanged, so both the refused NULL array and the empty range
   that needs no array can be tried. */
static rirevade_status fetch_range(const rirevade_exchange* ex, int32_t kind, int32_t first, int32_t count,
                                   records* r) {
  switch (kind) {
    case RIREVADE_KIND_LINE: return rirevade_get_lines(ex, first, count, r ? r->line : NULL);
    case RIREVADE_KIND_CIRCLE: return rirevade_get_circles(ex, first, count, r ? r->circle : NULL);
    case RIREVADE_KIND_ARC: return rirevade_get_arcs(ex, first, count, r ? r->arc : NULL);
    case RIREVADE_KIND_TEXT: return rirevade_get_texts(ex, first, count, r ? r->text : NULL);
    case RIREVADE_KIND_POINT: return rirevade_get_points(ex, first, count, r ? r->point : NULL);
    case RIREVADE_KIND_MARK: return rirevade_get_marks(ex, first, count, r ? r->mark : NULL);
    case RIREVADE_KIND_DIMENSION: return rirevade_get_dims(ex, first, count, r ? r->dim : NULL);
    case RIREVADE_KIND_BLOCK: return rirevade_get_blocks(ex, first, count, r ? r->block : NULL);
    case RIREVADE_KIND_SOLID2: return rirevade_get_solid2s(ex, first, count, r ? r->s2 : NULL);
    case RIREVADE_KIND_SOLID3: return rirevade_get_solid3s(ex, first, count, r ? r->s3 : NULL);
    case RIREVADE_KIND_SOLID4: return rirevade_get_solid4s(ex, first, count, r ? r->s4 : NULL);
    case RIREVADE_KIND_SOLIDC: return rirevade_get_solidcs(ex, first, count, r ? r->sc : NULL);
    case RIREVADE_KIND_SOLIDE: return rirevade_get_solides(ex, first, count, r ? r->sc : NULL);
    case RIREVADE_KIND_SOLIDO: return rirevade_get_solidos(ex, first, count, r ? r->sd : NULL);
    case RIREVADE_KIND_SOLIDG: return rirevade_get_solidgs(ex, first, count, r ? r->sd : NULL);
    default: return RIREVADE_RANGE;
  }
}

/* The attributes of record k of a range: every record begins with them. */
static rirevade_attr attr_at(int32_t kind, const records* r, int32_t k) {
  switch (kind) {
    case RIREVADE_KIND_LINE: return r->line[k].att;
    case RIREVADE_KIND_CIRCLE: return r->circle[k].att;
    case RIREVADE_KIND_ARC: return r->arc[k].att;
    case RIREVADE_KIND_TEXT: return r->text[k].att;
    case RIREVADE_KIND_POINT: return r->point[k].att;
    case RIREVADE_KIND_MARK: return r->mark[k].att;
    case RIREVADE_KIND_DIMENSION: return r->dim[k].att;
    case RIREVADE_KIND_BLOCK: return r->block[k].att;
    case RIREVADE_KIND_SOLID2: return r->s2[k].att;
    case RIREVADE_KIND_SOLID3: return r->s3[k].att;
    case RIREVADE_KIND_SOLID4: return r->s4[k].att;
    case RIREVADE_KIND_SOLIDC:
    case RIREVADE_KIND_SOLIDE: return r->sc[k].att;
    default: return r->sd[k].att;
  }
}

/* The seven fields are compared one by one, so any padding between them plays no part. */
static int same_attr(rirevade_attr a, rirevade_attr b) {
  return a.IPNo == b.IPNo && a.LGrp == b.LGrp && a.Lay == b.Lay && a.Col == b.Col && a.Ltp == b.Ltp &&
         a.Wid == b.Wid && a.Attr == b.Attr;
}

/* The table is indexed by kind number with slot 0 unused, so kind must be from 0 to 15. */
static int32_t kind_count(const rirevade_counts* c, int32_t kind) {
  const int32_t counts[] = {0,           c->EntLineN, c->EntCircN, c->EntArcN,  c->EntTextN, c->EntPntN,
                            c->EntMarkN, c->EntDimN,  c->EntBlkN,  c->EntSld2N, c->EntSld3N, c->EntSld4N,
                            c->EntSldCN, c->EntSldEN, c->EntSldON, c->EntSldGN};
  return counts[kind];
}

/* Every kind's range in one call holds the records one at a time gives, in
 * their order; a range past the count, a negative first or count, and a
 * NULL array for records are refused, and nothing is copied. */
static void every_kind_in_bulk(void) {
  rirevade_exchange* ex = sample();
  rirevade_counts c;
  records r, one;
  int32_t kind, k;
  CHECK_OK(rirevade_get_counts(ex, &c));
  for (kind = 1; kind <= 15; ++kind) {
    const int32_t n = kind_count(&c, kind);
    /* Each kind must have between 1 and 32 records: at least one to compare, and no more than the
       records union holds. */
    CHECK(n >= 1 && n <= 32);
    CHECK_OK(fetch_range(ex, kind, 0, n, &r));
    for (k = 0; k < n; ++k) {
      rirevade_ent_no e;
      e.yn = kind;
      e.no = k;
      /* Record k fetched alone lands at slot 0 of one, so its attributes are compared with slot k
         of the whole range. */
      CHECK_OK(fetch_range(ex, kind, k, 1, &one));
      if (!check_true(same_attr(attr_at(kind, &r, k), attr_at(kind, &one, 0)), rirevade_kind_name(kind), __FILE__,
                      __LINE__))
        break;
      CHECK_OK(fetch(ex, e));
    }
    CHECK_OK(fetch_range(ex, kind, n, 0, NULL)); /* an empty range at the end */
    /* n + 1 runs one past the end. First n with count 1 starts past the end. First n + 1 is past
       the end even for an empty range. So first may equal n only when count is 0. */
    CHECK_STATUS(fetch_range(ex, kind, 0, n + 1, &r), RIREVADE_RANGE);
    CHECK_STATUS(fetch_range(ex, kind, n, 1, &r), RIREVADE_RANGE);
    CHECK_STATUS(fetch_range(ex, kind, -1, 1, &r), RIREVADE_RANGE);
    CHECK_STATUS(fetch_range(ex, kind, 0, -1, &r), RIREVADE_RANGE);
    CHECK_STATUS(fetch_range(ex, kind, n + 1, 0, &r), RIREVADE_RANGE);
    CHECK_STATUS(fetch_range(ex, kind, 0, 1, NULL), RIREVADE_NULL);
    CHECK_STATUS(fetch_range(NULL, kind, 0, 1, &r), RIREVADE_NULL);
  }
  /* The reason names what was asked and what there is. */
  CHECK_STATUS(rirevade_get_lines(ex, 4, 5, r.line), RIREVADE_RANGE);
  CHECK(strcmp(rirevade_errmsg(ex), "5 line records from 4 asked for; there are 6") == 0);
  /* Nothing was copied by a refused range. */
  r.line[0].x1 = -7;
  /* 5 + 2 = 7 is also past 6, and r.line[0] keeps its -7 because the refusal copies nothing. */
  CHECK_STATUS(rirevade_get_lines(ex, 5, 2, r.line), RIREVADE_RANGE);
  CHECK_REAL(r.line[0].x1, -7);
  rirevade_close(ex);
}

/* Ranges carry the texts and the fields of one-at-a-time reading. */
static void texts_and_fields_in_bulk(void) {
  rirevade_exchange* ex = sample();
  records r;
  rirevade_ent_no index[25];
  rirevade_ent_no e;
  int i;
  CHECK_OK(rirevade_get_lines(ex, 2, 3, r.line));
  CHECK_REAL(r.line[0].x1, 100);
  CHECK_REAL(r.line[0].y2, 100);
  CHECK_INT(r.line[0].att.IPNo, 2);
  CHECK_INT(r.line[2].CrvNo, 1);
  CHECK_OK(rirevade_get_texts(ex, 0, 3, r.text));
  CHECK_TEXT(r.text[0].st, "\xe5\xb9\xb3\xe9\x9d\xa2\xe5\x9b\xb3 \xef\xbd\xbb\xef\xbe\x9d\xef\xbe\x8c\xef\xbe\x9f\xef\xbe\x99");
  CHECK_TEXT(r.text[2].fo, "<\xef\xbc\xad\xef\xbc\xb3 \xe6\x98\x8e\xe6\x9c\x9d>");
  CHECK_REAL(r.text[2].x2, 0.866025403784439);
  CHECK_OK(rirevade_get_dims(ex, 0, 1, r.dim));
  CHECK_TEXT(r.dim[0].txt.st, "100");
  CHECK_REAL(r.dim[0].lin.x2, 100);
  CHECK_OK(rirevade_get_blocks(ex, 0, 1, r.block));
  CHECK_TEXT(r.block[0].nam, "\xe3\x83\x89\xe3\x82\xa2-W800");
  {
    /* One record's texts, one at a time or in a range: the same bytes until
     * the exchange changes, then new ones with the same text. */
    rirevade_text t;
    rirevade_dim d;
    rirevade_block b;
    CHECK_OK(rirevade_get_text(ex, 2, &t));
    /* Equal pointers show that a single read and a range hand out the same bytes, held by the
       exchange. */
    CHECK(t.st.data == r.text[2].st.data && t.fo.data == r.text[2].fo.data);
    CHECK_OK(rirevade_get_dim(ex, 0, &d));
    CHECK(d.txt.st.data == r.dim[0].txt.st.data);
    CHECK_OK(rirevade_get_block(ex, 0, &b));
    CHECK(b.nam.data == r.block[0].nam.data);
    /* rirevade_s_init changes the exchange. The text is then fetched again instead of reusing t;
       its content is unchanged, and a single read and a range again share one pointer. */
    CHECK_OK(rirevade_s_init(ex));
    CHECK_OK(rirevade_get_text(ex, 2, &t));
    CHECK_TEXT(t.st, "\xe5\x82\xbe\xe3\x81\x8d 30\xc2\xb0 \xef\xbc\xa1\xef\xbc\xa2\xef\xbc\xa3");
    CHECK_OK(rirevade_get_texts(ex, 2, 1, r.text));
    CHECK(r.text[0].st.data == t.st.data);
  }

  /* The whole index in one call. */
  CHECK_OK(rirevade_get_entities(ex, 0, 25, index));
  for (i = 0; i < 25; ++i) {
    CHECK_OK(rirevade_get_entity(ex, i, &e));
    CHECK(e.yn == index[i].yn && e.no == index[i].no);
  }
  /* 20 + 6 = 26 is one past the 25 entries. */
  CHECK_STATUS(rirevade_get_entities(ex, 20, 6, index), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_entities(ex, 0, 1, NULL), RIREVADE_NULL);
  /* An empty range at the end passes, even with a NULL array. */
  CHECK_OK(rirevade_get_entities(ex, 25, 0, NULL));
  rirevade_close(ex);
}

/* Arrays grow in blocks of 1000: a range across a block's end reads on. */
static void ranges_across_blocks(void) {
  rirevade_exchange* ex;
  rirevade_line lines[2500];
  rirevade_ent_no index[2500];
  int32_t i;
  int ok = 1;
  CHECK_OK(rirevade_new(&ex));
  /* Line i runs from (i, 0) to (i, 1), so x1 and x2 both equal i, and the 2500 lines fill three
     blocks. */
  for (i = 0; i < 2500; ++i) CHECK_OK(rirevade_a_line(ex, i, 0, i, 1));
  CHECK_OK(rirevade_get_lines(ex, 0, 2500, lines));
  CHECK_OK(rirevade_get_entities(ex, 0, 2500, index));
  /* ok gathers every comparison, so a single CHECK reports the whole run. */
  for (i = 0; i < 2500; ++i) ok = ok && lines[i].x1 == i && index[i].yn == RIREVADE_KIND_LINE && index[i].no == i;
  CHECK(ok);
  CHECK_OK(rirevade_get_lines(ex, 990, 20, lines));
  CHECK_REAL(lines[19].x2, 1009);
  /* 2000 + 501 = 2501 is one past the 2500 lines. */
  CHECK_STATUS(rirevade_get_lines(ex, 2000, 501, lines), RIREVADE_RANGE);
  rirevade_close(ex);
}

static void kind_names_and_host_colours(void) {
  static const char* const names[] = {"",       "line",   "circle", "arc",    "text",   "point",
                                      "mark",   "dimension", "block", "solid2", "solid3", "solid4",
                                      "solidC", "solidE", "solidO", "solidG", ""};
  int k;
  /* Kind 0, 16 and -1 all name nothing and give "". */
  for (k = 0; k <= 16; ++k) CHECK(strcmp(rirevade_kind_name(k), names[k]) == 0);
  CHECK(strcmp(rirevade_kind_name(-1), "") == 0);
  /* The colour packs as first byte + second * 256 + third * 65536, as the grey of colour 116
     shows. Colour 3 has only its second byte set, to 192, and colour 10 is 0. */
  CHECK_INT(rirevade_host_colour_rgb(3), 192 * 256);
  CHECK_INT(rirevade_host_colour_rgb(10), 0);
  CHECK_INT(rirevade_host_colour_rgb(116), 128 + 128 * 256 + 128 * 65536);
}

int main(void) {
  RUN(the_index_names_every_entity_once);
  RUN(lines_circles_arcs_points_and_marks);
  RUN(texts_dimensions_and_blocks_with_their_texts);
  RUN(solids_of_every_kind);
  RUN(every_kind_in_bulk);
  RUN(texts_and_fields_in_bulk);
  RUN(ranges_across_blocks);
  RUN(kind_names_and_host_colours);
  return check_summary();
}
