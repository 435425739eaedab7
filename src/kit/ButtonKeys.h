#pragma once

class QWidget;

namespace vantrel {

// Enter and Return press the button that has the keyboard focus, exactly as Space does,
// for every button of the program (the push buttons of dialogs, which answer Enter with
// their default button, and tick boxes and radio buttons excepted). Installed once on
// the application; later calls do nothing.
void pressButtonsWithEnter();

// A secondary window closes on Esc and on Ctrl+W, whatever inside it has the focus; while
// a popup of it is open (a combo box's list), Esc closes only the popup.
void closeWithKeys(QWidget* window);

}  // namespace vantrel
