/* Changing what was read: a record of every kind replaced, texts handed in
 * inside records, the entity index changed and shortened, and the replay
 * giving back what the exchange then holds. */
#include "check.h"

#define NTS RIREVADE_NUL_TERMINATED

static rirevade_exchange* sample(void) {
  rirevade_exchange* ex = NULL;
  CHECK_OK(rirevade_open("../samples/utf8/JWC_TEMP.TXT", NTS, &ex));
  return ex;
}

/* Record 0 of a kind read, its colour (into *was) set to col, and written
 * back. */
static rirevade_status recolour_first(rirevade_exchange* ex, int32_t kind, int32_t col, int32_t* was) {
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
  rirevade_status status;
  switch (kind) {
#define RECOLOUR(get, set, field)                    \
  status = get(ex, 0, &r.field);                     \
  if (status != RIREVADE_OK) return status;          \
  *was = r.field.att.Col;                            \
  r.field.att.Col = col;                             \
  return set(ex, 0, &r.field);
    case RIREVADE_KIND_LINE: RECOLOUR(rirevade_get_line, rirevade_set_line, line)
    case RIREVADE_KIND_CIRCLE: RECOLOUR(rirevade_get_circle, rirevade_set_circle, circle)
    case RIREVADE_KIND_ARC: RECOLOUR(rirevade_get_arc, rirevade_set_arc, arc)
    case RIREVADE_KIND_TEXT: RECOLOUR(rirevade_get_text, rirevade_set_text, text)
    case RIREVADE_KIND_POINT: RECOLOUR(rirevade_get_point, rirevade_set_point, point)
    case RIREVADE_KIND_MARK: RECOLOUR(rirevade_get_mark, rirevade_set_mark, mark)
    case RIREVADE_KIND_DIMENSION: RECOLOUR(rirevade_get_dim, rirevade_set_dim, dim)
    case RIREVADE_KIND_BLOCK: RECOLOUR(rirevade_get_block, rirevade_set_block, block)
    case RIREVADE_KIND_SOLID2: RECOLOUR(rirevade_get_solid2, rirevade_set_solid2, s2)
    case RIREVADE_KIND_SOLID3: RECOLOUR(rirevade_get_solid3, rirevade_set_solid3, s3)
    case RIREVADE_KIND_SOLID4: RECOLOUR(rirevade_get_solid4, rirevade_set_solid4, s4)
    case RIREVADE_KIND_SOLIDC: RECOLOUR(rirevade_get_solidc, rirevade_set_solidc, sc)
    case RIREVADE_KIND_SOLIDE: RECOLOUR(rirevade_get_solide, rirevade_set_solide, sc)
    case RIREVADE_KIND_SOLIDO: RECOLOUR(rirevade_get_solido, rirevade_set_solido, sd)
    case RIREVADE_KIND_SOLIDG: RECOLOUR(rirevade_get_solidg, rirevade_set_solidg, sd)
#undef RECOLOUR
    default: return RIREVADE_RANGE;
  }
}

/* Each kind's setter replaces its record, and only that record. */
static void every_kind_takes_a_changed_record(void) {
  rirevade_exchange* ex = sample();
  rirevade_exchange* before = sample();
  int32_t kind, was;
  for (kind = 1; kind <= 15; ++kind) CHECK_OK(recolour_first(ex, kind, 100 + kind, &was));
  for (kind = 1; kind <= 15; ++kind) {
    /* Read again: the colour set before. */
    was = 0;
    CHECK_OK(recolour_first(ex, kind, 1, &was));
    CHECK_INT(was, 100 + kind);
  }
  {
    rirevade_line l0, l1, old1;
    rirevade_solidd g;
    CHECK_OK(rirevade_get_line(ex, 0, &l0));
    CHECK_INT(l0.att.Col, 1);
    CHECK_OK(rirevade_get_line(ex, 1, &l1));
    CHECK_OK(rirevade_get_line(before, 1, &old1));
    CHECK_INT(l1.att.Col, old1.att.Col);
    CHECK_OK(rirevade_get_solidg(ex, 0, &g));
    CHECK_INT(g.att.Col, 1);
    CHECK_REAL(g.ri, 5); /* every other field as it was */
  }
  rirevade_close(before);
  rirevade_close(ex);
}

/* Texts inside records are read as text arguments and copied; a text the
 * library handed out may be handed back. */
