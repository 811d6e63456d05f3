#pragma once

#include "board/look.h"
#include "board/rows.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "stopwatch/stopwatch.h"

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

    /// Shows the rules.
    forms::CommandButton Command17{*this,
                                   {.box = {13440, 6360, 705, 705},
                                    .caption = u"?",
                                    .backColor = sand,
                                    .font = signFont,
                                    .tabIndex = 52,
                                    .toolTip = u"Help"}};

    // The task buttons: CommandN shows task N.
    forms::CommandButton Command16{*this, taskButton(16)};
    forms::CommandButton Command15{*this, taskButton(15)};
    forms::CommandButton Command14{*this, taskButton(14)};
    forms::CommandButton Command13{*this, taskButton(13)};
    forms::CommandButton Command12{*this, taskButton(12)};
    forms::CommandButton Command11{*this, taskButton(11)};
    forms::CommandButton Command10{*this, taskButton(10)};
    forms::CommandButton Command9{*this, taskButton(9)};
    forms::CommandButton Command8{*this, taskButton(8)};
    forms::CommandButton Command7{*this, taskButton(7)};
    forms::CommandButton Command6{*this, taskButton(6)};
    forms::CommandButton Command5{*this, taskButton(5)};
    forms::CommandButton Command4{*this, taskButton(4)};
    forms::CommandButton Command3{*this, taskButton(3)};
    forms::CommandButton Command2{*this, taskButton(2)};
    forms::CommandButton Command1{*this, taskButton(1)};

    /// The board. Its squares were placed by hand; their unevenness is the game's look.
    forms::Frame Frame1{*this, {.box = {70, 1300, 6255, 6015}, .backColor = sand}};

    /// The stopwatch's timer.
    forms::Timer Timer1{Frame1, {.interval = std::chrono::seconds{1}}};

    /// Starts the stopwatch.
    forms::CommandButton Cmd1{Frame1,
                              {.box = {3720, 5470, 1455, 530},
                               .caption = u"время",
                               .backColor = sand,
                               .font = timeButtonFont,
                               .tabIndex = 56}};

    /// The board's caption.
    forms::Label Label36{
        Frame1,
        {.box = {240, 240, 2415, 855}, .caption = u"карта штурманов", .font = boardCaptionFont}};

    // The squares: LabelN is square N.
    forms::Label Label10{Frame1, square(10, {2080, 2700, 810, 810})};
    forms::Label Label1{Frame1, square(1, {2960, 270, 810, 810})};

    /// The stopwatch's display.
    forms::Label Lbl1{Frame1,
                      {.box = {5160, 5470, 1095, 525},
                       .backColor = stopwatch::runningBackColor,
                       .foreColor = stopwatch::runningForeColor,
                       .font = displayFont,
                       .border = forms::Border::single,
                       .alignment = forms::Alignment::centre}};

    // More squares.
    forms::Label Label16{Frame1, square(16, {1320, 5070, 810, 810})};
    forms::Label Label15{Frame1, square(15, {1320, 4270, 810, 810})};
    forms::Label Label14{Frame1, square(14, {1320, 3480, 810, 810})};
    forms::Label Label11{Frame1, square(11, {2900, 2700, 810, 810})};
    forms::Label Label9{Frame1, square(9, {2090, 1870, 810, 810})};
    forms::Label Label5{Frame1, square(5, {5360, 1870, 810, 810})};
    forms::Label Label4{Frame1, square(4, {5370, 1050, 810, 810})};

    /// The anchor.
    forms::Image Image21{
        Frame1,
        {.box = {3720, 2640, 2535, 3370}, .picture = "anchor", .border = forms::Border::single}};

    // The other squares, and the route: ImageN lies under square N, unless it says otherwise.
    forms::Label Label7{Frame1, square(7, {3720, 1870, 810, 810})};
    forms::Label Label12{Frame1, square(12, {2880, 3480, 830, 810})};
    forms::Image Image1{Frame1, {.box = {2900, 240, 810, 810}, .picture = "route_1"}};
    forms::Image Image7{Frame1, {.box = {3720, 1920, 810, 810}, .picture = "route_7"}};
    forms::Image Image10{Frame1, {.box = {2040, 2760, 675, 645}, .picture = "route_10"}};
    forms::Label Label2{Frame1, square(2, {3730, 1050, 810, 810})};
    forms::Image Image2{Frame1, {.box = {3720, 1080, 810, 810}, .picture = "route_2"}};
    forms::Label Label3{Frame1, square(3, {4550, 1050, 810, 810})};
    forms::Image Image3{Frame1, {.box = {4560, 1080, 730, 730}, .picture = "route_3"}};
    forms::Label Label8{Frame1, square(8, {2900, 1875, 810, 810})};
    forms::Image Image8{Frame1, {.box = {3000, 1920, 660, 705}, .picture = "route_8"}};
    forms::Label Label13{Frame1, square(13, {2080, 3480, 810, 810})};
    /// Under square 15.
    forms::Image Image4{Frame1, {.box = {1400, 4320, 690, 645}, .picture = "route_13_and_15"}};
    /// Under square 13.
    forms::Image Image12{Frame1, {.box = {2160, 3600, 690, 645}, .picture = "route_13_and_15"}};
    forms::Label Label6{Frame1, square(6, {4550, 1870, 810, 810})};
    forms::Image Image6{Frame1, {.box = {4560, 1920, 760, 810}, .picture = "route_6"}};

    /// The task text area: shows a task or the rules.
    forms::Label Label40{
        *this,
        {.box = {360, 7800, 8415, 3375}, .font = taskFont, .alignment = forms::Alignment::centre}};

    /// The border around the task text area.
    forms::Label Label39{*this, {.box = {75, 7440, 8940, 4095}, .border = forms::Border::single}};

    /// The empty square between "?" and "X".
    forms::Label Label38{*this, {.box = {14160, 6350, 735, 735}, .border = forms::Border::single}};

    /// Credits the book.
    forms::Label Label37{*this,
                         {.box = {10200, 7800, 4455, 1455},
                          .caption = u"Игра создана по мотивам печатной книги: именно с ее страниц "
                                     u"и началось наше морское путешествие.",
                          .foreColor = forms::white,
                          .font = bookCreditFont,
                          .alignment = forms::Alignment::centre}};

    /// The crumpled chart.
    forms::Image Image23{*this, {.box = {4920, 600, 4335, 7215}, .picture = "chart"}};

    /// Credits this version.
    forms::Label Label35{
        *this,
        {.box = {11400, 9480, 4095, 975},
         .caption = u"Компьютерную версию подготовила команда проекта «Найди меловир».",
         .foreColor = forms::white,
         .font = versionCreditFont,
         .alignment = forms::Alignment::right}};

    // The "Верно!" markers: each hides the square whose number is 17 lower.
    forms::Label Label33{*this, marker(16)};
    forms::Label Label32{*this, marker(15)};
    forms::Label Label31{*this, marker(14)};
    forms::Label Label30{*this, marker(13)};
    forms::Label Label29{*this, marker(12)};
    forms::Label Label28{*this, marker(11)};
    forms::Label Label27{*this, marker(10)};
    forms::Label Label26{*this, marker(9)};
    forms::Label Label25{*this, marker(8)};
    forms::Label Label24{*this, marker(7)};
    forms::Label Label23{*this, marker(6)};
    forms::Label Label22{*this, marker(5)};
    forms::Label Label21{*this, marker(4)};
    forms::Label Label20{*this, marker(3)};
    forms::Label Label19{*this, marker(2)};
    forms::Label Label18{*this, marker(1)};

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
