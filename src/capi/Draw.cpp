// The exchange drawn as SVG into a buffer the caller releases.
#include <cstdlib>
#include <cstring>

#include "Exchange.h"
#include "RirEvade/Draw.h"

using namespace rirevade_capi;

rirevade_status rirevade_draw_options_init(rirevade_draw_options* options) {
  if (options == nullptr) return RIREVADE_NULL;
  const RirEvade::DrawOptions defaults;
  options->fit = RIREVADE_FIT_ENTITIES;
  options->width = defaults.width;
  options->height = defaults.height;
  options->margin = defaults.margin;
  options->background = "#ffffff";
  options->background_len = 7;
  return RIREVADE_OK;
}

rirevade_status rirevade_draw_svg(const rirevade_exchange* ex, const rirevade_draw_options* options, char** svg,
                                  size_t* svg_len, rirevade_draw_view* view) {
  if (svg != nullptr) *svg = nullptr;
  if (svg_len == nullptr) return RIREVADE_NULL;
  return Read(ex, svg, [&](const rirevade_exchange& e) {
    RirEvade::DrawOptions o;
    if (options != nullptr) {
      if (options->fit != RIREVADE_FIT_ENTITIES && options->fit != RIREVADE_FIT_PAPER) return RIREVADE_RANGE;
      o.fit = options->fit == RIREVADE_FIT_PAPER ? RirEvade::DrawOptions::Fit::Paper
                                                 : RirEvade::DrawOptions::Fit::Entities;
      o.width = options->width;
      o.height = options->height;
      o.margin = options->margin;
      std::u16string background;
      if (rirevade_status status = TextArgument(options->background, options->background_len, background))
        return status;
      o.background = ToUtf8(background);
    }
    RirEvade::Drawing d = RirEvade::DrawSvg(e.jg, o);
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
