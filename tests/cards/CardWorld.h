/*
 * Builds by hand the surroundings a card needs and tears them down after each test. Free helpers
 * make single rows, BuildMaster joins them into a data set, and the CardWorld constructor installs
 * that set beside the VM, pool and templates. Tests then fetch cards with Master, wrap them with
 * Model and show them on a face from Face. The engine host must exist before anything else here
 * and go last, and the master data is static, so it has to be cleared at the end.
 */
#pragma once
// The card face's tests: a VM with a resource manager, the card pool and a small card size table; master
// cards, skills, tribes, ranges and sleeves; the card templates registered, and helpers that make faces.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/PathUtility.h"
#include "assets/ResourceManager.h"
#include "cards/CardLayouts.h"
#include "cards/CardPoolManager.h"
#include "cards/CardView.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/tree/NUIBehaviour.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/MRange.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Assets.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"
#include "support/KeyTexts.h"
#include "ui/widgets/CommonCardSizeDataAsset.h"

namespace Vantor::CardTests {

using Place = ConstDefines::CardDetailPlace;
using Display = ConstDefines::CardDisplayType;

// Card ids of the table (the image id is the card id unless said).
enum : int32_t {
  kMinion = 10,     // ZUZADA minion, rare 3, cost 3, power 2, toughness 4, tribes 1 and 2
  kSpell = 20,      // spell, cost 2, skills 31 and 33
  kRelic = 30,      // relic, cost 5
  kSkilled = 40,    // minion with short passives 51, 52, a passive 53, an active 54, counters 55, 56, hidden 57
  kPremium = 11,    // premium of kMinion's picture (image 10)
  kSigned = 12,     // signed premium, image 10
  kNoTribe = 50,    // minion without tribes
};

// Adds nothing to its base; it only gives handles and widgets a node to belong to.
class CardOwner : public NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;
};

// A card whose current numbers differ from the printed ones, as a battle card's do.
struct ChangedCard : MasterData::MCard {
  // These start at 0 and are independent of the printed fields, so a card made without Changed
  // reports 0 for each until they are set.
  int32_t costNow = 0, powerNow = 0, toughnessNow = 0, toughnessMax = 0;
  int32_t GetCost() const override { return costNow; }
  int32_t GetPower() const override { return powerNow; }
  int32_t GetToughness() const override { return toughnessNow; }
  int32_t GetToughnessMax() const override { return toughnessMax; }
};

// Takes the row by value, so a caller that passes a local keeps its own copy and can go on
// deriving further rows from it.
template <class R>
std::shared_ptr<R> CardRow(R r) {
  return std::make_shared<R>(std::move(r));
}

// Fills what a plain card needs: signed_id 1 and its own id as picture. MakeCard(20, SPELL, 2) is
// named "card20", shows image 20 and has power and toughness 0. Variants change the fields
// afterwards.
inline MasterData::MCard MakeCard(int32_t id, CardType type, int32_t cost, int32_t power = 0, int32_t toughness = 0) {
  MasterData::MCard card;
  card.id = id;
  card.name = "card" + std::to_string(id);
  card.card_type = static_cast<int32_t>(type);
  card.rare = 3;
  card.org = 1;
  card.cost = cost;
  card.power = power;
  card.toughness = toughness;
  card.signed_id = 1;
  card.image_id = id;
  return card;
}

// Cost comes from the last digit of the id, so skill 31 costs 1 and skill 54 costs 4. Range 0
// matches no row of the range table, whose single row has id 7.
inline MasterData::MCardSkill MakeSkill(int32_t id, MasterData::SkillType type, std::string name, bool shortText = false,
                                        int32_t range = 0) {
  MasterData::MCardSkill skill;
  skill.id = id;
  skill.skill_type = static_cast<int32_t>(type);
  skill.name = std::move(name);
  skill.description = "about " + std::to_string(id);
  skill.cost = id % 10;
  skill.enable_short_description = shortText;
  skill.m_range = range;
  skill.rendering_id = id;
  return skill;
}

// A minion printed with cost 3, power 2, toughness 4, with these current numbers.
inline std::shared_ptr<ChangedCard> Changed(int32_t costNow, int32_t powerNow, int32_t toughnessNow,
                                            int32_t toughnessMax) {
  auto card = std::make_shared<ChangedCard>();
  // Assigns only the MCard part, through a base reference, and leaves the four current numbers
  // alone; they are filled in next.
  static_cast<MasterData::MCard&>(*card) = MakeCard(99, CardType::MINION, 3, 2, 4);
  card->costNow = costNow;
  card->powerNow = powerNow;
  card->toughnessNow = toughnessNow;
  card->toughnessMax = toughnessMax;
  return card;
}

