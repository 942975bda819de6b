#pragma once

class KtLineEdit;

// What start-up installs with KtLineEdit::setKeyboardOpener: a released text field binds the process-wide
// full keyboard; a number field still opens the plain number prompt. User-interface thread only.
namespace keyboards {

void openKeyboard(KtLineEdit *edit, bool fullKeyboard);

} // namespace keyboards
