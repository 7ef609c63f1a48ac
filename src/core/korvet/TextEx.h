#pragma once
// A text component carrying the choice of one of three font templates (data for whoever lays out screens).

#include <array>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class TextEx : public eng::ComponentT<TextEx, eng::ui::Text> {
 public:
  enum class TemplateType : int { TypeA = 0, TypeB = 1, TypeC = 2, Num = 3 };

  struct FontTemplate {
    FontTemplate(std::string _path, int _size, bool _isOutline, bool _useGradient)
        : path(std::move(_path)), size(_size), useOutline(_isOutline), useGradient(_useGradient) {}
    std::string path;
    int size;
    bool useOutline;
    bool useGradient;
  };

  static const std::array<FontTemplate, static_cast<size_t>(TemplateType::Num)> fontTemplateArrary;

  TemplateType _templateType = TemplateType::TypeA;
};
