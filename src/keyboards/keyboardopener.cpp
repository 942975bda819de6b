#include "keyboardopener.h"

#include "keyboards/frminput.h"
#include "widgets/ktlineedit.h"

namespace keyboards {

void openKeyboard(KtLineEdit *edit, bool fullKeyboard)
{
    if (fullKeyboard)
        frmInput::Instance()->bindTo(edit);
    else
        KtLineEdit::openPlainPrompt(edit, fullKeyboard);
}

} // namespace keyboards
