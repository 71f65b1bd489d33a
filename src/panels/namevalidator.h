// TNameValidator refuses, as the user types or pastes, every character that
// the document cannot store in a page name or header line: the control
// characters and the other code units that XML has no place for, a lone
// half of a surrogate pair among them. Every script is taken.
#ifndef NAMEVALIDATOR_H
#define NAMEVALIDATOR_H

#include <QString>
#include <QValidator>

class QLineEdit;

class TNameValidator : public QValidator
{
    Q_OBJECT

public:
    // Why a typed character was refused; shown under the field.
    static QString Refusal_Text();

    explicit TNameValidator(QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

    // Gives the field a validator of this class and shows Refusal_Text() in a
    // note under the field whenever it refuses a key or a paste. A text set
    // by the program (a name read from a file) is left as it is.
    static void Guard(QLineEdit* edit);
};

#endif // NAMEVALIDATOR_H
