#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace forms {

/// 0x00BBGGRR: red in the low byte.
enum class Colour : std::uint32_t {};

inline constexpr Colour black{0x00000000};
inline constexpr Colour white{0x00FFFFFF};

enum class CharacterSet : std::uint8_t { any = 1, cyrillic = 204 };

struct Font {
    std::u16string_view face{};
    CharacterSet characterSet = CharacterSet::any;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Alignment { left, centre, right };

enum class Border { none, single };

struct TextStyle {
    Font font{};
    /// Without one, the platform's own text colour.
    std::optional<Colour> colour{};
    Alignment alignment = Alignment::left;
};

}  // namespace forms