// Entry i: root size (100 + i, 200 + i), card scale 1 + i / 10, icon font size 20 + i.
inline std::shared_ptr<eng::Settings<CommonCardSizeDataAsset>> SizeTable(int entries) {
  CommonCardSizeDataAsset asset;
  for (int i = 0; i < entries; ++i) {
    CommonCardSizeDataAsset::CardSizeData d;
    d.rootSize = {100.0f + i, 200.0f + i};
    // The float divisor matters: with whole numbers, i / 10 would be 0 for entries 0 to 9. Entry 3
    // gets scale 1.3, root size (103, 203) and icon font size 23. The values below that don't use
    // i are equal in every entry, so they can't tell two entries apart.
    d.cardScale = {1 + i / 10.0f, 1 + i / 10.0f, 1};
    d.manaCountPos = {-50, 70, 0};
    d.powerCountPos = {-50, -70, 0};
    d.toughnessCountPos = {50, -70, 0};
    d.iconFontSize = 20 + i;
    d.iconFontScale = {1, 1, 1};
    d.iconOutlineDistance = 2;
    d.iconOutlineNumber = 6;
    d.charaNameSize = {180, 40};
    d.charaNamePos = {0, 120, 0};
    d.charaNameScale = {1, 1, 1};
    d.charaNameFontSize = 24;
    d.charaNameFontBestFitMinSize = 10;
    d.charaNameFontBestFitMaxSize = 24;
    d.cardCountPos = {0, -160, 0};
    d.cardCountScale = {1, 1, 1};
    asset.m_cardSizeData.push_back(d);
  }
  return std::make_shared<eng::Settings<CommonCardSizeDataAsset>>("CardSizeSettings", asset);
}

// Base fixture of the card tests. Derived fixtures add their own templates or settings in their
// constructors, which run when the world below is complete.
class CardWorld : public ::testing::Test {
 protected:
  // The order follows the dependencies: the VM comes before the nodes made on it, the asset
  // bundles before the resource manager that is set up with them, and the data set manager before
  // the set it is given.
  CardWorld() {
    // Tweens stay where they start until a test turns this on, so target values can be checked
    // without the animation moving on.
    tw::settings().autoPlay = false;
    vm = &eng::CreateObject("VM1").AddComponent<VM>();
    // The VM is its own VM, set before nodes are made with it as parent.
    vm->SetVm(vm);
    vm->assetBundles = MakeNode<AssetBundleManager>(*vm);
    vm->resources = MakeNode<ResourceManager>(*vm, &vm->transform());
    vm->resources->Setup(vm->assetBundles.get());
    texts = MakeNode<testkit::TextTable>(*vm, &vm->transform());
    vm->localizeManager = texts;
    // Twelve entries, so valid indexes are 0 to 11.
    vm->cardSizeData = SizeTable(12);
    core = std::make_unique<Core>(*vm);
    eng::SceneObject& canvas = eng::CreateObject("PoolCanvas", nullptr, true);
    // The same node is stored twice: on the VM for the code under test and in the fixture for the
    // tests.
    vm->cardPoolManager = pool = MakeNode<CardPoolManager>(*vm, &canvas.transform());
    holder = &eng::CreateObject("Holder", nullptr, true);
    owner = MakeNode<CardOwner>(*vm, &holder->transform());
    RegisterCardLayouts(registry());
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(BuildMaster());
  }
  // The data set hangs on a static manager and would stay into the next test. Core is dropped here
  // because members are destroyed in reverse order, which would otherwise let go of the owner and
  // pool handles before it.
  ~CardWorld() override {
    MasterDataManager::SetMasterDataSet(nullptr);
    core.reset();
  }

  // The registry is a service of the current engine, so this works only while the host is alive.
  static eng::PrefabRegistry& registry() { return eng::Engine::Current().Service<eng::PrefabRegistry>(); }

