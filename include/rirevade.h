/* rirevade.h: the C interface of the RirEvade exchange library.
 *
 * C99 and C++. One shared library (librirevade.so.1 on Linux, rirevade.dll on
 * Windows) carries it, so that plug-ins written in C, C#, Python or any other
 * language with a C foreign-function interface read the host's exchange file
 * and write their answer with the same code as C++ plug-ins:
 *
 *   rirevade_utf8 path;
 *   rirevade_exchange* ex;
 *   if (rirevade_exchange_file_path(&path) != RIREVADE_OK ||
 *       rirevade_open(path.data, path.len, &ex) != RIREVADE_OK)
 *     return 1;                                   // no file: leave everything as it is
 *   rirevade_counts n;
 *   rirevade_get_counts(ex, &n);
 *   for (int32_t i = 0; i < n.EntLineN; ++i) {     // change what was read ...
 *     rirevade_line l;
 *     rirevade_get_line(ex, i, &l);
 *     l.x1 += 10; l.x2 += 10;
 *     rirevade_set_line(ex, i, &l);
 *   }
 *   rirevade_s_init(ex);
 *   rirevade_s_ent_all(ex, -1, -1, -1, -1, -1, -1, -1, 0);  // ... and give it back
 *   if (rirevade_save(ex, path.data, path.len) != RIREVADE_OK)
 *     fprintf(stderr, "%s\n", rirevade_errmsg(ex));
 *   rirevade_close(ex);
 *
 * Conventions
 * - Every function that can fail returns a rirevade_status; RIREVADE_OK is 0.
 *   A NULL exchange gives RIREVADE_NULL and an index outside what the exchange
 *   holds gives RIREVADE_RANGE; neither ever crashes. No C++ exception leaves
 *   the library. rirevade_errmsg tells the reason of a failure in words (for
 *   a file: which path, and what the system said).
 * - Functions named after the C++ operations do what those do: rirevade_s_line
 *   is TJGdata::S_Line, rirevade_a_circle is A_Circle, rirevade_stop is
 *   StopRirEvade. Structs mirror the C++ records field by field, with the same
 *   names. Booleans are int32_t: 1 or 0 in results, and in arguments any
 *   value other than 0 is true. A struct that the
 *   caller fills and hands in for the library to read as a whole set of
 *   options begins with its size (rirevade_draw_options), so that a later
 *   version can add fields.
 * - Texts are UTF-8. A text argument is a pointer and a length in bytes; the
 *   length RIREVADE_NUL_TERMINATED takes the text up to its NUL. A NULL
 *   pointer is the empty text when the length is 0 (and RIREVADE_NULL
 *   otherwise). Ill-formed UTF-8 in a text becomes U+FFFD; a path must be
 *   well-formed UTF-8 (RIREVADE_BAD_UTF8 otherwise), since a replaced
 *   character would name another file.
 * - Texts come back as rirevade_utf8: a pointer and a length in bytes. The
 *   bytes are also followed by a NUL, but a text may hold a NUL of its own, so
 *   the length counts. A lone surrogate of the UTF-16 text inside comes back
 *   as U+FFFD. The library owns the bytes; never free them.
 * - Lifetime of returned texts: a text returned by a rirevade_get_* function
 *   stays valid until the exchange is next changed, that is until any call on
 *   the same exchange other than rirevade_get_*, rirevade_save and
 *   rirevade_errmsg (those change nothing), or until rirevade_close. Copy what you keep longer.
 *   Reading the same field twice without a change in between gives the same
 *   pointer. The bulk getters (rirevade_get_lines, ...) hand out texts that
 *   live as long.
 * - Texts handed in inside a record (rirevade_set_text, _set_dim, _set_block)
 *   are read as text arguments: `len` bytes of UTF-8 at `data` (up to the NUL
 *   for RIREVADE_NUL_TERMINATED; NULL with length 0 is the empty text), and
 *   copied. A text the library handed out may be handed back.
 * - An exchange is used by one thread at a time, reads included. Different
 *   exchanges may be used by different threads.
 */
#ifndef RIREVADE_H
#define RIREVADE_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#  if defined(RIREVADE_BUILDING)
#    define RIREVADE_API
#  else
#    define RIREVADE_API __declspec(dllimport)
#  endif
#elif defined(__GNUC__)
#  define RIREVADE_API __attribute__((visibility("default")))
#else
#  define RIREVADE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- version ------------------------------------------------------------ */

#define RIREVADE_VERSION "1.1.0"
#define RIREVADE_VERSION_MAJOR 1
#define RIREVADE_VERSION_MINOR 1
#define RIREVADE_VERSION_PATCH 0
/* major * 1000000 + minor * 1000 + patch */
#define RIREVADE_VERSION_NUMBER 1001000

/* The version of the library that is loaded, "1.1.0"; a static text. */
RIREVADE_API const char* rirevade_version(void);
/* The same as major * 1000000 + minor * 1000 + patch, 1001000 for 1.1.0. */
RIREVADE_API int32_t rirevade_version_number(void);

/* ---- status ------------------------------------------------------------- */

typedef enum rirevade_status {
  RIREVADE_OK = 0,
  RIREVADE_NOT_FOUND = 1,    /* open/read: the file is missing, a folder, or cannot be read */
  RIREVADE_WRITE_FAILED = 2, /* save: the file was not written, and no partial answer was left */
  RIREVADE_NULL = 3,         /* a NULL exchange, or NULL where a pointer is required */
  RIREVADE_RANGE = 4,        /* an index, kind or number outside what the exchange holds */
  RIREVADE_BAD_UTF8 = 5,     /* a path that is not well-formed UTF-8 */
  RIREVADE_MISUSE = 6,       /* the exchange was released by rirevade_data_free */
  RIREVADE_NO_MEMORY = 7,    /* memory ran out; the exchange may hold part of the change */
  RIREVADE_ERROR = 8         /* any other failure inside the library */
} rirevade_status;

/* A short English description of a status ("ok", "file not found", ...); a
 * static text, also for values that are not a status. */
RIREVADE_API const char* rirevade_status_text(rirevade_status status);

