/*
 * Checks the skin shop from its table to the ball on screen: which skins are listed and in what
 * order, how unlocking and selecting are stored, and how the chosen skin looks and moves. The
 * tests use either the shipped shop or one built from a few rows, which are written as assets
 * before the shop's template is instantiated. The unlocked list and the current skin live in the
 * preferences, so tests change them there, behind the shop's back. Worn and previewed skins are
 * told of changes by events and need frames to follow them.
 */
#include "app/components/components.h"
#include "economy/shop/shop_manager.h"
#include "economy/shop/unlock_shop_item_data_parser.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/sprite.h"
#include "framework/csv/csv_mapper.h"
#include "gameplay/config/game_config.h"
#include "gameplay/config/game_helper.h"
#include "gameplay/game_events.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/skins/ball_skin_face.h"
#include "level_elements/behaviours/collectables.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace economy;
using namespace gameplay;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Holds a JSON array of keys; the current skin below is stored as a bare key.
constexpr char kUnlocked[] = "shop_unlocked_ShopBall";
constexpr char kCurrent[] = "shop_current_ShopBall";

std::vector<std::string> KeysOf(const std::vector<UnlockShopItem>& items) {
    std::vector<std::string> keys;
    for (const UnlockShopItem& item : items) keys.push_back(item.Key);
    return keys;
}

class ShopTest : public EngineTest {
protected:
    // Templates name their components, so these must be registered before the first one is
    // instantiated.
    ShopTest() { app::RegisterGameComponents(); }

    static BaseUnlockShop& OpenShop() {
        Template{"services/shop_manager"}.Instantiate();
        return ShopManager::BallShop();
    }
    // A shop with no list of its own reads this table, as the authoring step does.
    BaseUnlockShop& OpenShop(const std::string& rows) const {
        // The rows get the header and Windows line ends, so the parser also has to keep the
        // carriage return out of the last field. Both files must be written before the template is
        // loaded.
        WriteAsset("tables/ball_shop.csv", ReplaceAll("Key,PriceType,Price\n" + rows, "\n", "\r\n"));
        WriteAsset("services/shop_manager.json", R"({
          "ShopManager": {"ShopBall": "ShopBall", "resourcePreviewFolder": "sprites/skins"},
          "children": [{"name": "ShopBall", "BaseUnlockShop": {"csvFile": "tables/ball_shop.csv", "resourceFolder": "skins"}}]
        })");
        return OpenShop();
    }
};

TEST_F(ShopTest, EveryShippedSkinIsOnSaleWithItsOwnPicture) {
    const BaseUnlockShop& shop = OpenShop();
    EXPECT_EQ(shop.GetShopItems().size(), Template::AllIn("skins").size());
    EXPECT_EQ(shop.GetCurrentItem().Key, "default");
    const Ref<Object> holder = Object::Create("Holder");
    for (const UnlockShopItem& item : shop.GetShopItems()) {
        SCOPED_TRACE(item.Key);
        EXPECT_EQ(item.GetAsset().Root().Name(), item.Key);
        ASSERT_TRUE(item.GetPreviewSprite());
        EXPECT_EQ(item.GetPreviewSprite()->file, "sprites/skins/" + item.Key + ".png");
        // A price goes with coins and with nothing else: free skins and those for an ad must have
        // 0.
        EXPECT_EQ(item.Price > 0, item.PriceType == PriceTypes::Money);
        const Ref<Object> skin = GameHelper::SpawnBall(*holder, item.GetAsset());
        RunFrames();
        EXPECT_TRUE(skin->GetInChildren<MeshRenderer>()->Materials().front()->GetTexture());
    }
}

