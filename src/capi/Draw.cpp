// The exchange drawn as SVG into a buffer the caller releases.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Exchange.h"
#include "RirEvade/Draw.h"

using namespace rirevade_capi;

namespace {

// The size of the options of version 1.1, the first that carries its size:
// the smallest a caller may give.
constexpr std::size_t kFirstOptionsSize = offsetof(rirevade_draw_options, background_len) + sizeof(size_t);

}  // namespace

// Fills every field: the size of this library's struct, entity fit, the C++ DrawOptions defaults
// for width, height and margin, and a white background.
rirevade_status rirevade_draw_options_init(rirevade_draw_options* options) {
  if (options == nullptr) return RIREVADE_NULL;
  const RirEvade::DrawOptions defaults;
  options->size = sizeof(rirevade_draw_options);
  options->fit = RIREVADE_FIT_ENTITIES;
  options->width = defaults.width;
  options->height = defaults.height;
  options->margin = defaults.margin;
  options->background = "#ffffff";
  // 7 is the byte length of the background text above, without its NUL.
  options->background_len = 7;
  return RIREVADE_OK;
}

rirevade_status rirevade_draw_svg(const rirevade_exchange* ex, const rirevade_draw_options* options, char** svg,
                                  size_t* svg_len, rirevade_draw_view* view) {
  if (svg != nullptr) *svg = nullptr;
  // svg and svg_len must both be given; view may be NULL, and it is then not filled.
  return ReadGiven(ex, svg != nullptr && svg_len != nullptr, [&](const rirevade_exchange& e) {
    RirEvade::DrawOptions o;
    // With NULL options every setting keeps the DrawOptions default.
    if (options != nullptr) {
      // Fields a later version adds will keep their defaults for a smaller size.
      if (options->size < kFirstOptionsSize || options->size > sizeof(rirevade_draw_options)) {
        return Fail(e, RIREVADE_RANGE,
                    "the draw options' size " + std::to_string(options->size) + " is none this library knows (" +
                        std::to_string(kFirstOptionsSize) + " to " + std::to_string(sizeof(rirevade_draw_options)) +
                        "): set it with rirevade_draw_options_init");
      }
      // Any fit other than the two known values is refused with RANGE and no message.
      if (options->fit != RIREVADE_FIT_ENTITIES && options->fit != RIREVADE_FIT_PAPER) return RIREVADE_RANGE;
      o.fit = options->fit == RIREVADE_FIT_PAPER ? RirEvade::DrawOptions::Fit::Paper
                                                 : RirEvade::DrawOptions::Fit::Entities;
      // width, height and margin are copied as given, with no range check here.
      o.width = options->width;
      o.height = options->height;
      o.margin = options->margin;
      std::u16string background;
      // The background goes through the same text check as other text arguments and is stored back
      // as UTF-8.
      if (rirevade_status status = TextArgument(options->background, options->background_len, background))
        return status;
      o.background = ToUtf8(background);
    }
    RirEvade::Drawing d = RirEvade::DrawSvg(e.jg, o);
    // One byte more than the SVG, so the copy keeps its terminating NUL, which svg_len then leaves
    // out; the caller frees the buffer with rirevade_free, which matches malloc with std::free.
    char* out = static_cast<char*>(std::malloc(d.svg.size() + 1));
    if (out == nullptr) return RIREVADE_NO_MEMORY;
    std::memcpy(out, d.svg.c_str(), d.svg.size() + 1);
    *svg = out;
    *svg_len = d.svg.size();
    if (view != nullptr) *view = rirevade_draw_view{d.view.left, d.view.top, d.view.scale, d.view.width, d.view.height};
    return RIREVADE_OK;
  });
}

void rirevade_free(void* p) { std::free(p); }