/* ---- texts -------------------------------------------------------------- */

/* The length that makes a text argument run up to its NUL. */
#define RIREVADE_NUL_TERMINATED ((size_t)-1)

/* A text owned by the library: `len` bytes of UTF-8 at `data`, followed by a
 * NUL. `data` is never NULL. See the header's opening comment for how long
 * it lives. */
typedef struct rirevade_utf8 {
  const char* data;
  size_t len;
} rirevade_utf8;

/* ---- records ------------------------------------------------------------ */

/* The attributes common to every entity (TJwwEntAttr). */
typedef struct rirevade_attr {
  int32_t IPNo; /* indicated point the entity belongs to, 0 for none */
  int32_t LGrp; /* layer group, 0 to 15 */
  int32_t Lay;  /* layer within the group, 0 to 15 */
  int32_t Col;  /* colour (point colour of points and marks, text colour of texts) */
  int32_t Ltp;  /* line type */
  int32_t Wid;  /* line width */
  int32_t Attr; /* attribute bits 1, 2, 4, 8, 16 ("z1" to "z5") */
} rirevade_attr;

/* A line, kind 1 (TJwwEntLine). */
typedef struct rirevade_line {
  rirevade_attr att;
  int32_t CrvNo; /* curve group, 0 for none */
  double x1, y1, x2, y2;
} rirevade_line;

/* A circle, kind 2 (TJwwEntCircle). */
typedef struct rirevade_circle {
  rirevade_attr att;
  double cx, cy, cr;
} rirevade_circle;

/* An arc, kind 3 (TJwwEntArc): centre, radius, start and end angle,
 * flattening ratio (1 for a circular arc), tilt angle. */
typedef struct rirevade_arc {
  rirevade_attr att;
  double cx, cy, cr, sa, ea, he, ka;
} rirevade_arc;

/* A text, kind 4 (TJwwEntText). `no` is the text record code (0 "ch", 1 "cv",
 * 2 "cs", 3 "cr", 4 "co", 5 "cp", 6 "ct", 7 "ck", 8 "cz", 9 "c2"), `cn` the
 * text kind; att.Col holds the text colour. */
typedef struct rirevade_text {
  rirevade_attr att;
  int32_t no, cc, cn;
  double mw, mh, md; /* character width, height and D value */
  double x1, y1;     /* reference point */
  double x2, y2;     /* direction */
  rirevade_utf8 fo;  /* font name */
  rirevade_utf8 st;  /* the text itself */
} rirevade_text;

/* A point, kind 5 (TJwwEntPnt). */
typedef struct rirevade_point {
  rirevade_attr att;
  double px, py;
} rirevade_point;

/* A mark, kind 6 (TJwwEntMark): position, scale factor, angle, mark code. */
typedef struct rirevade_mark {
  rirevade_attr att;
  double px, py, bai, ang;
  int32_t cod;
} rirevade_mark;

/* A dimension, kind 7 (TJwwEntDim): its line and its value text. */
typedef struct rirevade_dim {
  rirevade_attr att;
  rirevade_line lin;
  rirevade_text txt;
} rirevade_dim;

/* A block reference, kind 8 (TJwwEntBlk). */
typedef struct rirevade_block {
  rirevade_attr att;
  double px, py;
  rirevade_utf8 nam; /* block name */
} rirevade_block;

/* Solids. `Color` is the solid colour in force when the solid arrived, an RGB
 * value r + g * 256 + b * 65536, used when att.Col is 10. */
typedef struct rirevade_solid2 { /* kind 9 (TJwwEntSld2) */
  rirevade_attr att;
  int32_t Color;
  double x1, y1, x2, y2;
} rirevade_solid2;

typedef struct rirevade_solid3 { /* kind 10 (TJwwEntSld3) */
  rirevade_attr att;
  int32_t Color;
  double x1, y1, x2, y2, x3, y3;
} rirevade_solid3;

typedef struct rirevade_solid4 { /* kind 11 (TJwwEntSld4) */
  rirevade_attr att;
  int32_t Color;
  double x1, y1, x2, y2, x3, y3, x4, y4;
} rirevade_solid4;

/* Circular solid with a solid code, kinds 12 and 13 (TJwwEntSldC). */
typedef struct rirevade_solidc {
  rirevade_attr att;
  int32_t Color;
  double cx, cy, cr, he, ka, sa, da;
  int32_t fl;
} rirevade_solidc;

/* Circular solid with an inner radius, kinds 14 and 15 (TJwwEntSldD). */
typedef struct rirevade_solidd {
  rirevade_attr att;
  int32_t Color;
  double cx, cy, cr, he, ka, sa, da;
  double ri;
} rirevade_solidd;

/* An indicated point (TJwwIndPoint); `sta` is the marker code: 0 none,
 * 1 "-", 2 "ln", 3 "ci", 4 "ch". */
typedef struct rirevade_ind_point {
  int32_t flg; /* 1 when the point was indicated */
  double x, y;
  int32_t sta;
} rirevade_ind_point;

/* One entry of the entity index (TJwwEntNo): kind code 1 to 15 and the 0-based
 * position of the entity among those of its kind. */
typedef struct rirevade_ent_no {
  int32_t yn;
  int32_t no;
} rirevade_ent_no;

/* One segment of the polyline buffer (TJwwPLine). */
typedef struct rirevade_pline {
  double x1, y1, x2, y2;
} rirevade_pline;

/* One of the host's text kinds (TMojisyu). */
typedef struct rirevade_mojisyu {
  double w, h, d;
  int32_t col;
} rirevade_mojisyu;

/* The drawing's header values as the host reported them. */
typedef struct rirevade_header {
  int32_t MojiCode;         /* 1: the file was read as UTF-8 and is written so */
  double Jikukaku;          /* axis angle, degrees */
  rirevade_utf8 ZumenFile;  /* drawing file name */
  double LGrpScale[16];     /* scale denominator of each layer group */
  double ZumenXsize;        /* paper width, mm */
  double ZumenYsize;        /* paper height, mm */
  int32_t Zusun;            /* 1: data in drawing size rather than real size */
  double AreaX1, AreaY1;    /* selected area, lower left */
  double AreaX2, AreaY2;    /*   and upper right */
} rirevade_header;

