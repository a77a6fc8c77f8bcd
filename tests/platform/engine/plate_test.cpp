#include <QImage>

#include "platform/qt/stage.h"
#include "support/engine_test.h"

namespace bingo::testing {
namespace {

class PlateTest : public EngineTest {
 protected:
  QImage Shot() { return engine->stage().window().grabWindow().convertToFormat(QImage::Format_ARGB32); }

  // Only what is dirty is drawn again: a veil shown and hidden over the plate repaints it unchanged.
  QImage Repainted() {
    const Node veil = Scene::Root().Find("Veil");
    veil.SetActive(true);
    Shot();
    veil.SetActive(false);
    return Shot();
  }

  // The largest difference in any channel between `a` and `b` moved right by `shift` pixels.
  static int Difference(const QImage& a, const QImage& b, int shift = 0) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x + shift < a.width(); ++x) {
        const QRgb one = a.pixel(x, y), other = b.pixel(x + shift, y);
        most = std::max({most, std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                         std::abs(qBlue(one) - qBlue(other)), std::abs(qAlpha(one) - qAlpha(other))});
      }
    }
    return most;
  }
};

// A plate that is drawn the same way again comes from a kept picture, which must never show it stale.
TEST_F(PlateTest, AKeptPictureMatchesAFreshPaintAndFollowsChanges) {
  const Node plate = Open(R"(Plate { objectName: "Plate"; x: 100.5; y: 40; width: 200; height: 120
    radius: 30; color: "red"; border.width: 6; border.color: "white" }
    Rectangle { objectName: "Veil"; x: 60; y: 30; width: 400; height: 300; color: "black"; visible: false })",
                          375, 667)
                         .Find("Plate");
  const QImage painted = Shot();
  for (int again = 0; again < 3; ++again) EXPECT_LE(Difference(painted, Repainted()), 1) << again;

  plate.SetColor({0, 0, 1});
  EXPECT_EQ(Shot().pixel(100, 50), qRgb(0, 0, 255));
  for (int again = 0; again < 3; ++again) EXPECT_EQ(Repainted().pixel(100, 50), qRgb(0, 0, 255)) << again;

  plate.SetColor({1, 0, 0});
  plate.MoveBy({14, 0}, 0);
  Wait();
  for (int again = 0; again < 3; ++again) EXPECT_LE(Difference(painted, Repainted(), 7), 1) << again;

  plate.SetScale(1.5f);
  Wait();
  const QImage grown = Shot();
  EXPECT_EQ(grown.pixel(40, 30), qRgb(255, 0, 0)) << "the grown plate reaches past its old corner";
  for (int again = 0; again < 3; ++again) EXPECT_LE(Difference(grown, Repainted()), 1) << again;
}

}  // namespace
}  // namespace bingo::testing
