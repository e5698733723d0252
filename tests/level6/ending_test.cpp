// Level 6's ending at the great telescope m9: from the lens's drop to the
// finish page no touch counts and Right and Left stay hidden; the finish page
// shows once, however often the view is refreshed afterwards.
#include "tests/level6/fixture.h"

#include "levels/kit/Kit.h"

namespace {

using Level11Ending = Level11Test;

TEST_F(Level11Ending, TheLensEndsTheLevelOnceWithInputLockedThroughout) {
    dropInto(3, 9, 21);
    EXPECT_EQ(rec().flag(36), 1);
    bool closed = false;
    for (int i = 0; i < 400 && label("FinPage") != "a1"; ++i) {
        EXPECT_TRUE(MainClass::inputLocked()) << "frame " << i;
        if (spot(9)->currentLabel() == "a1") closed = true;
        if (closed && i % 10 == 0) {
            EXPECT_FALSE(shown("RightBtn")) << "frame " << i;
            EXPECT_FALSE(shown("LeftBtn")) << "frame " << i;
        }
        frames(1);
    }
    ASSERT_EQ(label("FinPage"), "a1");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(MainClass::inputLocked());
    EXPECT_EQ(picture(9)->clip("Thankyoumc")->currentLabel(), "a2");
    EXPECT_EQ(rec().flag(36), 0);  // the level end reset the record
    const std::string score = text("FinPage.total_txt");
    for (int i = 0; i < 3; ++i) {
        refresh();
        frames(2);
    }
    EXPECT_EQ(label("FinPage"), "a1");
    EXPECT_EQ(text("FinPage.total_txt"), score);
}

}  // namespace
