/*
 * Checks that the battle screen's layout leaves room for both hands. The HUD is opened, the
 * buttons' world rectangles are collected, and each possible card slot is turned into an upright
 * bounding box that must lie inside the canvas and clear of those buttons. Only slot geometry is
 * used, so no cards are made. Boxes and canvas are compared in world space, and one canvas unit is
 * worked out from the canvas width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattlePlayerView.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/BattleUIView.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "support/BattleScreenWorld.h"
#include "support/Legibility.h"

namespace battlehudlayout_test {
namespace {

using namespace Vantor;
using Vantor::Testing::BattleScreenWorld;

// The hand card's footprint: its glow frame's size, the card face's root size.
constexpr eng::Vector2 kCard{160, 224};

// The screen box of a rect of `size` centred at `local` under `parent`, turned by `degrees`.
eng::Rect BoxOf(const eng::Transform& parent, eng::Vector3 local, eng::Vector2 size, float degrees) {
  // Each corner is turned about the card's centre and then taken to world space, and the extremes
  // form the box. It is therefore larger than the turned card: 160 by 224 at 30 degrees needs
  // about 251 by 274 under an unscaled, unturned parent.
  const float r = degrees * eng::Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  // The limits start inside out, so the first corner replaces all four.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (float dx : {-0.5f, 0.5f})
    for (float dy : {-0.5f, 0.5f}) {
      const float x = dx * size.x, y = dy * size.y;
      const eng::Vector3 world = parent.TransformPoint(local + eng::Vector3(x * c - y * s, x * s + y * c, 0));
      x0 = std::min(x0, world.x), x1 = std::max(x1, world.x), y0 = std::min(y0, world.y), y1 = std::max(y1, world.y);
    }
  return eng::Rect::MinMaxRect(x0, y0, x1, y1);
}

struct NamedBox {
  std::string name;
  eng::Rect box;
};

// Every button the player presses on the battle screen, by its object name.
std::vector<NamedBox> Buttons(BattleUIPresenter& hud) {
  std::vector<NamedBox> out;
  for (BattlePlayerPresenter* panel : {hud.playerPresenter, hud.opponentPresenter})
    for (eng::ui::Button* button : panel->view()->sceneObject().GetComponentsInChildren<eng::ui::Button>(true))
      out.push_back({(panel == hud.playerPresenter ? "own " : "opponent's ") + button->sceneObject().name(),
                     legibility::WorldRect(*button->sceneObject().rectTransform())});
  // Buttons below a player view are skipped here, because the loop above has already taken the two
  // panels' buttons. One listed twice would be compared with itself and reported as an overlap.
  for (eng::ui::Button* button : hud.view()->sceneObject().GetComponentsInChildren<eng::ui::Button>(false))
    if (!button->sceneObject().GetComponentInParent<BattlePlayerView>(true))
      out.push_back({button->sceneObject().name(), legibility::WorldRect(*button->sceneObject().rectTransform())});
  return out;
}

// Both hands at every size up to ten cards lie inside the portrait canvas and off every button of the
// screen, and no two buttons lie over each other.
TEST(BattleHudLayoutTest, HandsOfUpToTenCardsStayInsideTheCanvasAndOffTheButtons) {
  BattleScreenWorld world;
  BattleUIPresenter* hud = world.OpenHud();
  ASSERT_NE(hud, nullptr);
  world.host.Frame();
  const eng::Rect canvas = legibility::WorldRect(*hud->view()->sceneObject().rectTransform());
  // World size of one canvas unit, taken from a layout 720 wide; a canvas 360 world units wide
  // gives 0.5. The height must then come to 1280 units, or the aspect is not the portrait one the
  // test is about.
  const float unit = canvas.width / 720.0f;
  ASSERT_NEAR(canvas.height / unit, 1280.0f, 1.0f) << "the portrait canvas";
  const std::vector<NamedBox> buttons = Buttons(*hud);
  // A lower bound and a few required names keep the overlap loops from passing merely because few
  // or no buttons were found.
  ASSERT_GE(buttons.size(), 9u);
  for (const char* wanted : {"own TurnEndButton", "own AvatarButton", "own CemeteryButton", "own SpeedButton",
                             "own SpecialButton", "MenuButton", "LogButton"})
    EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [&](const NamedBox& b) { return b.name == wanted; }))
        << wanted;
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_TRUE(legibility::Inside(buttons[i].box, canvas)) << buttons[i].name;
    // Starting at i + 1 visits each pair once and never sets a button against itself.
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(legibility::Overlap(buttons[i].box, buttons[j].box)) << buttons[i].name << " / " << buttons[j].name;
  }

  for (BattlePlayerPresenter* panel : {hud->playerPresenter, hud->opponentPresenter}) {
    const bool opponent = panel == hud->opponentPresenter;
    BattleHandView& fan = *panel->handPresenter->view();
    // The spread depends on the count, so a slot that fits in one hand size may not fit in
    // another. Sizes 1 to 10 give 55 slots for each side.
    for (int32_t count = 1; count <= 10; ++count)
      for (int32_t index = 0; index < count; ++index) {
        SCOPED_TRACE((opponent ? "opponent's card " : "own card ") + std::to_string(index + 1) + " of " +
                     std::to_string(count));
        const BattleHandView::Slot slot = fan.GetSlot(index, count, opponent);
        const eng::Rect card = BoxOf(fan.transform(), slot.position, kCard, slot.zRotation);
        // The failure text converts back to canvas units, with x measured from the left edge and y
        // downwards from the top edge, so the numbers can be read against the 720 by 1280 layout.
        EXPECT_TRUE(legibility::Inside(card, canvas, unit)) << "card x " << (card.xMin() - canvas.xMin()) / unit
                                                             << ".." << (card.xMax() - canvas.xMin()) / unit << " y "
                                                             << (canvas.yMax() - card.yMax()) / unit << ".."
                                                             << (canvas.yMax() - card.yMin()) / unit;
        for (const NamedBox& button : buttons)
          EXPECT_FALSE(legibility::Overlap(card, button.box, unit)) << "over " << button.name;
      }
  }
}

}  // namespace
}  // namespace battlehudlayout_test
