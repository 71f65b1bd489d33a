// TLatin1Validator refuses, as the user types or pastes, every character
// that the document file cannot hold: names and header lines are stored as
// Latin-1, where any other character would come back as "?".
#ifndef LATIN1VALIDATOR_H
#define LATIN1VALIDATOR_H

#include <QString>
#include <QValidator>

class QLineEdit;

class TLatin1Validator : public QValidator
{
    Q_OBJECT

public:
    // Why a typed character was refused; shown beside the field.
    static const QString Refusal_Text;

    explicit TLatin1Validator(QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

    // Gives the field a validator of this class and shows Refusal_Text as a
    // tool tip at the field whenever it refuses a key or a paste. A text set
    // by the program (a name read from a file) is left as it is.
    static void Guard(QLineEdit* edit);
};

#endif // LATIN1VALIDATOR_H
