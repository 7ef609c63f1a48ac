/*
 * Runs the card pool from request to finished face. A test hands a card to a ManagedCard handle or
 * straight to the pool, runs host frames until the load is done, then looks at the shared
 * CardResource or at the face the handle made. The fixture adds to CardWorld the care of two
 * static settings, the premium effect switch and the path definition, which Flush changes and
 * which would otherwise leak into the next test. Failed loads count as done, and their slots must
 * come free for waiting cards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedCard.h"
#include "assets/PathUtility.h"
#include "cards/CardWorld.h"
#include "data/player/PlayerLocalDataManager.h"

namespace Vantor::CardTests {
namespace {

// Upper bound for RunUntil, so a load that never finishes fails its ASSERT instead of running on.
constexpr int kPoolFrames = 200;

// Makes a card outside the master table, so a test can pick an image with no material behind it.
// signedType uses the table's values: 1 plain, 2 premium, 3 signed.
std::shared_ptr<const ICard> Picture(int32_t id, int32_t imageId, int32_t signedType = 1) {
  auto card = std::make_shared<MasterData::MCard>(MakeCard(id, CardType::MINION, 1, 1, 1));
  card->image_id = imageId;
  card->signed_id = signedType;
  return card;
}

struct PoolTest : CardWorld {
  PoolTest() { CardLoadAsyncJob::usePremiumCardEffect = true; }
  ~PoolTest() override {
    CardLoadAsyncJob::usePremiumCardEffect = true;
    PathUtility::definition = "hd";
  }
  // The handle gets an owner but no pool; it has to reach the one that CardWorld put on the VM.
  std::unique_ptr<ManagedCard> Handle() { return std::make_unique<ManagedCard>(owner.get(), false, nullptr); }
};

TEST_F(PoolTest, HandlesFindThePoolOfTheCoreAndShareOneResource) {
  auto a = Handle();
  auto b = Handle();
  a->LoadAsync(*owner, Master(kMinion), nullptr);
  b->LoadAsync(*owner, Master(kMinion), nullptr);
  ASSERT_NE(a->resource(), nullptr);
  EXPECT_EQ(a->resource(), b->resource());
  // One reference for each handle, although only one resource was created.
  EXPECT_EQ(a->resource()->reference(), 2);
  // Premium and plain of one picture are two resources.
  auto premium = Handle();
  premium->LoadAsync(*owner, Master(kPremium), nullptr);
  EXPECT_NE(premium->resource(), a->resource());
  // The name starts with the image id 10, not with the card id 11.
  EXPECT_EQ(premium->resource()->name(), "10M");
}

TEST_F(PoolTest, APremiumCardsMaterialGoesOnTheIllustration) {
  auto material = eng::Material::Create("UI/Special", "card_special_10");
  // Registered before LoadAsync so the load can find it; the path carries image id 10.
  host.AddTestAsset("shaderweaver/special/10/card_special_10", material);
  auto h = Handle();
  bool loaded = false;
  h->LoadAsync(*owner, Master(kPremium), [&] { loaded = true; });
  ASSERT_TRUE(host.RunUntil([&] { return loaded; }, kPoolFrames));
  CardView* face = h->entity();
  ASSERT_NE(face, nullptr);
  // Compared by pointer: the loaded material itself is on the image, not a copy.
  EXPECT_EQ(face->m_cardImage.image()->material.get(), material.get());
  // The grey step copies it as a premium material of its own.
  face->Setup(Place::CARD_LIST, Model(Master(kPremium), 1));
  const eng::Material* shown = face->m_cardImage.image()->material.get();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, material.get());
  EXPECT_EQ(shown->name(), "card_special_10");
  // A plain card's face keeps the shared grey material.
  auto plain = Handle();
  bool plainLoaded = false;
  plain->LoadAsync(*owner, Master(kMinion), [&] { plainLoaded = true; });
  ASSERT_TRUE(host.RunUntil([&] { return plainLoaded; }, kPoolFrames));
  EXPECT_EQ(plain->entity()->m_cardImage.image()->material.get(), nullptr);
}

TEST_F(PoolTest, AFailedLoadIsDoneWithErrorAndFreesItsSlot) {
  // Five premium cards whose materials do not exist fill every slot.
  std::vector<std::shared_ptr<CardResource>> failing;
  // Images 200 to 204 have no registered material. The five loads take the slots, so the sixth
  // request below is the one pending.
  for (int i = 0; i < 5; ++i) failing.push_back(pool->LoadAsync(Picture(200 + i, 200 + i, 2)));
  auto next = pool->LoadAsync(Picture(300, 300));
  EXPECT_EQ(pool->pendingCount(), 1u);
  ASSERT_TRUE(host.RunUntil([&] { return next->IsLoadingDone(); }, kPoolFrames));
  for (const auto& r : failing) {
    EXPECT_TRUE(r->IsLoadingDone());
    EXPECT_TRUE(r->HasError());
    // The image ids have three digits, so the first three characters of the name give the picture
    // back, for example 200.
    EXPECT_FALSE(pool->IsLoaded(*Picture(0, std::stoi(r->name().substr(0, 3)), 2)));
  }
  EXPECT_FALSE(next->HasError());
  EXPECT_TRUE(pool->IsLoaded(*Picture(300, 300)));
  // Asked again, a failed card starts a fresh load.
  auto again = pool->LoadAsync(Picture(200, 200, 2));
  // The failing vector still holds the old resource, so its address can't be reused and the
  // pointer comparison is reliable.
  EXPECT_NE(again, failing[0]);
}

TEST_F(PoolTest, AHandleOnAFailedLoadCountsAsDoneAndMakesNoFace) {
  auto h = Handle();
  h->LoadAsync(*owner, Picture(210, 210, 3), nullptr);
  // If a failed load did not count as done, an owner waiting for its resources would wait for
  // ever.
  ASSERT_TRUE(host.RunUntil([&] { return owner->IsLoadingDoneAll(); }, kPoolFrames));
  EXPECT_EQ(h->entity(), nullptr);
}

TEST_F(PoolTest, FlushTakesTheQualityAndPremiumSettingsOfThatMoment) {
  vm->playerLocalData = std::make_shared<PlayerLocalDataManager>();
  // Kept in a local as well, so the loop can change the settings between flushes.
  auto config = std::make_shared<PlayerLocalData::SystemConfig>();
  vm->playerLocalData->m_SystemConfig = config;
  auto before = pool->LoadAsync(Picture(1, 400));
  ASSERT_TRUE(host.RunUntil([&] { return before->IsLoadingDone(); }, kPoolFrames));

  struct Case {
    bool useHD, premium;
    const char* definition;
    std::string material;
  };
  // With the effect off, a premium card asks for the common material; with it on, for the one of
  // its image, 401.
  const std::vector<Case> cases = {
      {false, false, "sd", "shaderweaver/special/common/card_special_common"},
      {true, true, "hd", "shaderweaver/special/401/card_special_401"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition);
    config->useHD = c.useHD;
    config->premiumCardEffect = c.premium;
    pool->Flush();
    EXPECT_EQ(PathUtility::definition, c.definition);
    EXPECT_EQ(CardLoadAsyncJob::usePremiumCardEffect, c.premium);
    EXPECT_FALSE(pool->IsLoaded(*Picture(1, 400)));
    // The test still holds the flushed resource, but its job is gone.
    EXPECT_EQ(before->job(), nullptr);
    auto premium = pool->LoadAsync(Picture(2, 401, 2));
    ASSERT_NE(premium->materialEntity(), nullptr);
    // No frame has run since LoadAsync, so the material request is made within the call.
    EXPECT_EQ(premium->materialEntity()->resource()->name(), c.material);
    pool->Flush();
  }
}

}  // namespace
}  // namespace Vantor::CardTests
