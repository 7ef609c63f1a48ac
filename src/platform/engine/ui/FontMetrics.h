#pragma once
// Glyph metrics used by text layout. The built-in test font has fixed advances so layouts are exact in tests:
// narrow glyphs half an em, wide (East Asian wide and full-width, CJK) glyphs one em, line height one em.
// Header-only, so asset loaders below the UI layer can use it.

#include <memory>

namespace eng {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Horizontal advance of one character at a font size in interface units.
  virtual float Advance(char32_t c, float fontSize) const = 0;
  // Height of one line at a font size (before the text's line spacing).
  virtual float LineHeight(float fontSize) const = 0;
  virtual bool HasCharacter(char32_t c) const = 0;
};

// East Asian wide and full-width characters (CJK ideographs, kana, hangul, full-width forms, CJK punctuation).
inline bool IsWideCharacter(char32_t c);

class TestFontMetrics final : public FontMetrics {
 public:
  float Advance(char32_t c, float fontSize) const override;
  float LineHeight(float fontSize) const override { return fontSize; }
  // Every printable character; control characters other than the line break and tab are missing.
  bool HasCharacter(char32_t c) const override;
};

// The process-wide test font (stateless).
inline const FontMetrics& DefaultFontMetrics();


inline bool IsWideCharacter(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||                 // hangul jamo
         (c >= 0x2E80 && c <= 0x303E) ||                 // CJK radicals, symbols and punctuation
         (c >= 0x3041 && c <= 0x33FF) ||                 // kana, bopomofo, CJK compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||                 // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||                 // CJK unified ideographs
         (c >= 0xA000 && c <= 0xA4CF) ||                 // Yi
         (c >= 0xAC00 && c <= 0xD7A3) ||                 // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||                 // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||                 // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||                 // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||                 // full-width signs
         (c >= 0x1F300 && c <= 0x1F64F) ||               // pictographs and emoticons
         (c >= 0x20000 && c <= 0x3FFFD);                 // CJK extensions B and later
}

inline float TestFontMetrics::Advance(char32_t c, float fontSize) const {
  if (c == U'\n' || c == U'\r') return 0.0f;
  if (c < 0x20 && c != U'\t') return 0.0f;
  return IsWideCharacter(c) ? fontSize : fontSize * 0.5f;
}

inline bool TestFontMetrics::HasCharacter(char32_t c) const {
  if (c == U'\n' || c == U'\t') return true;
  if (c < 0x20 || c == 0x7F) return false;
  return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

inline const FontMetrics& DefaultFontMetrics() {
  static const TestFontMetrics font;
  return font;
}


}  // namespace eng
