/*
 * Checks that the demo site's tile route serves a 256-pixel PNG showing both land and sea, and
 * answers 404 for tiles off the world.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "Routes.h"

namespace {

TEST(MapTilesTest, ATileIsAPictureOfLandAndSeaAndTilesOffTheWorldAreMissing) {
  const demo::Reply tile = demo::mapTile(3, 5, 3);
  ASSERT_EQ(tile.status, 200);
  EXPECT_EQ(tile.type, "image/png");
  const QImage image = QImage::fromData(QByteArray::fromStdString(tile.body), "PNG");
  ASSERT_EQ(image.size(), QSize(256, 256));
  QSet<QRgb> colours;
  // Samples every seventh pixel across the tile rather than reading all of them.
  for (int y = 20; y < 256; y += 7)
    for (int x = 3; x < 256; x += 7) colours.insert(image.pixel(x, y));
  EXPECT_TRUE(colours.contains(qRgb(0xe8, 0xe4, 0xd0)) && colours.contains(qRgb(0xaa, 0xd3, 0xdf)));

  // Zoom 3 has 8 tiles a side, indexes 0 to 7, so an x or y of 8 lies off the world.
  for (auto [z, x, y] : {std::tuple{3, 8, 0}, {3, 0, 8}, {20, 0, 0}}) EXPECT_EQ(demo::mapTile(z, x, y).status, 404);
}

}  // namespace
