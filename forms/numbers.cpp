/*
 * Converts between whole numbers and their decimal digits in UTF-16.
 */
#include "forms/numbers.h"

namespace forms {

std::u16string toText(int number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

double toNumber(std::u16string_view text) {
    double number = 0;
    // Text of digits alone gives npos, which keeps it whole; "12a3" gives 12.
    for (const char16_t digit : text.substr(0, text.find_first_not_of(u"0123456789"))) {
        number = number * 10 + (digit - u'0');
    }
    return number;
}

}  // namespace forms
