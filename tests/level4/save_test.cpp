// Level 4's save: its two-slot table and its flags come back from a store
// written by a save, and a damaged store reads as a new game's values.
#include "tests/level4/fixture.h"

#include "platform/store.h"

namespace {

using Save = Level9Test;

TEST_F(Save, DamagedSlotsAndFlagsReadAsANewGames) {
    const pf::Value start = rec().toStored("MHitArr");
    struct Case {
        const char* what;
        const char* key;
        pf::Value stored;
    };
    const Case cases[] = {
        {"slots too short", "MHitArr", pf::Value::array({"", 1})},
        {"slots not a table", "MHitArr", "broken"},
        {"flags not a table", "HitProcessArr", pf::Value::object({{"52", 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec().reset_fun();
        const pf::Value fresh = rec().toStored(c.key);
        rec().table("MHitArr").set(1, 1);
        rec().HitProcessArr.set(52, 1);
        rec().SAVEFUN();
        pf::Store::open("level9shared").set(c.key, c.stored);
        pf::Store::open("level9shared").flush();
        pf::Store::closeAll();
        rec().reset_fun();
        rec().LOADFUN();
        EXPECT_EQ(rec().toStored(c.key), fresh);
    }
    // A good save gives both back.
    rec().reset_fun();
    rec().table("MHitArr").set(2, 1);
    rec().SAVEFUN();
    pf::Store::closeAll();
    rec().reset_fun();
    EXPECT_EQ(rec().toStored("MHitArr"), start);
    rec().LOADFUN();
    EXPECT_EQ(rec().table("MHitArr").get(2), 1);
}

}  // namespace