/* The host's current write attributes. */
typedef struct rirevade_current {
  int32_t CurLGrp, CurLay, CurCol, CurLtp, CurWid, CurMjs;
  double CurMjsW, CurMjsH, CurMjsD; /* sizes of text kind 0 */
  int32_t CurMjsC;                  /* colour of text kind 0 */
  rirevade_utf8 CurFont;
  int32_t WidF;                     /* 1: the host reported a line width */
} rirevade_current;

/* How many entries each array holds. */
typedef struct rirevade_counts {
  int32_t EntN; /* entries of the entity index */
  int32_t EntLineN, EntCircN, EntArcN, EntTextN, EntPntN, EntMarkN, EntDimN, EntBlkN;
  int32_t EntSld2N, EntSld3N, EntSld4N, EntSldCN, EntSldEN, EntSldON, EntSldGN;
  int32_t IPointN;  /* indicated-point records taken */
  int32_t t_MemN;   /* lines of the output queue */
  int32_t t_PLineN; /* segments of the polyline buffer */
} rirevade_counts;

/* A layer group or a layer: its state value and its name. */
typedef struct rirevade_layer {
  int32_t state;
  rirevade_utf8 name;
} rirevade_layer;

/* ---- entity kinds ------------------------------------------------------- */

#define RIREVADE_KIND_LINE 1
#define RIREVADE_KIND_CIRCLE 2
#define RIREVADE_KIND_ARC 3
#define RIREVADE_KIND_TEXT 4
#define RIREVADE_KIND_POINT 5
#define RIREVADE_KIND_MARK 6
#define RIREVADE_KIND_DIMENSION 7
#define RIREVADE_KIND_BLOCK 8
#define RIREVADE_KIND_SOLID2 9
#define RIREVADE_KIND_SOLID3 10
#define RIREVADE_KIND_SOLID4 11
#define RIREVADE_KIND_SOLIDC 12 /* "sc", rirevade_solidc */
#define RIREVADE_KIND_SOLIDE 13 /* "se", rirevade_solidc */
#define RIREVADE_KIND_SOLIDO 14 /* "so", rirevade_solidd */
#define RIREVADE_KIND_SOLIDG 15 /* "sg", rirevade_solidd */

/* A short English name of kind code `kind` ("line", "circle", "arc", "text",
 * "point", "mark", "dimension", "block", "solid2", "solid3", "solid4",
 * "solidC", "solidE", "solidO", "solidG"); "" for other codes. A static text. */
RIREVADE_API const char* rirevade_kind_name(int32_t kind);

/* The RGB value r + g * 256 + b * 65536 of the host's colour number `col`
 * (1 to 9 and 101 to 116); 0 for every other number. */
RIREVADE_API int32_t rirevade_host_colour_rgb(int32_t col);

/* ---- the exchange ------------------------------------------------------- */

/* One exchange between the host and a plug-in (a TJGdata). */
typedef struct rirevade_exchange rirevade_exchange;

/* A new exchange with every field at its default, as if no file had been
 * read. On success *out owns it until rirevade_close; on failure *out is NULL. */
RIREVADE_API rirevade_status rirevade_new(rirevade_exchange** out);

/* A new exchange holding the exchange file at `path` (UTF-8). The encoding
 * follows the byte-order mark (UTF-8, UTF-16 LE or BE), else the ANSI code
 * page. RIREVADE_NOT_FOUND when the file is missing or cannot be read. On
 * success *out owns the exchange until rirevade_close; on failure *out is
 * NULL and nothing needs releasing. */
RIREVADE_API rirevade_status rirevade_open(const char* path, size_t len, rirevade_exchange** out);

/* Reads the exchange file at `path` into `ex`, adding to what it holds
 * (OpenTempFile). RIREVADE_NOT_FOUND when the file is missing or cannot be
 * read; the exchange is then unchanged except MojiCode, which becomes 0. */
RIREVADE_API rirevade_status rirevade_read(rirevade_exchange* ex, const char* path, size_t len);

/* Writes the output queue into the file at `path` (SaveTempFile): "hq" when
 * the queue is empty, each line followed by CR LF, UTF-8 with byte-order mark
 * when the file was read as UTF-8, the ANSI code page otherwise. The bytes
 * replace the file in one step (in place, room reserved first, where the
 * folder takes no new file). RIREVADE_WRITE_FAILED when the file could not be
 * written, at once for a path that names no regular file (a FIFO, a device);
 * neither a partial file nor a temporary file is left behind: the file is
 * removed or, where its folder refuses that, left empty. The queue is kept,
 * and texts returned earlier stay valid. */
RIREVADE_API rirevade_status rirevade_save(rirevade_exchange* ex, const char* path, size_t len);

/* Releases the exchange and every text it returned. NULL is allowed. */
RIREVADE_API void rirevade_close(rirevade_exchange* ex);

/* Sets every field to its default; the colour table keeps its values. Also
 * makes an exchange released by rirevade_data_free usable again. */
RIREVADE_API rirevade_status rirevade_data_init(rirevade_exchange* ex);

/* Releases the storage of every array (DataFree). Until rirevade_data_init
 * every other call on the exchange gives RIREVADE_MISUSE. */
RIREVADE_API rirevade_status rirevade_data_free(rirevade_exchange* ex);

/* The reason of the last call on `ex` that failed, in English, UTF-8 and
 * NUL-terminated: for a file the path and what the system said
 * ("cannot write \"JWC_TEMP.TXT\": disk full"; also "permission denied",
 * "no such file or folder", "is a folder"), for an entity record or a range
 * of them what was asked and what there is, otherwise the status's text. "" while no call on `ex`
 * failed; a call that succeeds leaves it, so read it right after the status
 * that tells of the failure. With NULL: the same for the calls that take no
 * exchange (rirevade_new, _open, _open_checked, _audit_answer_file,
 * _audit_answer_bytes, _exchange_file_path) on the calling thread, cut to
 * 1023 bytes. The library owns the text; it stays valid until the next call
 * on `ex` (with NULL: until the next of those calls on the thread). */
