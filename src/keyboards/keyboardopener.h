#pragma once

class KtLineEdit;

// What start-up installs with KtLineEdit::setKeyboardOpener: a released text field binds the process-wide
// full keyboard, a number field the process-wide numeric keypad. User-interface thread only.
namespace keyboards {

void openKeyboard(KtLineEdit *edit, bool fullKeyboard);

} // namespace keyboards
