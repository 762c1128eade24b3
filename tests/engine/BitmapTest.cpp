#include <algorithm>

#include <gmock/gmock.h>

#include "engine/draw/Bitmap.h"

namespace tricklet {
namespace {

/// Every pixel different, so that one out of place shows.
Bitmap Numbered(int width, int height) {
    Bitmap bitmap = Bitmap::ForTexture(width, height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = 0xFF000000u | std::uint32_t(i + 1);
    return bitmap;
}

/// The margin as it reads: each pixel of the larger bitmap is the nearest of the smaller.
Bitmap Expected(const Bitmap& inner) {
    Bitmap padded(inner.width + 2, inner.height + 2);
    for (int y = 0; y < padded.height; ++y)
        for (int x = 0; x < padded.width; ++x)
            padded.At(x, y) =
                inner.At(std::clamp(x - 1, 0, inner.width - 1), std::clamp(y - 1, 0, inner.height - 1));
    return padded;
}

TEST(BitmapTest, TheMarginRepeatsTheEdgesInPlaceOrInACopy) {
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 6}, {6, 1}, {2, 2}, {3, 4}, {17, 9}, {40, 3}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Bitmap made = Numbered(width, height);
        const Bitmap expected = Expected(made);

        // A bitmap made as the rasteriser makes it has room kept for the margin, so nothing is copied.
        Bitmap inPlace = Numbered(width, height);
        const std::uint32_t* before = inPlace.pixels.data();
        inPlace.AddMargin();
        EXPECT_EQ(inPlace.pixels.data(), before);

        // A copy has no room to spare and grows as a vector does.
        Bitmap copied = made;
        copied.pixels.shrink_to_fit();
        copied.AddMargin();

        for (const Bitmap* padded : {&inPlace, &copied}) {
            EXPECT_EQ(padded->width, width + 2);
            EXPECT_EQ(padded->height, height + 2);
            EXPECT_EQ(padded->pixels, expected.pixels);
        }
    }

    Bitmap empty;
    empty.AddMargin();
    EXPECT_EQ(empty.width, 2);
    EXPECT_EQ(empty.pixels, std::vector<std::uint32_t>(4, 0));
}

}  // namespace
}  // namespace tricklet