RIREVADE_API const char* rirevade_errmsg(const rirevade_exchange* ex);

/* The exchange file of the running plug-in, where the host puts it: the
 * folder of the program's file followed by "JWC_TEMP.TXT" (C++
 * ExchangeFilePath), in *out as UTF-8; "JWC_TEMP.TXT" alone when the system
 * does not tell the program's path. The text is computed once and lives as
 * long as the library is loaded. RIREVADE_BAD_UTF8 when the program's path
 * cannot be written in UTF-8 (a lone surrogate in a Windows file name):
 * any spelling would name another file. */
RIREVADE_API rirevade_status rirevade_exchange_file_path(rirevade_utf8* out);

/* ---- reading the fields ------------------------------------------------- */

/* The header values. */
RIREVADE_API rirevade_status rirevade_get_header(const rirevade_exchange* ex, rirevade_header* out);
/* The host's current write attributes. */
RIREVADE_API rirevade_status rirevade_get_current(const rirevade_exchange* ex, rirevade_current* out);
/* The counts of every array. */
RIREVADE_API rirevade_status rirevade_get_counts(const rirevade_exchange* ex, rirevade_counts* out);
/* Text kind k, 1 to 10 (Mojisyu). */
RIREVADE_API rirevade_status rirevade_get_mojisyu(const rirevade_exchange* ex, int32_t k, rirevade_mojisyu* out);
/* Entry k of the colour table, 1 to 356 (RGB). */
RIREVADE_API rirevade_status rirevade_get_rgb(const rirevade_exchange* ex, int32_t k, int32_t* out);
/* Layer group g, 0 to 15: LGrpStat[g] and LGrpName[g]. */
RIREVADE_API rirevade_status rirevade_get_layer_group(const rirevade_exchange* ex, int32_t g, rirevade_layer* out);
/* Layer l of group g, both 0 to 15: LayStat and LayName at g * 16 + l. */
RIREVADE_API rirevade_status rirevade_get_layer(const rirevade_exchange* ex, int32_t g, int32_t l, rirevade_layer* out);
/* Indicated point k, 1 to 99 (IPoints). */
RIREVADE_API rirevade_status rirevade_get_ind_point(const rirevade_exchange* ex, int32_t k, rirevade_ind_point* out);
/* Line i of the output queue, 0 to t_MemN - 1, as it will be written. */
RIREVADE_API rirevade_status rirevade_get_queue_line(const rirevade_exchange* ex, int32_t i, rirevade_utf8* out);
/* Segment i of the polyline buffer, 0 to t_PLineN - 1. */
RIREVADE_API rirevade_status rirevade_get_pline(const rirevade_exchange* ex, int32_t i, rirevade_pline* out);
/* The RGB values of the colour and of the solid colour set last by the
 * building operations (aCol, aSCol). Either pointer may be NULL. */
RIREVADE_API rirevade_status rirevade_get_build_colours(const rirevade_exchange* ex, int32_t* aCol, int32_t* aSCol);

/* ---- the entities ------------------------------------------------------- */

/* Entry i of the entity index, 0 to EntN - 1: every entity in the order it
 * arrived, as its kind and its position among those of its kind. */
RIREVADE_API rirevade_status rirevade_get_entity(const rirevade_exchange* ex, int32_t i, rirevade_ent_no* out);

/* Entity `no` of one kind, 0 to that kind's count - 1 (EntLine[no], ...). */
RIREVADE_API rirevade_status rirevade_get_line(const rirevade_exchange* ex, int32_t no, rirevade_line* out);
RIREVADE_API rirevade_status rirevade_get_circle(const rirevade_exchange* ex, int32_t no, rirevade_circle* out);
RIREVADE_API rirevade_status rirevade_get_arc(const rirevade_exchange* ex, int32_t no, rirevade_arc* out);
RIREVADE_API rirevade_status rirevade_get_text(const rirevade_exchange* ex, int32_t no, rirevade_text* out);
RIREVADE_API rirevade_status rirevade_get_point(const rirevade_exchange* ex, int32_t no, rirevade_point* out);
RIREVADE_API rirevade_status rirevade_get_mark(const rirevade_exchange* ex, int32_t no, rirevade_mark* out);
RIREVADE_API rirevade_status rirevade_get_dim(const rirevade_exchange* ex, int32_t no, rirevade_dim* out);
RIREVADE_API rirevade_status rirevade_get_block(const rirevade_exchange* ex, int32_t no, rirevade_block* out);
RIREVADE_API rirevade_status rirevade_get_solid2(const rirevade_exchange* ex, int32_t no, rirevade_solid2* out);
RIREVADE_API rirevade_status rirevade_get_solid3(const rirevade_exchange* ex, int32_t no, rirevade_solid3* out);
RIREVADE_API rirevade_status rirevade_get_solid4(const rirevade_exchange* ex, int32_t no, rirevade_solid4* out);
RIREVADE_API rirevade_status rirevade_get_solidc(const rirevade_exchange* ex, int32_t no, rirevade_solidc* out); /* EntSldC, kind 12 */
RIREVADE_API rirevade_status rirevade_get_solide(const rirevade_exchange* ex, int32_t no, rirevade_solidc* out); /* EntSldE, kind 13 */
RIREVADE_API rirevade_status rirevade_get_solido(const rirevade_exchange* ex, int32_t no, rirevade_solidd* out); /* EntSldO, kind 14 */
RIREVADE_API rirevade_status rirevade_get_solidg(const rirevade_exchange* ex, int32_t no, rirevade_solidd* out); /* EntSldG, kind 15 */
/* The dimension line read last, waiting for its text (EntSunLine). */
RIREVADE_API rirevade_status rirevade_get_sun_line(const rirevade_exchange* ex, rirevade_line* out);

/* ---- the entities in bulk ------------------------------------------------
 * Entries first to first + count - 1 of the entity index or of one kind's
 * records, copied into out[0] to out[count - 1] in one call (out may be NULL
 * when count is 0). RIREVADE_RANGE, with nothing copied, when first or count
 * is negative or the range passes the index's or the kind's count. Texts as
 * rirevade_get_text hands them out. */