static void texts_handed_in_inside_records(void) {
  rirevade_exchange* ex = sample();
  rirevade_text t;
  rirevade_dim d;
  rirevade_block b;
  char name[] = "N-1";
  CHECK_OK(rirevade_get_text(ex, 0, &t));
  t.st.data = "new\xe5\x9b\xb3 text";
  t.st.len = 6; /* "new図" */
  t.fo.data = NULL;
  t.fo.len = 0;
  CHECK_OK(rirevade_set_text(ex, 0, &t));
  CHECK_OK(rirevade_get_text(ex, 0, &t));
  CHECK_TEXT(t.st, "new\xe5\x9b\xb3");
  CHECK_TEXT(t.fo, "");
  /* Handed back unchanged: the same texts. */
  CHECK_OK(rirevade_set_text(ex, 0, &t));
  CHECK_OK(rirevade_get_text(ex, 0, &t));
  CHECK_TEXT(t.st, "new\xe5\x9b\xb3");

  CHECK_OK(rirevade_get_dim(ex, 0, &d));
  d.txt.st.data = "250";
  d.txt.st.len = NTS;
  CHECK_OK(rirevade_set_dim(ex, 0, &d));
  CHECK_OK(rirevade_get_dim(ex, 0, &d));
  CHECK_TEXT(d.txt.st, "250");
  CHECK_TEXT(d.txt.fo, "<\xef\xbc\xad\xef\xbc\xb3 \xe6\x98\x8e\xe6\x9c\x9d>");

  CHECK_OK(rirevade_get_block(ex, 0, &b));
  b.nam.data = name;
  b.nam.len = NTS;
  CHECK_OK(rirevade_set_block(ex, 0, &b));
  name[0] = 'X'; /* copied: the caller's buffer is its own again */
  CHECK_OK(rirevade_get_block(ex, 0, &b));
  CHECK_TEXT(b.nam, "N-1");

  /* NULL data with a length: refused, the record unchanged. */
  CHECK_OK(rirevade_get_text(ex, 1, &t));
  t.att.Col = 99;
  t.st.data = NULL;
  t.st.len = 3;
  CHECK_STATUS(rirevade_set_text(ex, 1, &t), RIREVADE_NULL);
  CHECK_OK(rirevade_get_text(ex, 1, &t));
  CHECK(t.att.Col != 99);
  rirevade_close(ex);
}

static void setters_refuse_what_is_not_there(void) {
  rirevade_exchange* ex = sample();
  rirevade_line l;
  rirevade_counts c;
  rirevade_ent_no e = {RIREVADE_KIND_LINE, 0};
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_OK(rirevade_get_line(ex, 0, &l));
  CHECK_STATUS(rirevade_set_line(ex, c.EntLineN, &l), RIREVADE_RANGE);
  CHECK(strcmp(rirevade_errmsg(ex), "1 line record from 6 asked for; there are 6") == 0);
  CHECK_STATUS(rirevade_set_line(ex, -1, &l), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_set_line(ex, 0, NULL), RIREVADE_NULL);
  CHECK_STATUS(rirevade_set_line(NULL, 0, &l), RIREVADE_NULL);
  CHECK_STATUS(rirevade_set_entity(ex, c.EntN, &e), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_set_entity(ex, 0, NULL), RIREVADE_NULL);
  e.yn = 16;
  CHECK_STATUS(rirevade_set_entity(ex, 0, &e), RIREVADE_RANGE);
  e.yn = RIREVADE_KIND_LINE;
  e.no = c.EntLineN;
  CHECK_STATUS(rirevade_set_entity(ex, 0, &e), RIREVADE_RANGE);
  e.no = -1;
  CHECK_STATUS(rirevade_set_entity(ex, 0, &e), RIREVADE_RANGE);
  CHECK_OK(rirevade_data_free(ex));
  CHECK_STATUS(rirevade_set_line(ex, 0, &l), RIREVADE_MISUSE);
  CHECK_STATUS(rirevade_remove_entities(ex, NULL, 0), RIREVADE_MISUSE);
  rirevade_close(ex);
}

/* A small exchange: a line, a text, a circle, a second line. */
static rirevade_exchange* four(void) {
  rirevade_exchange* ex = NULL;
  CHECK_OK(rirevade_new(&ex));
  CHECK_OK(rirevade_a_line(ex, 0, 0, 1, 1));
  CHECK_OK(rirevade_a_text(ex, 0, 5, 5, 1, 0, "T", NTS));
  CHECK_OK(rirevade_a_circle(ex, 0, 0, 2));
  CHECK_OK(rirevade_a_line(ex, 2, 2, 3, 3));
  return ex;
}

/* The replay gives back the changed records and leaves out the removed
 * entities; the index keeps the order of the rest. */
