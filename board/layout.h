#pragma once

#include "board/look.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace board {

/// The window and its controls as they start. Boxes are {left, top, width, height} in twips from
/// the container's outer corner.
///
/// The order of the members is the stacking order: an earlier control lies over a later one, except
/// that buttons and the frame lie over all labels and images.
struct Layout : forms::Form {
    Layout() : Form{{.width = 15705, .height = 11580, .backColor = sand}} {}

    /// Closes the game.
    forms::CommandButton Command18{*this,
                                   {.box = {14880, 6360, 705, 705},
                                    .caption = u"X",
                                    .backColor = sand,
                                    .font = signFont,
                                    .tabIndex = 53,
                                    .toolTip = u"Close"}};

    /// The empty square between "?" and "X".
    forms::Label Label38{*this, {.box = {14160, 6350, 735, 735}, .border = forms::Border::single}};

    /// Credits the book.
    forms::Label Label37{*this,
                         {.box = {10200, 7800, 4455, 1455},
                          .caption = u"Игра создана по мотивам печатной книги, страницы которой "
                                     u"подсказали замысел этого морского путешествия.",
                          .foreColor = forms::white,
                          .font = bookCreditFont,
                          .alignment = forms::Alignment::centre}};

    /// The crumpled chart.
    forms::Image Image23{*this, {.box = {4920, 600, 4335, 7215}, .picture = "chart"}};

    /// Credits this version.
    forms::Label Label35{
        *this,
        {.box = {11400, 9480, 4095, 975},
         .caption = u"Перед вами компьютерная версия этой игры для школьного класса.",
         .foreColor = forms::white,
         .font = versionCreditFont,
         .alignment = forms::Alignment::right}};

    /// The title.
    forms::Label Label17{*this,
                         {.box = {2230, 380, 4695, 735},
                          .caption = u"Найди меловир",
                          .foreColor = darkRed,
                          .font = titleFont,
                          .alignment = forms::Alignment::centre}};

    /// The side panel. It reaches past the window's edges, which cut it off.
    forms::Label Label34{*this, {.box = {9120, -240, 6645, 11895}, .backColor = navy}};

    /// The banner behind the title.
    forms::Image Image22{*this, {.box = {0, 0, 9135, 1285}, .picture = "banner"}};
};

}  // namespace board