 public:
  // Static and public, so the data set can also be built without a fixture. Each call gives a new,
  // independent set.
  static std::shared_ptr<MasterData::MasterDataSet> BuildMaster() {
    auto set = std::make_shared<MasterData::MasterDataSet>();
    MasterData::MCard minion = MakeCard(kMinion, CardType::MINION, 3, 2, 4);
    minion.tribe = std::vector<int32_t>{1, 2};
    // Copied after the tribes are set, so the premium card, and the signed card copied from it,
    // share the minion's numbers, tribes and picture. They differ in id and signed_id only.
    MasterData::MCard premium = minion;
    premium.id = kPremium;
    premium.signed_id = 2;
    premium.image_id = kMinion;
    MasterData::MCard sign = premium;
    sign.id = kSigned;
    sign.signed_id = 3;
    MasterData::MCard spell = MakeCard(kSpell, CardType::SPELL, 2);
    spell.skill_1 = 31;
    spell.skill_2 = 33;
    MasterData::MCard relic = MakeCard(kRelic, CardType::RELIC, 5);
    MasterData::MCard skilled = MakeCard(kSkilled, CardType::MINION, 4, 3, 3);
    // The slots are mixed on purpose of kind: active 54 sits between the passives 51 and 52, so
    // code that took slot order for grouping by kind would give a different result.
    skilled.skill_1 = 51;
    skilled.skill_2 = 54;
    skilled.skill_3 = 52;
    skilled.skill_4 = 53;
    skilled.skill_5 = 55;
    skilled.skill_6 = 56;
    skilled.skill_7 = 57;
    MasterData::MCard plain = MakeCard(kNoTribe, CardType::MINION, 1, 1, 1);
    set->m_card_list = {{CardRow(minion), CardRow(premium), CardRow(sign), CardRow(spell), CardRow(relic),
                         CardRow(skilled), CardRow(plain)}};
    using MasterData::SkillType;
    // The skills with range 7 point at the one range row below; the others keep 0. Short text is
    // on for 33, 51, 52 and 56.
    set->m_card_skill_list = {{
        CardRow(MakeSkill(31, SkillType::Active, "Bolt", false, 7)),
        CardRow(MakeSkill(33, SkillType::Passive, "Echo", true)),
        CardRow(MakeSkill(51, SkillType::Passive, "Swift", true, 7)),
        CardRow(MakeSkill(52, SkillType::Passive, "Ward", true)),
        CardRow(MakeSkill(53, SkillType::Passive, "Aura")),
        CardRow(MakeSkill(54, SkillType::Active, "Slash", false, 7)),
        CardRow(MakeSkill(55, SkillType::Counter, "Riposte", false, 7)),
        CardRow(MakeSkill(56, SkillType::Counter, "Thorns", true)),
        CardRow([] {
          // MakeSkill has no parameter for hidden, so this row is made and changed in place.
          auto s = MakeSkill(57, SkillType::Active, "Secret");
          s.hidden = true;
          return s;
        }()),
    }};
    MasterData::MTribe a;
    a.id = 1;
    a.name = "Beast";
    MasterData::MTribe b;
    b.id = 2;
    b.name = "Knight";
    set->m_tribe_list = {{CardRow(a), CardRow(b)}};
    MasterData::MRange range;
    range.id = 7;
    // Three different asset ids, so a test can tell which of the three fields was read.
    range.active_skill_range_asset = 101;
    range.passive_skill_asset = 102;
    range.other_skill_asset = 103;
    set->m_range_list = {{CardRow(range)}};
    MasterData::MSleeve first;
    // Sleeve ids and asset ids differ (1 gives 7, 5 gives 42), so a mix-up of the two shows.
    first.id = 1;
    first.asset_id = 7;
    MasterData::MSleeve blue = first;
    blue.id = 5;
    blue.asset_id = 42;
    set->m_sleeve_list = {{CardRow(first), CardRow(blue)}};
    // Runs last, when the lists above are filled.
    set->Setup();
    return set;
  }

 protected:
  // Reads the set installed by the constructor; it would dereference null after the destructor has
  // cleared it.
  static std::shared_ptr<const ICard> Master(int32_t id) { return MasterDataManager::MasterDataSet()->GetCard(id); }

  // A face from the card template, under the holder.
  CardView& Face() {
    // The template is there because the constructor registered the card layouts. The scene owns
    // the face, so callers hold a plain reference and don't delete it.
    std::shared_ptr<eng::Prefab> prefab = registry().Get(CardLoadAsyncJob::cardTemplatePath);
    eng::SceneObject& made = eng::Instantiate(*prefab, &holder->transform());
    return *made.GetComponent<CardView>();
  }

  static CardViewModel Model(std::shared_ptr<const ICard> card, int32_t num, Display size = Display::Type_01) {
    CardViewModel model;
    model.card = std::move(card);
    model.num = num;
    model.size = size;
    // Set so that the model asks for the front of the card; a test about the back has to turn it
    // off itself.
    model.ignoreCardBack = true;
    return model;
  }

  // An empty template under `path`.
  static void AddPrefab(const std::string& path) {
    // The check lets several tests or helpers ask for the same path without registering it twice.
    if (!registry().Contains(path)) registry().Add(path, [](eng::PrefabBuilder& b) { b.Root("Asset"); });
  }

  // Declared first, so it is built before the constructor body creates objects and destroyed after
  // the handles below.
  eng::testing::Host host;
  // Not owned: the VM is a component of a scene object, as the holder is a scene object of the
  // host's world.
  VM* vm = nullptr;
  NodeRef<testkit::TextTable> texts;
  std::unique_ptr<Core> core;
  NodeRef<CardPoolManager> pool;
  eng::SceneObject* holder = nullptr;
  NodeRef<CardOwner> owner;
};

// Looks at the object's own flag, not at its parents: a part under an inactive parent still counts
// as shown. Null counts as not shown, so an optional part can be passed directly.
inline bool Shown(const eng::Component* part) { return part && part->sceneObject().activeSelf(); }
inline bool Shown(const eng::SceneObject* part) { return part && part->activeSelf(); }

}  // namespace Vantor::CardTests
