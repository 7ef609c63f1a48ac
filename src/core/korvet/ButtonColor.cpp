/*
 * Keeps two colours for each button style in one constant table; both getters do the same lookup
 * and differ only in which half of the pair they return.
 */
#include "core/korvet/ButtonColor.h"

namespace Vantor {

namespace {
// Scales channels given as 0 to 255 down to 0..1, so 153 becomes 0.6.
eng::Color C(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}
}  // namespace

// Each pair follows the member order of Colors: tabOff first, then on. Swapping them would compile
// and exchange the results of the two getters.
const std::map<ButtonColor::Type, ButtonColor::Colors> ButtonColor::m_Dict = {
    {Type::None, {C(0, 0, 0, 255), C(0, 0, 0, 255)}},
    {Type::Default, {C(255, 255, 255, 255), C(255, 255, 255, 255)}},
    {Type::Primary, {C(220, 255, 203, 255), C(153, 217, 79, 255)}},
    {Type::Success, {C(255, 249, 177, 255), C(211, 217, 80, 255)}},
    {Type::Warning, {C(255, 218, 224, 255), C(255, 146, 165, 255)}},
    {Type::Cancel, {C(255, 218, 224, 255), C(133, 154, 130, 255)}},
    {Type::Special, {C(201, 225, 255, 255), C(131, 186, 255, 255)}},
    {Type::Common, {C(255, 218, 224, 255), C(133, 154, 130, 255)}},
};

eng::Color ButtonColor::Get(Type _type) {
  auto it = m_Dict.find(_type);
  return it == m_Dict.end() ? eng::Color::black : it->second.on;
}

eng::Color ButtonColor::GetTabOff(Type _type) {
  auto it = m_Dict.find(_type);
  return it == m_Dict.end() ? eng::Color::black : it->second.tabOff;
}

}  // namespace Vantor
