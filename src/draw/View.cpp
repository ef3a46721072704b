// Fitting the view.
#include "View.h"

#include <algorithm>
#include <cmath>

namespace RirEvade::draw {
namespace {

// Picture sides, in pixels, are clamped between these.
constexpr std::int32_t kMinSize = 16;
constexpr std::int32_t kMaxSize = 100000;

}  // namespace

DrawView FitView(const Box& fitted, const DrawOptions& options) {
  Box box = fitted;
  if (box.Empty()) {
    box = Box{};
    box.Add(0, 0);
  }
  double w = box.x1 - box.x0, h = box.y1 - box.y0;
  const double cx = box.x0 + w / 2, cy = box.y0 + h / 2;
  // A zero extent on one side is left for the other to fit; only both below 1e-6 make a 1 by 1 box
  // around the centre.
  if (w < 1e-6 && h < 1e-6) w = h = 1;  // a point, or nearly one

  DrawView v;
  v.width = std::clamp(options.width, kMinSize, kMaxSize);
  // The cap leaves at least 8 pixels of width to draw in: width 16 allows a margin of at most 4.
  const std::int32_t margin = std::clamp(options.margin, 0, (v.width - kMinSize / 2) / 2);
  const std::int32_t maxHeight =
      options.height > 0 ? std::clamp(options.height, kMinSize, kMaxSize)
                         : std::min(4 * v.width, kMaxSize);
  const double availableW = v.width - 2.0 * margin;
  const double availableH = std::max(1.0, maxHeight - 2.0 * margin);
  double scale = std::numeric_limits<double>::infinity();
  if (w > 0) scale = availableW / w;
  if (h > 0) scale = std::min(scale, availableH / h);
  v.scale = scale;
  if (options.height > 0) {
    v.height = maxHeight;
  } else {
    const double wanted = std::ceil(h * scale + 2.0 * margin);
    v.height = static_cast<std::int32_t>(std::clamp(wanted, double(kMinSize), double(maxHeight)));
  }
  // left and top are the drawing coordinates of the picture's top-left corner, placing the box's
  // centre at the picture's centre.
  v.left = cx - v.width / 2.0 / scale;
  v.top = cy + v.height / 2.0 / scale;
  return v;
}

int CoordinateDecimals(const DrawView& view) {
  // Example: scale 2 pixels per unit gives log10(200) ≈ 2.3, rounded up to 3 decimals, so 0.001
  // units is 0.002 pixels.
  const double d = std::ceil(std::log10(view.scale * 100));
  return static_cast<int>(std::clamp(d, 0.0, 12.0));
}

Box VisibleBox(const DrawView& view) {
  Box b;
  b.Add(view.left, view.top);
  b.Add(view.left + view.width / view.scale, view.top - view.height / view.scale);
  return b;
}

}  // namespace RirEvade::draw
