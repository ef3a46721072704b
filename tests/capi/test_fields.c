/* Reading the fields: header values, current attributes, counts, text kinds,
 * colour table, layers, indicated points, queue and polyline buffer, with
 * the indexes each accepts, and how long the texts handed out live. */
#include "check.h"

/* Given as a length, it asks for the text to be measured up to its terminating NUL rather than
   given a byte count, as in sample() and the send_mem calls below. */
#define NTS RIREVADE_NUL_TERMINATED

/* Each test opens its own exchange on the sample and closes it at its end. ex starts as NULL, so
   it holds a defined value if the open reports an error. */
static rirevade_exchange* sample(void) {
  rirevade_exchange* ex = NULL;
  CHECK_OK(rirevade_open("../samples/utf8/JWC_TEMP.TXT", NTS, &ex));
  return ex;
}

static void header_and_current_attributes_of_the_sample(void) {
  rirevade_exchange* ex = sample();
  rirevade_header h;
  rirevade_current c;
  CHECK_OK(rirevade_get_header(ex, &h));
  CHECK_INT(h.MojiCode, 1);
  CHECK_REAL(h.Jikukaku, 0);
  CHECK_REAL(h.LGrpScale[0], 100);
  CHECK_REAL(h.LGrpScale[3], 50);
  CHECK_REAL(h.LGrpScale[4], 20);
  CHECK_REAL(h.LGrpScale[15], 1);
  CHECK_REAL(h.ZumenXsize, 420);
  CHECK_REAL(h.ZumenYsize, 297);
  CHECK_INT(h.Zusun, 1);
  /* The area spans 410.5 - (-10.5) = 421 by 287 - (-20) = 307, a little beyond the 420 by 297
     sheet size checked just above. */
  CHECK_REAL(h.AreaX1, -10.5);
  CHECK_REAL(h.AreaY1, -20);
  CHECK_REAL(h.AreaX2, 410.5);
  CHECK_REAL(h.AreaY2, 287);

  CHECK_OK(rirevade_get_current(ex, &c));
  CHECK_INT(c.CurLGrp, 0);
  CHECK_INT(c.CurCol, 1);
  CHECK_INT(c.CurMjs, 0);
  CHECK_REAL(c.CurMjsW, 2.5);
  CHECK_REAL(c.CurMjsH, 2.5);
  CHECK_INT(c.CurMjsC, 1);
  /* Texts come as UTF-8 with a data pointer and a length, and CHECK_TEXT compares them byte for
     byte. */
  CHECK_TEXT(c.CurFont, "<\xef\xbc\xad\xef\xbc\xb3 \xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf>");
  CHECK_INT(c.WidF, 1);
  rirevade_close(ex);
}

static void counts_follow_the_arrays(void) {
  rirevade_exchange* ex = sample();
  rirevade_counts c;
  CHECK_OK(rirevade_get_counts(ex, &c));
  /* The per-kind counts below add up to this total: 6 + 1 + 2 + 4 + 1 + 1 + 1 + 1 + 1 + 2 + 1 + 1
     + 1 + 1 + 1 = 25. */
  CHECK_INT(c.EntN, 25);
  CHECK_INT(c.EntLineN, 6);
  CHECK_INT(c.EntCircN, 1);
  CHECK_INT(c.EntArcN, 2);
  CHECK_INT(c.EntTextN, 4);
  CHECK_INT(c.EntPntN, 1);
  CHECK_INT(c.EntMarkN, 1);
  CHECK_INT(c.EntDimN, 1);
  CHECK_INT(c.EntBlkN, 1);
  CHECK_INT(c.EntSld2N, 1);
  CHECK_INT(c.EntSld3N, 2);
  CHECK_INT(c.EntSld4N, 1);
  CHECK_INT(c.EntSldCN, 1);
  CHECK_INT(c.EntSldEN, 1);
  CHECK_INT(c.EntSldON, 1);
  CHECK_INT(c.EntSldGN, 1);
  CHECK_INT(c.IPointN, 5);
  /* The queue and polyline counts start at zero after opening. The segment and the comment sent
     next add one each, and the empty comment still takes a queue line. */
  CHECK_INT(c.t_MemN, 0);
  CHECK_INT(c.t_PLineN, 0);
  CHECK_OK(rirevade_s_pline_set(ex, 0, 0, 1, 1));
  CHECK_OK(rirevade_s_comment(ex, "", 0));
  CHECK_OK(rirevade_get_counts(ex, &c));
  CHECK_INT(c.t_MemN, 1);
  CHECK_INT(c.t_PLineN, 1);
  /* A NULL output pointer is reported as RIREVADE_NULL rather than written through. */
  CHECK_STATUS(rirevade_get_counts(ex, NULL), RIREVADE_NULL);
  rirevade_close(ex);
}

