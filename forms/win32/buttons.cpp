/*
 * Makes an owner-drawn window for each command button of a form, with a tool tip where the design
 * has one, and keeps the pairs of control and window. Clicks, paint requests and the focus come in
 * as window handles, which `controlOf` turns back into controls. The parent window must exist
 * first, and the order of creation decides the Tab order.
 */
#include "forms/win32/buttons.h"

#include <commctrl.h>

#include <algorithm>

namespace forms::win32 {
namespace {

LRESULT CALLBACK buttonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                 UINT_PTR subclassId, DWORD_PTR /*data*/) noexcept {
    switch (message) {
        case WM_LBUTTONDBLCLK:
            // An owner-drawn button would swallow every second quick click as a double click.
            return DefSubclassProc(window, WM_LBUTTONDOWN, wParam, lParam);
        case WM_ERASEBKGND:
            // The face covers the whole window; erasing it first would flash grey.
            return TRUE;
        case WM_NCDESTROY:
            // The subclass has to come off before the window is gone. The fall through still
            // passes the message down the chain.
            RemoveWindowSubclass(window, buttonProcedure, subclassId);
            [[fallthrough]];
        default:
            return DefSubclassProc(window, message, wParam, lParam);
    }
}

HWND createButton(const CommandButton& control, HWND parent, const Scale& scale) {
    const PixelBox box = scale.pixels(control.box());
    // Buttons are told apart by their windows. They all keep the id 0, so that none answers to the
    // IDOK and IDCANCEL that the dialog manager makes of Enter and Esc.
    HWND window =
        check(CreateWindowExW(0, WC_BUTTONW, wide(control.design().caption).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, box.left, box.top,
                              box.width(), box.height(), parent, nullptr, thisProgram(), nullptr),
              "Creating a button");
    check(SetWindowSubclass(window, buttonProcedure, 0, 0), "SetWindowSubclass");
    return window;
}

HWND createToolTips(HWND parent) {
    // Registers the window class of the tool tips, which has to exist before one can be created.
    const INITCOMMONCONTROLSEX classes{.dwSize = sizeof classes, .dwICC = ICC_BAR_CLASSES};
    check(InitCommonControlsEx(&classes), "InitCommonControlsEx");
    return check(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent,
                                 nullptr, thisProgram(), nullptr),
                 "Creating the tool tips");
}

void addToolTip(HWND toolTips, HWND button, std::wstring text) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // The size that every version of the control accepts.
    // The first flag says that `uId` is a window handle and not a number. The second lets the tool
    // tip control watch the button's mouse messages itself, so nothing here has to relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(button);
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    // The structure asks for a writable pointer, which is why the text is taken by value.
    tool.lpszText = text.data();
    check(SendMessageW(toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)),
          "Adding a tool tip");
}

}  // namespace

Buttons::Buttons(const Form& form, HWND parent, const Scale& scale) {
    // The Tab key follows the order in which the windows are created.
    std::vector<CommandButton*> controls = form.all<CommandButton>();
    // The sort is not stable, so only buttons with different tab indices have a defined order.
    std::ranges::sort(controls, {}, [](const auto* button) { return button->design().tabIndex; });

    HWND toolTips = createToolTips(parent);
    for (const CommandButton* control : controls) {
        HWND window = createButton(*control, parent, scale);
        buttons_.push_back({control, window});
        if (!control->design().toolTip.empty()) {
            addToolTip(toolTips, window, wide(control->design().toolTip));
        }
    }
    // The tool tips are a popup that the parent owns, not one of its children, so they cannot be
    // found here.
    focused_ = GetWindow(parent, GW_CHILD);
}

void Buttons::press(HWND window) const {
    // A window that is not in the list, or null, presses nothing. This matters for Enter, when the
    // focus may be elsewhere.
    if (const CommandButton* control = controlOf(window)) {
        control->raiseClick();
    }
}

void Buttons::paint(GdiCanvas& canvas, const DRAWITEMSTRUCT& item) const {
    // The item must come from one of these buttons, since the lookup has to find a control.
    const ButtonDesign& design = controlOf(item.hwndItem)->design();
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;

    // What comes back is the area inside the edge, so the fill below leaves the edge intact.
    const PixelBox face =
        canvas.drawEdge(toBox(item.rcItem), pressed ? Edge::sunken : Edge::raised);
    canvas.fill(face, design.backColor);
    if ((item.itemState & ODS_FOCUS) != 0) {
        canvas.drawFocusMark({face.left + 1, face.top + 1, face.right - 1, face.bottom - 1});
    }
    // A pressed caption moves one pixel right and down without changing size: a face from 2 to 78
    // puts it in 3 to 79.
    const int sink = pressed ? 1 : 0;
    canvas.drawButtonCaption(
        {face.left + sink, face.top + sink, face.right + sink, face.bottom + sink}, design.caption,
        design.font);
}

void Buttons::rememberFocus() {
    // If the focus is on no button, the one remembered earlier stays.
    if (HWND window = GetFocus(); controlOf(window) != nullptr) {
        focused_ = window;
    }
}

void Buttons::restoreFocus() const { SetFocus(focused_); }

const CommandButton* Buttons::controlOf(HWND window) const {
    const auto found = std::ranges::find(buttons_, window, &Button::window);
    return found == buttons_.end() ? nullptr : found->control;
}

}  // namespace forms::win32
