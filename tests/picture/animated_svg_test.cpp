// The animated SVG is the still one plus its animation: taking the style and
// each path's timing out leaves exactly the still export, and the timings run
// the strokes one after another at the pace, with nothing animated outside
// the reduced-motion rule.
#include "picture/animated_svg.h"

#include <gtest/gtest.h>

#include <regex>

#include "tests/picture/animation_drawings.h"
#include "picture/drawing_svg.h"

namespace {

struct Parsed {
  std::string rest;   // the text without the style and the paths' animation
  std::string style;  // what the <style> element holds
  std::vector<std::int64_t> start, length;  // each path's delay and duration, ms
};

std::int64_t Ms(const std::string& seconds) { return std::llround(std::stod(seconds) * 1000); }

Parsed Parse(const std::string& svg) {
  Parsed p;
  const std::size_t open = svg.find("<style>"), close = svg.find("</style>\n");
  if (open == std::string::npos || close == std::string::npos) return {svg, "", {}, {}};
  p.style = svg.substr(open + 7, close - open - 7);
  const std::string rest = svg.substr(0, open) + svg.substr(close + 9);
  static const std::regex timing(R"( pathLength="1" style="animation:draw ([0-9.]+)s ([0-9.]+)s backwards")");
  for (std::sregex_iterator it(rest.begin(), rest.end(), timing), end; it != end; ++it) {
    p.length.push_back(Ms((*it)[1]));
    p.start.push_back(Ms((*it)[2]));
  }
  p.rest = std::regex_replace(rest, timing, "");
  return p;
}

TEST(AnimatedSvg, TheStillImagePlusTimingsAtThePace) {
  for (const anim_test::Drawing& d : anim_test::Drawings()) {
    stroke::StrokeStore store;
    ASSERT_TRUE(anim_test::Fill(store, d)) << d.name;
    const double stepsPerMs = d.stepsPerFrame * 30 / 1000.0;
    for (const bool background : {true, false})
    for (const picture::PathStyle style : {picture::PathStyle::kExact, picture::PathStyle::kSmooth}) {
      SCOPED_TRACE(std::string(d.name) + (background ? ", board colour" : ", no background") +
                   (style == picture::PathStyle::kSmooth ? ", smooth" : ", exact"));
      // The smooth animation draws the smooth paths, in the same order at the same pace.
      const Parsed p = Parse(picture::AnimatedSvg(store, background, style));
      EXPECT_EQ(p.rest, picture::DrawingSvg(store, background, style));
      // Every animation rule sits in the media rule: a viewer asking for reduced motion sees the still image.
      const std::string media = "@media (prefers-reduced-motion:no-preference){";
      EXPECT_EQ(p.style.rfind(media, 0), 0u) << p.style;
      EXPECT_EQ(p.style.back(), '}');
      EXPECT_EQ(p.style.find('@', 1), media.size()) << "only @keyframes inside";
      EXPECT_EQ(std::count(p.style.begin(), p.style.end(), '{'), std::count(p.style.begin(), p.style.end(), '}'));
      // One after another from 0, each as long as its steps take at the pace, give or take the rounding.
      ASSERT_EQ(p.start.size(), d.strokes.size());
      std::int64_t before = 0;
      for (std::size_t i = 0; i < d.strokes.size(); ++i) {
        std::int64_t steps = 0;
        for (const int c : d.strokes[i].codes) steps += 1 + c / 8;
        EXPECT_EQ(p.start[i], i == 0 ? 0 : p.start[i - 1] + p.length[i - 1]) << "stroke " << i;
        EXPECT_NEAR(p.start[i], before / stepsPerMs, 1.0) << "stroke " << i;
        EXPECT_NEAR(p.length[i], steps / stepsPerMs, 1.0) << "stroke " << i;
        before += steps;
      }
      if (!d.strokes.empty()) {
        EXPECT_LE(p.start.back() + p.length.back(), 19000);
      }
    }
  }
}

}  // namespace