static void tables_by_number_and_their_ranges(void) {
  rirevade_exchange* ex = sample();
  rirevade_mojisyu m;
  rirevade_layer l;
  rirevade_ind_point p;
  int32_t v = -1;

  CHECK_OK(rirevade_get_mojisyu(ex, 4, &m));
  CHECK_REAL(m.w, 3.5);
  CHECK_REAL(m.h, 3.5);
  CHECK_REAL(m.d, 0.5);
  CHECK_INT(m.col, 2);
  CHECK_OK(rirevade_get_mojisyu(ex, 10, &m));
  CHECK_INT(m.col, 7);
  /* Text kinds are numbered 1 to 10, so 0 and 11 are both RIREVADE_RANGE. */
  CHECK_STATUS(rirevade_get_mojisyu(ex, 0, &m), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_mojisyu(ex, 11, &m), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_mojisyu(ex, 1, NULL), RIREVADE_NULL);

  CHECK_OK(rirevade_get_rgb(ex, 2, &v));
  CHECK_INT(v, 8421504);
  /* Colour numbers run 1 to 356; the last one reads 0, while 0 and 357 are refused. */
  CHECK_OK(rirevade_get_rgb(ex, 356, &v));
  CHECK_INT(v, 0);
  CHECK_STATUS(rirevade_get_rgb(ex, 0, &v), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_rgb(ex, 357, &v), RIREVADE_RANGE);

  CHECK_OK(rirevade_get_layer_group(ex, 1, &l));
  CHECK_INT(l.state, 1);
  CHECK_TEXT(l.name, "\xe8\xa9\xb3\xe7\xb4\xb0\xe5\x9b\xb3 \xef\xbd\xb6\xef\xbe\x9e\xef\xbd\xb2\xef\xbe\x84\xef\xbe\x9e");
  CHECK_OK(rirevade_get_layer_group(ex, 15, &l));
  /* Group 15 is in range even though its name is an empty text. */
  CHECK_TEXT(l.name, "");
  CHECK_STATUS(rirevade_get_layer_group(ex, -1, &l), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_layer_group(ex, 16, &l), RIREVADE_RANGE);
  /* Layer 1 of group 0, "建具 (木製)"; layer 0 of group 1, " ｿﾞｰﾝ". */
  CHECK_OK(rirevade_get_layer(ex, 0, 1, &l));
  CHECK_INT(l.state, 1);
  CHECK_TEXT(l.name, "\xe5\xbb\xba\xe5\x85\xb7 (\xe6\x9c\xa8\xe8\xa3\xbd)");
  CHECK_OK(rirevade_get_layer(ex, 1, 0, &l));
  CHECK_TEXT(l.name, " \xef\xbd\xbf\xef\xbe\x9e\xef\xbd\xb0\xef\xbe\x9d");
  /* The group number comes first and the layer second. Each runs 0 to 15, and either one out of
     range gives RIREVADE_RANGE. */
  CHECK_OK(rirevade_get_layer(ex, 15, 15, &l));
  CHECK_STATUS(rirevade_get_layer(ex, 0, 16, &l), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_layer(ex, 16, 0, &l), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_layer(ex, -1, 15, &l), RIREVADE_RANGE);

  CHECK_OK(rirevade_get_ind_point(ex, 2, &p));
  CHECK_INT(p.flg, 1);
  CHECK_REAL(p.x, 100);
  CHECK_REAL(p.y, 0);
  CHECK_INT(p.sta, 2);
  CHECK_OK(rirevade_get_ind_point(ex, 4, &p));
  CHECK_REAL(p.y, 100);
  CHECK_INT(p.sta, 4);
  /* Point numbers run 1 to 99 whatever IPointN is, so 99 lies past the sample's five points and
     reads with flg 0. */
  CHECK_OK(rirevade_get_ind_point(ex, 99, &p));
  CHECK_INT(p.flg, 0);
  CHECK_STATUS(rirevade_get_ind_point(ex, 0, &p), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_ind_point(ex, 100, &p), RIREVADE_RANGE);
  rirevade_close(ex);
}