TEST_F(ShopTest, TheShopListsTheTableFreeSkinsFirstThenByPriceAndAFirstSkinComesWithinThreeLevels) {
    std::vector<std::tuple<std::string, int, int>> table, listed;
    for (const UnlockShopItem& row : framework::CSVMapper::Map<UnlockShopItem>(
             UnlockShopItemDataParser{}, AssetFiles::ReadText("tables/ball_shop.csv"), 1))
        table.emplace_back(row.Key, row.PriceType, row.Price);
    const std::vector<UnlockShopItem>& items = OpenShop().GetShopItems();
    for (const UnlockShopItem& item : items) listed.emplace_back(item.Key, item.PriceType, item.Price);
    // Compared without regard to order, as the shop sorts its list; the order is checked on its
    // own below.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(table));
    ASSERT_THAT(items, testing::Not(IsEmpty()));
    EXPECT_EQ(items.front().Key, "default");
    // Free, then for coins from the cheapest up, then for an ad.
    EXPECT_TRUE(std::ranges::is_sorted(items, {}, [](const UnlockShopItem& item) {
        // Only skins for coins are compared by price. The others count as 0, so their order among
        // themselves is free.
        return std::pair{item.PriceType, item.PriceType == PriceTypes::Money ? item.Price : 0};
    }));

    // A player who picks up two coins in three on the first levels, and takes what the win menu pays
    // without an ad, affords the first skin on sale for coins.
    const auto firstForCoins = std::ranges::find(items, PriceTypes::Money, &UnlockShopItem::PriceType);
    ASSERT_NE(firstForCoins, items.end());
    const int perCoin = Assets::Load<GameConfig>("config/game_config")->coinPerConsume;
    int coins = 0, level = 0;
    // The division drops fractions, so 10 coins count as 6. The level goes up only while the money
    // is short: if three levels aren't enough, it ends at 4 and the check below fails.
    while (coins * 2 / 3 * perCoin < firstForCoins->Price && ++level <= 3) {
        const Ref<Object> placed = Template{fmt::format("levels/casual/{:02}", level)}.Instantiate();
        coins += static_cast<int>(placed->GetAllInChildren<level_elements::CollectableCoin>().size());
    }
    EXPECT_LE(level, 3) << coins << " coins";
}

TEST_F(ShopTest, TheTableLosesOnlyFaultyRowsAndRepeatsOfTheDefault) {
    // "bee" has a word for its price type, "lava" lacks fields, one row has no key and the second
    // "default" is a repeat. The default stands third in the table but must come first in the
    // shop, and the last row counts without a line end.
    const auto keys =
        KeysOf(OpenShop("cat,1,5\nbee,one,5\ndefault,0,0\nlava\n,1,5\ndefault,1,9\nneon,2,0").GetShopItems());
    EXPECT_THAT(keys, UnorderedElementsAre("default", "cat", "neon"));
    EXPECT_EQ(keys.front(), "default");
    EXPECT_THAT(LogText(), HasSubstr("bee,one,5"));
}

TEST_F(ShopTest, UnlockingStoresTheListOnceAndAnUnreadableListCountsAsAbsent) {
    BaseUnlockShop& shop = OpenShop("default,0,0\nbeach,0,0\ncat,1,5\n");
    EXPECT_FALSE(Preferences::Has(kUnlocked));
    // A list is taken whole or not at all: "cat" can be read in ["cat",3], but the 3 spoils the
    // list and the cat stays locked.
    for (const char* stored : {"", "[]", "[\"cat\"", "{\"a\":\"cat\"}", "[\"cat\",3]", "null"}) {
        SCOPED_TRACE(stored);
        Preferences::SetString(kUnlocked, stored);
        // Makes the shop read the stored list again; otherwise it would go on with the one it has.
        shop.Init();
        EXPECT_FALSE(shop.IsItemUnlocked("cat"));
        shop.UnlockItem("cat");
        shop.UnlockItem("cat");
        // The free skins are unlocked from the start and are written along with the first one
        // gained.
        EXPECT_EQ(Preferences::GetString(kUnlocked), R"(["default","beach","cat"])");
    }
    // The key is matched without regard to case, and one that is no longer on sale falls back to
    // the default.
    Preferences::SetString(kCurrent, "BEACH");
    EXPECT_EQ(shop.GetCurrentItem().Key, "beach");
    Preferences::SetString(kCurrent, "withdrawn");
    EXPECT_EQ(shop.GetCurrentItem().Key, "default");
}

