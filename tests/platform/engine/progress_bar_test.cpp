// The shared progress bar, drawn: its fill keeps inside the bar's round track and shows no more than it
// holds.
#include <QImage>
#include <cmath>

#include "platform/qt/stage.h"
#include "support/engine_test.h"

namespace bingo::testing {
namespace {

class ProgressBarTest : public EngineTest {
 protected:
  QImage Shot() { return engine->stage().window().grabWindow().convertToFormat(QImage::Format_RGB32); }

  // The fill's own red, away from the blend of its edges with the dark well.
  static bool IsFill(QRgb pixel) {
    return qRed(pixel) >= 150 && qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) >= 100;
  }
};

TEST_F(ProgressBarTest, TheFillStaysInsideTheTrackAndEndsAtItsValue) {
  // The top bar's XP bar, on black.
  constexpr QRectF kBar(40, 30, 164, 46);
  const Node bar = Open(R"(Rectangle { anchors.fill: parent; color: "black" }
    ProgressBar { objectName: "Bar"; x: 40; y: 30; width: 164; height: 46; barColor: "red" })")
                       .Find("Bar");
  // The fill's track: the bar less its 4-unit inset, with round ends.
  const QRectF track = kBar.adjusted(4, 4, -4, -4);
  const double radius = track.height() / 2;
  const auto inTrack = [&](QPointF point) {
    const double along = std::clamp(point.x(), track.left() + radius, track.right() - radius);
    return std::hypot(point.x() - along, point.y() - track.center().y()) <= radius + 1;
  };

  for (const double fill : {0.0, 0.005, 0.02, 0.06, 0.12, 0.2, 0.23, 0.3, 0.5, 0.9, 1.0, 1.4}) {
    SCOPED_TRACE(fill);
    bar.SetFill(static_cast<float>(fill));
    Wait();
    const QImage shot = Shot();
    const double end = track.left() + track.width() * std::min(fill, 1.0);
    int painted = 0;
    double reach = track.left();
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 260; ++x) {
        if (!IsFill(shot.pixel(x, y))) continue;
        const QPointF centre(x + 0.5, y + 0.5);
        ++painted;
        reach = std::max(reach, centre.x());
        ASSERT_TRUE(inTrack(centre)) << "outside the track at " << x << ", " << y;
        ASSERT_LE(centre.x(), end + 1) << "longer than its value at " << x << ", " << y;
      }
    }
    if (fill == 0) {
      EXPECT_EQ(painted, 0);
    } else if (fill >= 0.06) {
      // Past the round end's first pixels the fill is seen to reach its value.
      EXPECT_GE(reach, end - 2);
    }
  }
}

}  // namespace
}  // namespace bingo::testing
