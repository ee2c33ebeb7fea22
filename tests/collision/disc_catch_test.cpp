#include <cmath>
#include <iomanip>

#include "simulation/disc_catch.h"
#include "tests/support/fresh_game.h"

namespace {

using DiscCatch = InPlay;

// The reach is 0.09375, whose square 0.0087890625 the catch compares with.
// With the disc at the centre the ship's offset is exact, so the cases at
// the edge lie on it and one float either side of it.
const float reach = 0.09375f;
const float justWithin = std::nextafter(reach, 0.0f);
const float justBeyond = std::nextafter(reach, 1.0f);

TEST_F(DiscCatch, ShipWithinReachHoldsTheDisc)
{
    const struct {
        float discx, discy;
        float dx, dy; // the ship's offset from the disc
        bool caught;
    } cases[] = {
        {0.2f, -0.3f, 0.09f, 0, true}, {0.2f, -0.3f, 0, -0.09f, true},
        {0.2f, -0.3f, -0.0636f, 0.0636f, true}, {0.2f, -0.3f, 0.094f, 0, false},
        {0.2f, -0.3f, 0, 0.094f, false}, {0.2f, -0.3f, 0.0665f, -0.0665f, false},
        // The edge: a ship exactly at the reach is not close enough.
        {0, 0, justWithin, 0, true}, {0, 0, reach, 0, false}, {0, 0, justBeyond, 0, false},
        {0, 0, 0, -justWithin, true}, {0, 0, 0, -reach, false}, {0, 0, 0, -justBeyond, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(9) << "disc at (" << c.discx << ", " << c.discy
                                        << "), ship off it by (" << c.dx << ", " << c.dy << ")");
        SetUp();
        discx = c.discx;
        discy = c.discy;
        discxo = 0.006f;
        discyo = -0.001f;
        shipx = double(discx) + c.dx;
        shipy = double(discy) + c.dy;
        shipxthrust = 0.002f;
        shipythrust = -0.001f;
        catchDisc();
        EXPECT_EQ(shipAim, c.caught);
        EXPECT_EQ(pottable, c.caught);
        EXPECT_EQ(shipxthrust, c.caught ? 0 : 0.002f);
        EXPECT_EQ(shipythrust, c.caught ? 0 : -0.001f);
        // A disc caught on the move keeps its velocity until the shot.
        EXPECT_EQ(discxo, 0.006f);
        EXPECT_EQ(discyo, -0.001f);
    }
}

} // namespace