RIREVADE_API rirevade_status rirevade_get_entities(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                   rirevade_ent_no* out);
RIREVADE_API rirevade_status rirevade_get_lines(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                rirevade_line* out);
RIREVADE_API rirevade_status rirevade_get_circles(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                  rirevade_circle* out);
RIREVADE_API rirevade_status rirevade_get_arcs(const rirevade_exchange* ex, int32_t first, int32_t count,
                                               rirevade_arc* out);
RIREVADE_API rirevade_status rirevade_get_texts(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                rirevade_text* out);
RIREVADE_API rirevade_status rirevade_get_points(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                 rirevade_point* out);
RIREVADE_API rirevade_status rirevade_get_marks(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                rirevade_mark* out);
RIREVADE_API rirevade_status rirevade_get_dims(const rirevade_exchange* ex, int32_t first, int32_t count,
                                               rirevade_dim* out);
RIREVADE_API rirevade_status rirevade_get_blocks(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                 rirevade_block* out);
RIREVADE_API rirevade_status rirevade_get_solid2s(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                  rirevade_solid2* out);
RIREVADE_API rirevade_status rirevade_get_solid3s(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                  rirevade_solid3* out);
RIREVADE_API rirevade_status rirevade_get_solid4s(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                  rirevade_solid4* out);
RIREVADE_API rirevade_status rirevade_get_solidcs(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                  rirevade_solidc* out); /* EntSldC, kind 12 */
RIREVADE_API rirevade_status rirevade_get_solides(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                  rirevade_solidc* out); /* EntSldE, kind 13 */
RIREVADE_API rirevade_status rirevade_get_solidos(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                  rirevade_solidd* out); /* EntSldO, kind 14 */
RIREVADE_API rirevade_status rirevade_get_solidgs(const rirevade_exchange* ex, int32_t first, int32_t count,
                                                  rirevade_solidd* out); /* EntSldG, kind 15 */

/* ---- changing what was read ----------------------------------------------
 * As a C++ plug-in changes the arrays before S_EntAll: a record or an entry
 * of the index is replaced as a whole, every field may change, and the next
 * replay (rirevade_s_ent_all, _allp) gives back what the records then hold,
 * in the order of the index; what the answer's commands cannot take is left
 * out and told by rirevade_replay_skips. Neither a count nor an array's
 * length changes: an array keeps its length of the count rounded up to a
 * block of 1000 (records are added by rirevade_a_line and the other building
 * operations only). */

/* Replaces record `no` of one kind, 0 to that kind's count - 1, with *in
 * (EntLine[no] = *in, ...). RIREVADE_RANGE for another `no`; RIREVADE_NULL
 * for a NULL record, or a text with NULL data and a length other than 0. */
RIREVADE_API rirevade_status rirevade_set_line(rirevade_exchange* ex, int32_t no, const rirevade_line* in);
RIREVADE_API rirevade_status rirevade_set_circle(rirevade_exchange* ex, int32_t no, const rirevade_circle* in);
RIREVADE_API rirevade_status rirevade_set_arc(rirevade_exchange* ex, int32_t no, const rirevade_arc* in);
RIREVADE_API rirevade_status rirevade_set_text(rirevade_exchange* ex, int32_t no, const rirevade_text* in);
RIREVADE_API rirevade_status rirevade_set_point(rirevade_exchange* ex, int32_t no, const rirevade_point* in);
RIREVADE_API rirevade_status rirevade_set_mark(rirevade_exchange* ex, int32_t no, const rirevade_mark* in);
RIREVADE_API rirevade_status rirevade_set_dim(rirevade_exchange* ex, int32_t no, const rirevade_dim* in);
RIREVADE_API rirevade_status rirevade_set_block(rirevade_exchange* ex, int32_t no, const rirevade_block* in);
RIREVADE_API rirevade_status rirevade_set_solid2(rirevade_exchange* ex, int32_t no, const rirevade_solid2* in);
RIREVADE_API rirevade_status rirevade_set_solid3(rirevade_exchange* ex, int32_t no, const rirevade_solid3* in);
RIREVADE_API rirevade_status rirevade_set_solid4(rirevade_exchange* ex, int32_t no, const rirevade_solid4* in);
RIREVADE_API rirevade_status rirevade_set_solidc(rirevade_exchange* ex, int32_t no, const rirevade_solidc* in); /* kind 12 */
RIREVADE_API rirevade_status rirevade_set_solide(rirevade_exchange* ex, int32_t no, const rirevade_solidc* in); /* kind 13 */
RIREVADE_API rirevade_status rirevade_set_solido(rirevade_exchange* ex, int32_t no, const rirevade_solidd* in); /* kind 14 */
RIREVADE_API rirevade_status rirevade_set_solidg(rirevade_exchange* ex, int32_t no, const rirevade_solidd* in); /* kind 15 */

/* Replaces entry i of the entity index, 0 to EntN - 1, with *in (EntNo[i]):
 * the replay then gives back that record in that place. in->yn must be a
 * kind code 1 to 15 and in->no one of that kind's records (RIREVADE_RANGE
 * otherwise); a record may be named more than once. */
RIREVADE_API rirevade_status rirevade_set_entity(rirevade_exchange* ex, int32_t i, const rirevade_ent_no* in);

/* Leaves entities out of the index, so that no replay gives them back: the
 * entries at the `count` positions indexes[0] to indexes[count - 1], 0 to
 * EntN - 1 as the index stands before the call, in any order (a position
 * given twice counts once). The other entries keep their order and close
 * up; EntN becomes their number, the index's length that number rounded up
 * to a block of 1000, and the entries past EntN are emptied. The records
 * stay in their arrays, with their counts. RIREVADE_RANGE, removing
 * nothing, for a negative count or a position outside the index; indexes
 * may be NULL when count is 0. */
RIREVADE_API rirevade_status rirevade_remove_entities(rirevade_exchange* ex, const int32_t* indexes, int32_t count);

/* ---- the output queue --------------------------------------------------- */