TEST_F(ShopTest, RandomPicksOfferOnlyWhatIsLockedAndOfTheRightPrice) {
    BaseUnlockShop& shop = OpenShop("default,0,0\ncat,1,5\nbee,2,0\nneon,2,0\n");
    EXPECT_EQ(shop.GetRandomLockedShopItemCoin()->Key, "cat");
    // Asking for more than there are gives what is left, and a negative number gives an empty
    // list.
    EXPECT_THAT(KeysOf(*shop.GetRandomLockedShopItemAd(3)), UnorderedElementsAre("bee", "neon"));
    EXPECT_THAT(*shop.GetRandomLockedShopItemAd(1), SizeIs(1));
    EXPECT_THAT(*shop.GetRandomLockedShopItemAd(-1), IsEmpty());
    // Three unlocks use up cat, bee and neon. The default is free, so it was never among the
    // locked.
    for (int left = 3; left > 0; --left) shop.UnlockItem(shop.GetRandomLockedShopItem().value().Key);
    EXPECT_FALSE(shop.GetRandomLockedShopItem());
    EXPECT_FALSE(shop.GetRandomLockedShopItemCoin());
    // With no skin left there is no list at all, unlike the empty one for -1 above.
    EXPECT_FALSE(shop.GetRandomLockedShopItemAd(3));
}

TEST_F(ShopTest, TheBallFollowsItsOwnShopAndThePreviewShrinksVehicles) {
    BaseUnlockShop& shop = OpenShop();
    const Ref<Object> worn = Place(R"({"BallSkin": {}})");
    const Ref<Object> preview = Place(R"({"BallPreview": {}})");
    RunFrames();
    shop.SelectItem("beach");
    // A trap: if the ball answered the event of another shop type, it would look up its current
    // skin again and change to the cat.
    Preferences::SetString(kCurrent, "cat");
    EventManager::Instance().TriggerEvent(ShopEvents::OnSelectItem{{}, "cat", ShopTypes::Ball + 1});
    EventManager::Instance().TriggerEvent(GameEvents::OnShopPreviewBall{{}, Template{"skins/rocket"}});
    RunFrames();
    // A single child shows that the new skin replaced the one before it.
    ASSERT_EQ(worn->ChildCount(), 1);
    EXPECT_EQ(worn->Child(0).Name(), "beach(Clone)");
    EXPECT_THAT(preview->Child(0).LocalScale(), IsNear(Vec3{0.65f}));
    EXPECT_THAT(preview->Child(0).LocalPosition(), IsNear({0, -0.2f, 0}));
}

TEST_F(ShopTest, AVehicleStaysUprightAndOnCourseWhileItsRiderRolls) {
    const Ref<Object> skin = Template{"skins/skateboard"}.Instantiate();
    // The turn of 90 degrees points the skin's own z axis along the world's x axis, and the 130
    // degrees are the roll about it.
    skin->SetEulerAngles({0, 90, 130});  // rolling towards +z
    RunFrames();
    EXPECT_THAT(skin->FindChild("Body")->Up(), IsNear(kUp));
    EXPECT_THAT(skin->FindChild("Body")->Forward(), IsNear(kForward));
    // The rider keeps the roll that the body cancels.
    EXPECT_THAT(skin->FindChild("Body/Rider")->Up(), IsNear(skin->Up()));
}

TEST_F(ShopTest, AFaceIsPickedByTheObjectsName) {
    const Ref<Object> skin = Template{"ball/face_skin"}.Instantiate();
    // The face is found inside a longer name, past spaces and "(Clone)". The capital in " Panda"
    // does no harm, but the one in "big Cat" leaves that skin without a face.
    const std::pair<const char*, const char*> cases[] = {
        {" Panda (Clone)", "panda"}, {"big cat", "cat"}, {"big Cat", ""}};
    for (const auto& [name, face] : cases) {
        skin->SetName(name);
        const Asset<Texture> texture = skin->Get<BallSkinFace>()->GetTexture();
        EXPECT_EQ(texture ? texture->Name() : "", face) << name;
    }
}

TEST_F(ShopTest, MaterialsChangeOnlyInABonusLevel) {
    // Places a new block for each check, so that an earlier choice of material can't carry over.
    const auto looksGolden = [this] {
        const Ref<Object> block = Place(R"({"MeshRenderer": {"materials": ["materials/floor"]},
                                            "ModeMaterialChanger": {"materials": ["materials/gold"]}})");
        RunFrames();
        return block->Get<MeshRenderer>()->Materials().front() == Assets::Load<Material>("materials/gold");
    };
    // Without any level the block keeps its own material, and a level alone doesn't change that
    // either; it takes the bonus flag.
    EXPECT_FALSE(looksGolden());
    const Ref<LevelController> level = Object::Create("Level")->Add<LevelController>();
    EXPECT_FALSE(looksGolden());
    level->IsBonusMode = true;
    EXPECT_TRUE(looksGolden());
}

}  // namespace
}  // namespace test
