/*
 * Checks the shape of the Russian texts without repeating them. Each task is held to a length, a
 * number of sentences and of gaps, and a pattern of key words; the rules are then checked in much
 * the same way. The texts are widened first, because the standard regular expressions work on
 * wchar_t and not on char16_t.
 */
#include "board/texts.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>

namespace {

// Copies unit by unit, which is enough for Cyrillic: each letter is one UTF-16 unit.
std::wstring wide(std::u16string_view text) { return {text.begin(), text.end()}; }

std::ptrdiff_t count(const std::wstring& text, const std::wstring& pattern) {
    // Needs a name, because the iterator keeps a pointer to it.
    const std::wregex regex{pattern};
    return std::distance(std::wsregex_iterator{text.begin(), text.end(), regex}, {});
}

// Counts the breaks between sentences, plus one for the last sentence. Three dots before a capital
// letter also count as a break, since the last dot matches.
std::ptrdiff_t sentencesIn(const std::wstring& text) { return 1 + count(text, L"[.!] [А-Я]"); }

struct TaskForm {
    double length;
    int sentences;
    int threeDots;
    /// Its scene, and its gaps with the words that lead to them. "…" stands for three full stops.
    const wchar_t* pattern;
};

// In the order of the tasks' numbers: task 1 comes first.
const std::array<TaskForm, 16> taskForms{{
    {130, 1, 1, L"ветер .*[а-я]-[а-я].*шхун.* правильно ли вы…$"},
    {117, 5, 1, L"штиль.* если ответите…$"},
    {88, 2, 1, L"'Веселый Роджер'.* если определите…$"},
    {76, 2, 1, L"шхун.*рифы.* если не назовете…$"},
    {212, 4, 2, L"людоед.* если… [А-Я].* нужно…$"},
    {218, 4, 1, L"'огни святого Эльма'.* вопрос: … [А-Я].* - .*[.]$"},
    {125, 5, 1, L":( [А-Я][а-я]+[.]){3}.* если… [А-Я].*!$"},
    {284, 4, 2, L"Шхун.*[а-я]… [а-я].*осьминог.*Если вы не ответите…, .*[.]$"},
    {146, 2, 1, L"квадрат.*затонул.* если…$"},
    {191, 3, 1, L"пролив.*Если вы не найдете…, .*шхун.*[.]$"},
    {204, 5, 1, L"сирен.*Если вы не ответите…, .* - .*[.]$"},
    {157, 3, 1, L"Сцилла.* задания: … [А-Я].*[.]$"},
    {151, 3, 0, L"пират.* наказание: [а-я].*[.]$"},
    {156, 3, 1, L"тайфун.* если вы не ответите… [А-Я].*[.]$"},
    {217, 4, 1, L"шхун.*шоколад.* если не ответите… [А-Я].*[.]$"},
    {140, 4, 1, L"Русалки.* если срочно не назовете… [А-Я].*[.]$"},
}};

TEST(Texts, EachTaskKeepsItsForm) {
    int number = 0;
    for (const TaskForm& form : taskForms) {
        SCOPED_TRACE(++number);
        const std::wstring text = wide(board::taskText(number));
        // Nothing here may occur: a character outside the set, a first character that is not a
        // capital, a double space, a space at the end, or the letters at the end of the pattern.
        // The range А-я does not include ё.
        EXPECT_EQ(count(text, L"[^А-я .,:'!-]|^[^А-Я]|  | $|команд"), 0);
        EXPECT_NEAR(static_cast<double>(text.size()), form.length, form.length / 10);
        // Task 4 must stay the shortest and task 8 the longest.
        EXPECT_GE(text.size(), board::taskText(4).size());
        EXPECT_LE(text.size(), board::taskText(8).size());
        EXPECT_EQ(sentencesIn(text), form.sentences);

        // With a gap folded into one character, a pattern can tell it from a full stop.
        const std::wstring gapped = std::regex_replace(text, std::wregex{L"[.]{3}"}, L"…");
        EXPECT_EQ(count(gapped, L"…"), form.threeDots);
        EXPECT_EQ(count(gapped, form.pattern), 1);
    }
}

TEST(Texts, TheRulesKeepTheirForm) {
    const std::wstring text = wide(board::rulesText());
    // Unlike a task, the rules may hold brackets and the digit 1, and they end in a space, which
    // the last pattern demands.
    EXPECT_EQ(count(text, L"[^А-я .,!'()1]|  |[.][.]"), 0);
    EXPECT_NEAR(static_cast<double>(text.size()), 482, 48);
    EXPECT_EQ(sentencesIn(text), 8);
    EXPECT_EQ(count(text, L"[^ ]+"), 68);
    // One exclamation mark, two quotation marks and two brackets: the pattern below uses up all
    // five.
    EXPECT_EQ(count(text, L"[!'()]"), 5);
    EXPECT_EQ(
        count(text, L"^[А-я]+! [^.]* меловир[.] .*'прокладывает'.* меловира [(].*[)].* 1 мин[.] $"),
        1);
}

}  // namespace
