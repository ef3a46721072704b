// The floor that the block rule sets under a small round trip: an exchange
// object whose arrays each take their first block of 1000 value-initialised
// entries, for the kinds the 10 KB sample holds (line, circle, arc, text,
// point, dimension and a circular solid: one entity each, through the
// builders), and nothing else. The whole-process benchmark times it beside
// the empty program and the round trip.
//
//   rirevade_blocks
#include "RirEvade/RirEvade.h"

int main() {
  RirEvade::TJGdata g;
  g.A_Line(0, 0, 1, 1);
  g.A_Circle(0, 0, 1);
  g.A_Arc(0, 0, 1, 0, 90, 1, 0);
  g.A_Text(0, 0, 0, 1, 0, u"text");
  g.A_Ten(1, 2);
  g.A_Dim(0, 0, 1, 0, 0, 0, 1, 0, u"1");
  g.A_SolidD(0, 0, 1, 1, 0, 0, 3.14159265358979, 0);
  return g.EntN == 7 ? 0 : 1;
}