/* Empties the output queue and releases its storage (StopRirEvade). */
RIREVADE_API rirevade_status rirevade_stop(rirevade_exchange* ex);
/* Resets the attribute write state: every force flag set, every current
 * attribute at its default (S_Init). */
RIREVADE_API rirevade_status rirevade_s_init(rirevade_exchange* ex);
/* Appends s to the output queue as one line, unchanged (SendMem). */
RIREVADE_API rirevade_status rirevade_send_mem(rirevade_exchange* ex, const char* s, size_t len);
/* Queues the comment line "h#" and s, CR, LF and NUL removed (S_Comment). */
RIREVADE_API rirevade_status rirevade_s_comment(rirevade_exchange* ex, const char* s, size_t len);
/* Queues the selected area as a "hn" line (S_Area). */
RIREVADE_API rirevade_status rirevade_s_area(rirevade_exchange* ex);

/* ---- attribute commands (a repeat of the value written last is left out) - */

/* mode 1 converts colours and line types from the plug-in's numbering. */
RIREVADE_API rirevade_status rirevade_s_lgrp(rirevade_exchange* ex, int32_t lgrp);
RIREVADE_API rirevade_status rirevade_s_lay(rirevade_exchange* ex, int32_t lay);
RIREVADE_API rirevade_status rirevade_s_col(rirevade_exchange* ex, int32_t col, int32_t mode);
RIREVADE_API rirevade_status rirevade_s_ltp(rirevade_exchange* ex, int32_t ltp, int32_t mode);
RIREVADE_API rirevade_status rirevade_s_wid(rirevade_exchange* ex, int32_t wid);
RIREVADE_API rirevade_status rirevade_s_mjs(rirevade_exchange* ex, int32_t mjs, double mw, double mh, double md,
                                            int32_t col, int32_t mode);
RIREVADE_API rirevade_status rirevade_s_mbs(rirevade_exchange* ex, int32_t mbs);
RIREVADE_API rirevade_status rirevade_s_font(rirevade_exchange* ex, const char* fnt, size_t len);
RIREVADE_API rirevade_status rirevade_s_pcol(rirevade_exchange* ex, int32_t col, int32_t mode);
RIREVADE_API rirevade_status rirevade_s_scol(rirevade_exchange* ex, int32_t col);
RIREVADE_API rirevade_status rirevade_s_scol_rgb(rirevade_exchange* ex, int32_t r, int32_t g, int32_t b);
/* The three forms of S_Attr: a set of bits, five booleans (0 for false,
 * any other value for true), five integers (0 for not set). Each call
 * queues its "z1" to "z5" lines anew. */
RIREVADE_API rirevade_status rirevade_s_attr(rirevade_exchange* ex, int32_t att);
RIREVADE_API rirevade_status rirevade_s_attr_flags(rirevade_exchange* ex, int32_t at1, int32_t at2, int32_t at3,
                                                   int32_t at4, int32_t at5);
RIREVADE_API rirevade_status rirevade_s_attr_values(rirevade_exchange* ex, int32_t at1, int32_t at2, int32_t at3,
                                                    int32_t at4, int32_t at5);

/* ---- entity commands (an entity without extent is left out) ------------- */

RIREVADE_API rirevade_status rirevade_s_line(rirevade_exchange* ex, double x1, double y1, double x2, double y2);
RIREVADE_API rirevade_status rirevade_s_pline_start(rirevade_exchange* ex);
RIREVADE_API rirevade_status rirevade_s_pline_end(rirevade_exchange* ex);
RIREVADE_API rirevade_status rirevade_s_pline(rirevade_exchange* ex);
RIREVADE_API rirevade_status rirevade_s_pline_reset(rirevade_exchange* ex);
RIREVADE_API rirevade_status rirevade_s_pline_set(rirevade_exchange* ex, double px1, double py1, double px2,
                                                  double py2);
RIREVADE_API rirevade_status rirevade_s_ten(rirevade_exchange* ex, double x, double y);
RIREVADE_API rirevade_status rirevade_s_mark(rirevade_exchange* ex, double x, double y, double bai, double ang,
                                             int32_t cod);
RIREVADE_API rirevade_status rirevade_s_circle(rirevade_exchange* ex, double x, double y, double r);
RIREVADE_API rirevade_status rirevade_s_arc(rirevade_exchange* ex, double x, double y, double r, double sa, double ea,
                                            double h, double ka);
RIREVADE_API rirevade_status rirevade_s_text(rirevade_exchange* ex, int32_t no, double x1, double y1, double x2,
                                             double y2, const char* m, size_t len);
RIREVADE_API rirevade_status rirevade_s_dim(rirevade_exchange* ex, double lx1, double ly1, double lx2, double ly2,
                                            double tx1, double ty1, double tx2, double ty2, const char* m,
                                            size_t len);
RIREVADE_API rirevade_status rirevade_s_solid2(rirevade_exchange* ex, double x1, double y1, double x2, double y2);
RIREVADE_API rirevade_status rirevade_s_solid3(rirevade_exchange* ex, double x1, double y1, double x2, double y2,
                                               double x3, double y3);
RIREVADE_API rirevade_status rirevade_s_solid4(rirevade_exchange* ex, double x1, double y1, double x2, double y2,
                                               double x3, double y3, double x4, double y4);
RIREVADE_API rirevade_status rirevade_s_solidc(rirevade_exchange* ex, double x, double y, double r, double h,
                                               double ka, double sa, double da, int32_t cod);
RIREVADE_API rirevade_status rirevade_s_solidd(rirevade_exchange* ex, double x, double y, double r, double h,
                                               double ka, double sa, double da, int32_t cod);
RIREVADE_API rirevade_status rirevade_s_solido(rirevade_exchange* ex, double x, double y, double r, double h,
                                               double ka, double sa, double da, double ri);
RIREVADE_API rirevade_status rirevade_s_solidg(rirevade_exchange* ex, double x, double y, double r, double h,
                                               double ka, double sa, double da, double ri);

/* ---- replay ------------------------------------------------------------- */

