#include "latin1validator.h"

#include <algorithm>

#include <QLineEdit>
#include <QPoint>
#include <QToolTip>

const QString TLatin1Validator::Refusal_Text =
    QStringLiteral("Only Latin-1 characters can be stored in the document; this character was not taken.");

TLatin1Validator::TLatin1Validator(QObject* parent) : QValidator(parent) {}

QValidator::State TLatin1Validator::validate(QString& input, int&) const
{
    const bool all_latin1 =
        std::all_of(input.cbegin(), input.cend(), [](QChar character) { return character.unicode() <= 0xff; });
    return all_latin1 ? Acceptable : Invalid;
}

void TLatin1Validator::Guard(QLineEdit* edit)
{
    edit->setValidator(new TLatin1Validator(edit));
    // Qt 5.15 reports a refusal also for a text that the program sets; only
    // the field the user is typing in, the focused one, shows the reason.
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit]() {
        if (edit->hasFocus())
            QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), Refusal_Text, edit);
    });
}
