// The item catalogue keeps the save's equipped and new flags in step.
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "save/SaveTest.h"

namespace {

using kxtest::SaveTest;

class ItemSaveSyncTest : public SaveTest {
protected:
    // The saved record of an item, as written to the file.
    eng::Dictionary* savedItem(const std::string& id) {
        EXPECT_TRUE(KXShellController::getInstance()->getUserDataControllerObject()->writeToUserDataJSON());
        eng::Dictionary* tree = savedTree();
        auto* items = tree ? tree->get<eng::Array>("items") : nullptr;
        if (!items) return nullptr;
        for (eng::Ref* object : *items) {
            auto* record = dynamic_cast<eng::Dictionary*>(object);
            if (record && record->textForKey("id") == id) return record;
        }
        return nullptr;
    }
};

const char* kBat0 = "com.glentworks.bramlow2.bat00";
const char* kBat1 = "com.glentworks.bramlow2.bat01";

TEST_F(ItemSaveSyncTest, EquippingAndClearingNewReachTheSaveRecords) {
    KXShellController::getInstance()->installTeamDataController(new CTeamDataManager());
    installCatalogues();
    loadSave(R"({"levels": [], "items": [
        {"id": "com.glentworks.bramlow2.bat00", "unlocked": "default", "equipped": "true", "unused": "false", "new": "false"},
        {"id": "com.glentworks.bramlow2.bat01", "unlocked": "level", "equipped": "false", "unused": "true", "new": "true"}]})");

    items()->equipItem(kBat1);
    ASSERT_NE(savedItem(kBat1), nullptr);
    EXPECT_EQ(savedItem(kBat1)->textForKey("equipped"), "true");
    EXPECT_EQ(savedItem(kBat0)->textForKey("equipped"), "false");

    // Equipping the item already in the slot leaves both records as they were.
    items()->equipItem(kBat1);
    EXPECT_EQ(savedItem(kBat1)->textForKey("equipped"), "true");
    EXPECT_EQ(savedItem(kBat0)->textForKey("equipped"), "false");

    items()->clearNewFlagOfItem(kBat1);
    EXPECT_EQ(savedItem(kBat1)->textForKey("new"), "false");
    // Clearing a flag that is already clear flips nothing.
    items()->clearNewFlagOfItem(kBat1);
    EXPECT_EQ(savedItem(kBat1)->textForKey("new"), "false");
}

}  // namespace
