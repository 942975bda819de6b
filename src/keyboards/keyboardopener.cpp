/*
 * Connects a text field to one of two shared on-screen keyboards, chosen by the flag alone.
 */
#include "keyboardopener.h"

#include "keyboards/frminput.h"
#include "keyboards/frmnum.h"
#include "widgets/ktlineedit.h"

namespace keyboards {

void openKeyboard(KtLineEdit *edit, bool fullKeyboard)
{
    if (fullKeyboard)
        frmInput::Instance()->bindTo(edit);
    else
        frmNum::Instance()->bindTo(edit);
}

} // namespace keyboards
