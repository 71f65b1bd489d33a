// The dialog offered at start-up when earlier sessions ended without closing
// their documents, by a crash, a kill or a power cut. It shows each recovery
// copy by the document it was made of, when it was written and what it
// holds, and lets the user choose for each whether to recover it, discard it
// or keep it for a later start. The window holds one document, so one copy
// at most is recovered.
#ifndef RECOVERYDIALOG_H
#define RECOVERYDIALOG_H

#include <vector>

#include <QDialog>
#include <QList>

#include "recoverystore.h"

class QButtonGroup;
class QGridLayout;

class TRecoveryDialog : public QDialog
{
    Q_OBJECT

public:
    enum class TChoice
    {
        Recover,
        Discard,
        Later
    };

    // The copies newest first: the first is chosen for recovery, the others
    // are kept for later until the user chooses otherwise.
    TRecoveryDialog(const QList<TRecoveryCopy>& copies, QWidget* parent);

    TChoice Choice(int row) const;
    void Set_Choice(int row, TChoice choice);

private:
    void Add_Row(const TRecoveryCopy& copy);
    void Keep_One_Recovery(int chosen_row);

    QGridLayout* d_grid;
    std::vector<QButtonGroup*> d_choices;
};

#endif // RECOVERYDIALOG_H