/* Queues every entity in the order it arrived (S_EntAll). a1 layer group and
 * a2 layer (outside 0 to 15: the stored value), a3 colour, a4 line type, a5
 * width, a6 text colour, a7 text cc value (-1: the stored value), a8 RGB
 * value of solids when a3 is 10. Escape, polled at every hundredth entity,
 * empties the queue. */
RIREVADE_API rirevade_status rirevade_s_ent_all(rirevade_exchange* ex, int32_t a1, int32_t a2, int32_t a3,
                                                int32_t a4, int32_t a5, int32_t a6, int32_t a7, int32_t a8);
/* As rirevade_s_ent_all, with the lines of curve groups last, each group
 * framed by "pl" and "#", in ascending group number (S_EntAllp). */
RIREVADE_API rirevade_status rirevade_s_ent_allp(rirevade_exchange* ex, int32_t a1, int32_t a2, int32_t a3,
                                                 int32_t a4, int32_t a5, int32_t a6, int32_t a7, int32_t a8);

/* The answer to "is Escape held down?" that a replay polls: returns nonzero
 * for down. It gets the context given with it, and is called on the thread
 * that runs the replay, inside rirevade_s_ent_all or _allp; it must not call
 * the exchange being replayed. */
typedef int (*rirevade_escape_probe)(void* context);

/* Makes the replays of `ex` ask probe(context) instead of the keyboard; a
 * NULL probe restores the keyboard. For this exchange only: others, on this
 * thread or another, keep their own. The library keeps both pointers until
 * they are replaced or the exchange is closed. */
RIREVADE_API rirevade_status rirevade_set_escape_probe(rirevade_exchange* ex, rirevade_escape_probe probe,
                                                       void* context);

/* ---- building entities in memory (as the reader stores them) ------------ */

RIREVADE_API rirevade_status rirevade_a_lgrp(rirevade_exchange* ex, int32_t lgrp);
RIREVADE_API rirevade_status rirevade_a_lay(rirevade_exchange* ex, int32_t lay);
RIREVADE_API rirevade_status rirevade_a_col(rirevade_exchange* ex, int32_t col, int32_t mode);
RIREVADE_API rirevade_status rirevade_a_ltp(rirevade_exchange* ex, int32_t ltp, int32_t mode);
RIREVADE_API rirevade_status rirevade_a_wid(rirevade_exchange* ex, int32_t wid);
RIREVADE_API rirevade_status rirevade_a_mjs(rirevade_exchange* ex, int32_t mjs, double mw, double mh, double md,
                                            int32_t col, int32_t mode);
RIREVADE_API rirevade_status rirevade_a_mbs(rirevade_exchange* ex, int32_t mbs);
RIREVADE_API rirevade_status rirevade_a_font(rirevade_exchange* ex, const char* fnt, size_t len);
RIREVADE_API rirevade_status rirevade_a_pcol(rirevade_exchange* ex, int32_t col, int32_t mode);
RIREVADE_API rirevade_status rirevade_a_scol(rirevade_exchange* ex, int32_t col);
RIREVADE_API rirevade_status rirevade_a_scol_rgb(rirevade_exchange* ex, int32_t r, int32_t g, int32_t b);
RIREVADE_API rirevade_status rirevade_a_attr(rirevade_exchange* ex, int32_t att);
RIREVADE_API rirevade_status rirevade_a_line(rirevade_exchange* ex, double x1, double y1, double x2, double y2);
RIREVADE_API rirevade_status rirevade_a_ten(rirevade_exchange* ex, double x, double y);
RIREVADE_API rirevade_status rirevade_a_mark(rirevade_exchange* ex, double x, double y, double bai, double ang,
                                             int32_t cod);
RIREVADE_API rirevade_status rirevade_a_circle(rirevade_exchange* ex, double x, double y, double r);
RIREVADE_API rirevade_status rirevade_a_arc(rirevade_exchange* ex, double x, double y, double r, double sa, double ea,
                                            double h, double ka);
RIREVADE_API rirevade_status rirevade_a_text(rirevade_exchange* ex, int32_t no, double x1, double y1, double x2,
                                             double y2, const char* m, size_t len);
RIREVADE_API rirevade_status rirevade_a_dim(rirevade_exchange* ex, double lx1, double ly1, double lx2, double ly2,
                                            double tx1, double ty1, double tx2, double ty2, const char* m,
                                            size_t len);
RIREVADE_API rirevade_status rirevade_a_solid2(rirevade_exchange* ex, double x1, double y1, double x2, double y2);
RIREVADE_API rirevade_status rirevade_a_solid3(rirevade_exchange* ex, double x1, double y1, double x2, double y2,
                                               double x3, double y3);
RIREVADE_API rirevade_status rirevade_a_solid4(rirevade_exchange* ex, double x1, double y1, double x2, double y2,
                                               double x3, double y3, double x4, double y4);
RIREVADE_API rirevade_status rirevade_a_solidc(rirevade_exchange* ex, double x, double y, double r, double h,
                                               double ka, double sa, double da, int32_t cod);
RIREVADE_API rirevade_status rirevade_a_solidd(rirevade_exchange* ex, double x, double y, double r, double h,
                                               double ka, double sa, double da, int32_t cod);
RIREVADE_API rirevade_status rirevade_a_solido(rirevade_exchange* ex, double x, double y, double r, double h,
                                               double ka, double sa, double da, double ri);
RIREVADE_API rirevade_status rirevade_a_solidg(rirevade_exchange* ex, double x, double y, double r, double h,
                                               double ka, double sa, double da, double ri);

/* ---- drawing ------------------------------------------------------------ */

/* What the drawing's view fits. */
#define RIREVADE_FIT_ENTITIES 0 /* the entities and indicated points (the default) */
#define RIREVADE_FIT_PAPER 1    /* the paper frame; entities outside it are left out */

/* How a drawing is laid out; rirevade_draw_options_init gives the defaults.
 * `size` tells the library which fields the caller knows: it is
 * sizeof(rirevade_draw_options) of the header the caller was built with, as
 * rirevade_draw_options_init sets it. A later version that adds fields at
 * the end takes the sizes of earlier versions (the fields they lack keep
 * their defaults); a size smaller than the struct of version 1.1 (the first
 * with a size), or larger than the loaded library's, is refused with
 * RIREVADE_RANGE. */
