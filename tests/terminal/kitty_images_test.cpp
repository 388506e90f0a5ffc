// The kitty terminal's images: each present's image goes on top, the ones
// it hides completely are deleted, and the images held stay bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/displays/terminal/kitty_images.h"

namespace talvenik {
namespace {

using Ids = std::vector<std::uint32_t>;

TEST(KittyImages, DeletesAnImageOnceNothingOfItShows) {
  KittyImages k;
  k.reset(10, 4);
  EXPECT_TRUE(k.whole_picture_due()) << "nothing on the screen yet";
  Ids hidden;
  const std::uint32_t whole = k.place(0, 0, 9, 3, hidden);
  EXPECT_FALSE(k.whole_picture_due());
  const std::uint32_t a = k.place(2, 1, 4, 2, hidden);
  const std::uint32_t b = k.place(3, 1, 5, 2, hidden);
  EXPECT_GT(b, a) << "a later image lies above";
  EXPECT_EQ(hidden, Ids{}) << "each still shows somewhere";
  k.place(2, 1, 3, 2, hidden);
  EXPECT_EQ(hidden, Ids{a});
  hidden.clear();
  k.place(0, 0, 9, 3, hidden);
  EXPECT_EQ(hidden.size(), 3u);
  EXPECT_NE(std::find(hidden.begin(), hidden.end(), whole), hidden.end());
  EXPECT_NE(std::find(hidden.begin(), hidden.end(), b), hidden.end());
}

TEST(KittyImages, AsksForTheWholePictureOnceTheImagesHeldAddUp) {
  KittyImages k;
  k.reset(10, 4);
  Ids hidden;
  k.place(0, 0, 9, 3, hidden);
  // Each image leaves one column of the one before it showing, so none can
  // go: 40 + 36 + 32 cells are held, then 28 more pass three pictures' worth.
  for (int x = 1; x <= 2; ++x) k.place(x, 0, 9, 3, hidden);
  EXPECT_FALSE(k.whole_picture_due());
  k.place(3, 0, 9, 3, hidden);
  EXPECT_TRUE(k.whole_picture_due());
  EXPECT_EQ(hidden, Ids{});
  k.reset(10, 4);
  k.place(0, 0, 9, 3, hidden);
  EXPECT_FALSE(k.whole_picture_due());
}

}  // namespace
}  // namespace talvenik
