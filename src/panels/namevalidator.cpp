#include "namevalidator.h"

#include <QLineEdit>

#include "refusalnote.h"

namespace {

bool Is_Storable(ushort code)
{
    return code == 0x9 || (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD);
}

// Each unit storable, or one of a correctly paired surrogate pair.
bool Is_Storable_Text(const QString& text)
{
    for (int index = 0; index < text.size(); ++index) {
        const bool pair =
            text.at(index).isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate();
        if (pair)
            ++index;
        else if (!Is_Storable(text.at(index).unicode()))
            return false;
    }
    return true;
}

} // namespace

QString TNameValidator::Refusal_Text()
{
    return tr("This character cannot be stored in the document and was not taken.");
}

TNameValidator::TNameValidator(QObject* parent) : QValidator(parent) {}

QValidator::State TNameValidator::validate(QString& input, int&) const
{
    return Is_Storable_Text(input) ? Acceptable : Invalid;
}

// Qt 5.15 reports a refusal also for a text that the program sets; only the
// field the user is typing in, the focused one, shows the reason.
void TNameValidator::Guard(QLineEdit* edit)
{
    edit->setValidator(new TNameValidator(edit));
    auto* note = new TRefusalNote(edit, Refusal_Text());
    QObject::connect(edit, &QLineEdit::inputRejected, note, [edit, note]() {
        if (edit->hasFocus())
            note->Show();
    });
}
