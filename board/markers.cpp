// The procedures of the "Верно!" markers.

#include "board/form1.h"

namespace board {
namespace {

/// Uncovers a piece of the route, or bare board, for the rest of the run.
void hideSquare(forms::Label& square) { square.setVisible(false); }

}  // namespace

void Form1::Label18_Click() { hideSquare(Label1); }
void Form1::Label19_Click() { hideSquare(Label2); }
void Form1::Label20_Click() { hideSquare(Label3); }
void Form1::Label21_Click() { hideSquare(Label4); }
void Form1::Label22_Click() { hideSquare(Label5); }
void Form1::Label23_Click() { hideSquare(Label6); }
void Form1::Label24_Click() { hideSquare(Label7); }
void Form1::Label25_Click() { hideSquare(Label8); }
void Form1::Label26_Click() { hideSquare(Label9); }
void Form1::Label27_Click() { hideSquare(Label10); }
void Form1::Label28_Click() { hideSquare(Label11); }
void Form1::Label29_Click() { hideSquare(Label12); }
void Form1::Label30_Click() { hideSquare(Label13); }
void Form1::Label31_Click() { hideSquare(Label14); }
void Form1::Label32_Click() { hideSquare(Label15); }
void Form1::Label33_Click() { hideSquare(Label16); }

}  // namespace board