static void queue_polyline_buffer_and_build_colours(void) {
  rirevade_exchange* ex;
  rirevade_utf8 line;
  rirevade_pline seg;
  int32_t acol = -1, ascol = -1;
  /* A new exchange starts with an empty queue, so index 0 is out of range before the first send. */
  CHECK_OK(rirevade_new(&ex));
  CHECK_STATUS(rirevade_get_queue_line(ex, 0, &line), RIREVADE_RANGE);
  CHECK_OK(rirevade_send_mem(ex, "first", NTS));
  /* A zero-length line still takes a queue slot and reads back as index 1. */
  CHECK_OK(rirevade_send_mem(ex, "", 0));
  CHECK_OK(rirevade_get_queue_line(ex, 0, &line));
  CHECK_TEXT(line, "first");
  CHECK_OK(rirevade_get_queue_line(ex, 1, &line));
  CHECK_TEXT(line, "");
  CHECK_STATUS(rirevade_get_queue_line(ex, 2, &line), RIREVADE_RANGE);
  CHECK_STATUS(rirevade_get_queue_line(ex, -1, &line), RIREVADE_RANGE);

  /* Each set stores one segment; with a single segment, index 1 is out of range. */
  CHECK_OK(rirevade_s_pline_set(ex, 1, 2, 3, 4));
  CHECK_OK(rirevade_get_pline(ex, 0, &seg));
  CHECK_REAL(seg.x1, 1);
  CHECK_REAL(seg.y1, 2);
  CHECK_REAL(seg.x2, 3);
  CHECK_REAL(seg.y2, 4);
  CHECK_STATUS(rirevade_get_pline(ex, 1, &seg), RIREVADE_RANGE);

  CHECK_OK(rirevade_get_build_colours(ex, &acol, &ascol));
  CHECK_INT(acol, 0);
  CHECK_INT(ascol, 0);
  CHECK_OK(rirevade_a_col(ex, 10, 0));
  CHECK_OK(rirevade_a_scol_rgb(ex, 1, 2, 3));
  /* Either output may be NULL to skip it. The RGB form packs its three arguments one byte each,
     the first lowest: 1 + 512 + 196608 = 197121, and the earlier a_col call leaves it untouched. */
  CHECK_OK(rirevade_get_build_colours(ex, NULL, &ascol));
  CHECK_INT(ascol, 1 + 2 * 256 + 3 * 65536);
  CHECK_OK(rirevade_a_col(ex, 3, 0));
  CHECK_OK(rirevade_get_build_colours(ex, &acol, NULL));
  /* A colour number is compared through rirevade_host_colour_rgb rather than a fixed value. */
  CHECK_INT(acol, rirevade_host_colour_rgb(3));
  rirevade_close(ex);
}

static void texts_stay_until_the_exchange_changes(void) {
  rirevade_exchange* ex = sample();
  rirevade_current c1, c2;
  rirevade_header h;
  rirevade_utf8 line;
  CHECK_OK(rirevade_get_current(ex, &c1));
  CHECK_OK(rirevade_get_header(ex, &h));
  CHECK_OK(rirevade_get_current(ex, &c2));
  /* Getters hand out pointers into the exchange's storage. Two reads of the current attributes,
     with a header read between, return the same font pointer. */
  CHECK(c1.CurFont.data == c2.CurFont.data);
  CHECK_TEXT(c1.CurFont, "<\xef\xbc\xad\xef\xbc\xb3 \xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf>");
  /* A text handed out may be given back as an argument. */
  CHECK_OK(rirevade_s_init(ex));
  CHECK_OK(rirevade_get_header(ex, &h));
  CHECK_OK(rirevade_send_mem(ex, h.ZumenFile.data, h.ZumenFile.len));
  CHECK_OK(rirevade_get_queue_line(ex, 0, &line));
  /* line.data points into the queue being appended to. The test checks that the copy read back at
     index 1 still holds the whole path. */
  CHECK_OK(rirevade_send_mem(ex, line.data, line.len));
  CHECK_OK(rirevade_get_queue_line(ex, 1, &line));
  CHECK_TEXT(line, "C:\\\xe5\x9b\xb3\xe9\x9d\xa2\\\xe3\x82\xb5\xe3\x83\xb3\xe3\x83\x97\xe3\x83\xab\\"
                   "\xe5\xb9\xb3\xe9\x9d\xa2\xe5\x9b\xb3 A-1.drawing");
  rirevade_close(ex);
}

/* The tests run in this order, and main returns whatever check_summary gives. */
int main(void) {
  RUN(header_and_current_attributes_of_the_sample);
  RUN(counts_follow_the_arrays);
  RUN(tables_by_number_and_their_ranges);
  RUN(queue_polyline_buffer_and_build_colours);
  RUN(texts_stay_until_the_exchange_changes);
  return check_summary();
}