typedef struct rirevade_draw_options {
  size_t size;            /* sizeof(rirevade_draw_options) */
  int32_t fit;            /* RIREVADE_FIT_ENTITIES or RIREVADE_FIT_PAPER; when the
                             one is missing, the other */
  int32_t width;          /* picture width in pixels, 16 to 100000 (1600) */
  int32_t height;         /* height in pixels; 0 (the default) from the view's
                             proportions, at most four times the width */
  int32_t margin;         /* free pixels on each side of the view (16) */
  const char* background; /* CSS colour behind everything, UTF-8 ("#ffffff"); */
  size_t background_len;  /*   the empty text for none */
} rirevade_draw_options;

/* Where the drawing lies in the picture: the drawing point (x, y) is at the
 * pixel ((x - left) * scale, (top - y) * scale). */
typedef struct rirevade_draw_view {
  double left, top; /* drawing coordinates of the picture's top-left corner */
  double scale;     /* pixels per drawing unit */
  int32_t width, height;
} rirevade_draw_view;

/* Fills *options with the defaults (background a static text) and sets its
 * size. */
RIREVADE_API rirevade_status rirevade_draw_options_init(rirevade_draw_options* options);

/* Draws the exchange as an SVG document: every entity of the entity index in
 * its colour, line type and width, one group per layer group and layer, the
 * paper frame, the selected area and the indicated points. `options` NULL
 * takes the defaults; a fit other than the two, or a size the library does
 * not know, gives RIREVADE_RANGE. On
 * success *svg holds the document, UTF-8 and NUL-terminated, *svg_len bytes
 * long; the caller owns it and releases it with rirevade_free. On failure
 * *svg is NULL. `view` may be NULL. Entities that cannot be drawn are left
 * out (the findings come with the diagnostics). */
RIREVADE_API rirevade_status rirevade_draw_svg(const rirevade_exchange* ex, const rirevade_draw_options* options,
                                               char** svg, size_t* svg_len, rirevade_draw_view* view);

/* Releases memory the library handed over to the caller (the document of
 * rirevade_draw_svg). NULL is allowed. */
RIREVADE_API void rirevade_free(void* p);

/* ---- diagnostics --------------------------------------------------------
 * What a load passed over, replaced or could not decode, what in a plug-in's
 * answer the host cannot take as written, and what a replay does not give
 * back. Each call hands over a list of findings that the caller owns and
 * releases with rirevade_findings_free; the texts of a finding live as long
 * as its list. The codes and their severities are stable and listed in the
 * guide. */

/* A list of findings. */
typedef struct rirevade_findings rirevade_findings;

/* How serious a finding is (rirevade_finding.severity). */
#define RIREVADE_SEVERITY_NOTE 0    /* a form the host writes on purpose was normalised */
#define RIREVADE_SEVERITY_WARNING 1 /* a value was replaced or cut */
#define RIREVADE_SEVERITY_ERROR 2   /* a line, part of it or an entity was ignored */

/* One finding. `code` and `message` are NUL-terminated UTF-8 owned by the
 * list; `code` is lower case with hyphens ("not-a-number"). */
typedef struct rirevade_finding {
  int32_t line;        /* 1-based line of the file; 0 when not tied to a line */
  int32_t item;        /* 0-based item of that line; -1 for the whole line */
  int32_t entity;      /* position in the entity index; -1 for none */
  int32_t severity;    /* RIREVADE_SEVERITY_NOTE, _WARNING or _ERROR */
  const char* code;
  const char* message;
} rirevade_finding;

/* As rirevade_open, and the reader's findings about the file in *findings
 * (owned by the caller). On failure *out and *findings are NULL. */
RIREVADE_API rirevade_status rirevade_open_checked(const char* path, size_t len, rirevade_exchange** out,
                                                   rirevade_findings** findings);

/* As rirevade_read, and the reader's findings in *findings (owned by the
 * caller; NULL on failure). */
RIREVADE_API rirevade_status rirevade_read_checked(rirevade_exchange* ex, const char* path, size_t len,
                                                   rirevade_findings** findings);

/* The findings of a plug-in's answer as the host would read it from the
 * file at `path`: encoding by byte-order mark, every line against the
 * grammar of the commands. RIREVADE_NOT_FOUND when the file cannot be read;
 * *findings is then NULL. */
RIREVADE_API rirevade_status rirevade_audit_answer_file(const char* path, size_t len,
                                                        rirevade_findings** findings);

/* As rirevade_audit_answer_file, on `len` bytes at `bytes` (the whole file,
 * byte-order mark included; RIREVADE_NUL_TERMINATED runs up to a NUL). */
RIREVADE_API rirevade_status rirevade_audit_answer_bytes(const char* bytes, size_t len,
                                                         rirevade_findings** findings);

/* The findings of the answer rirevade_save would write now, and characters
 * the ANSI code page lacks when the answer is written in it (MojiCode 0). */
RIREVADE_API rirevade_status rirevade_audit_queue(const rirevade_exchange* ex, rirevade_findings** findings);

/* What a replay (rirevade_s_ent_all or _allp, whatever their parameters)
 * would not give back, in index order: one finding "not-replayed" per entity,
 * with its index position in `entity` and its kind and the reason in the
 * message (a block reference, a code "sc" or "se" does not take, an entity
 * without extent or visible text, an entry that names no record). */
RIREVADE_API rirevade_status rirevade_replay_skips(const rirevade_exchange* ex, rirevade_findings** findings);

/* How many findings the list holds; 0 for NULL. */
RIREVADE_API int32_t rirevade_findings_count(const rirevade_findings* findings);

/* Finding i, 0 to count - 1, into *out. RIREVADE_RANGE for another i. */
RIREVADE_API rirevade_status rirevade_findings_get(const rirevade_findings* findings, int32_t i,
                                                   rirevade_finding* out);

/* Releases the list and its texts. NULL is allowed. */
RIREVADE_API void rirevade_findings_free(rirevade_findings* findings);

#ifdef __cplusplus
}
#endif

#endif /* RIREVADE_H */
