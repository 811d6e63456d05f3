#pragma once

#include <string>
#include <string_view>

namespace forms {

/// Decimal digits, with no blank before them.
std::u16string toText(int number);

/// The number that the text's leading digits spell: 0 if there are none.
double toNumber(std::u16string_view text);

}  // namespace forms