static void the_replay_gives_back_what_the_exchange_holds(void) {
  rirevade_exchange* ex = four();
  rirevade_line l;
  rirevade_ent_no e;
  rirevade_counts c;
  const int32_t texts[] = {1};
  CHECK_OK(rirevade_get_line(ex, 1, &l));
  l.x1 += 10;
  l.y1 += 5;
  l.x2 += 10;
  l.y2 += 5;
  l.att.Col = 3;
  CHECK_OK(rirevade_set_line(ex, 1, &l));
  CHECK_OK(rirevade_remove_entities(ex, texts, 1));
  /* The circle and the second line swap places. */
  e.yn = RIREVADE_KIND_LINE;
  e.no = 1;
  CHECK_OK(rirevade_set_entity(ex, 1, &e));
  e.yn = RIREVADE_KIND_CIRCLE;
  e.no = 0;
  CHECK_OK(rirevade_set_entity(ex, 2, &e));
  CHECK_OK(rirevade_s_init(ex));
  CHECK_OK(rirevade_s_ent_all(ex, -1, -1, -1, -1, -1, -1, -1, 0));
  {
    const char* want[] = {"lg0", "ly0", "lc1", "lt1", "0 0 1 1", "lc3", "12 7 13 8", "lc1", "ci 0 0 2"};
    CHECK_QUEUE(ex, want);
  }
  /* The text record stays in its array; the index no longer names it. */
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 3);
  CHECK_INT(c.EntTextN, 1);
  CHECK_STATUS(rirevade_get_entity(ex, 3, &e), RIREVADE_RANGE);
  rirevade_close(ex);
}

static void removal_takes_any_order_and_refuses_as_a_whole(void) {
  rirevade_exchange* ex = four();
  rirevade_ent_no index[4];
  rirevade_counts c;
  const int32_t bad[] = {0, 4};
  const int32_t negative[] = {-1};
  const int32_t some[] = {3, 0, 3};
  CHECK_STATUS(rirevade_remove_entities(ex, bad, 2), RIREVADE_RANGE);
  CHECK(strcmp(rirevade_errmsg(ex), "1 index record from 4 asked for; there are 4") == 0);
  CHECK_STATUS(rirevade_remove_entities(ex, negative, 1), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_remove_entities(ex, some, -1), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_remove_entities(ex, NULL, 1), RIREVADE_NULL);
  CHECK_OK(rirevade_remove_entities(ex, NULL, 0));
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 4); /* nothing removed by the refused calls */

  CHECK_OK(rirevade_remove_entities(ex, some, 3)); /* 3 twice, then 0 */
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 2);
  CHECK_OK(rirevade_get_entities(ex, 0, 2, index));
  CHECK(index[0].yn == RIREVADE_KIND_TEXT && index[0].no == 0);
  CHECK(index[1].yn == RIREVADE_KIND_CIRCLE && index[1].no == 0);
  CHECK_INT(c.EntLineN, 2);
  rirevade_close(ex);
}

/* The index past a removal grows again in blocks of 1000: an entity built
 * afterwards lands at the new end. */
static void the_index_grows_on_after_a_removal(void) {
  rirevade_exchange* ex;
  rirevade_ent_no e;
  rirevade_counts c;
  int32_t drop[600];
  int32_t i;
  CHECK_OK(rirevade_new(&ex));
  for (i = 0; i < 1500; ++i) CHECK_OK(rirevade_a_ten(ex, i, 0));
  for (i = 0; i < 600; ++i) drop[i] = 2 * i; /* every other point from the first */
  CHECK_OK(rirevade_remove_entities(ex, drop, 600));
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 900);
  CHECK_OK(rirevade_get_entity(ex, 0, &e));
  CHECK_INT(e.no, 1);
  CHECK_OK(rirevade_get_entity(ex, 599, &e));
  CHECK_INT(e.no, 1199);
  CHECK_OK(rirevade_get_entity(ex, 600, &e));
  CHECK_INT(e.no, 1200);
  CHECK_OK(rirevade_a_line(ex, 0, 0, 1, 0));
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.EntN, 901);
  CHECK_OK(rirevade_get_entity(ex, 900, &e));
  CHECK(e.yn == RIREVADE_KIND_LINE && e.no == 0);
  rirevade_close(ex);
}

int main(void) {
  RUN(every_kind_takes_a_changed_record);
  RUN(texts_handed_in_inside_records);
  RUN(setters_refuse_what_is_not_there);
  RUN(the_replay_gives_back_what_the_exchange_holds);
  RUN(removal_takes_any_order_and_refuses_as_a_whole);
  RUN(the_index_grows_on_after_a_removal);
  return check_summary();
}
