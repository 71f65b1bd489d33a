// The modal dialog in which the user chooses how item values are renumbered:
// the first value, how the numbering steps from one page to the next and which
// items take part. The main window reads the choice and renumbers the items.
#ifndef REINDEXDIALOG_H
#define REINDEXDIALOG_H

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class TReindexDialog : public QDialog
{
    Q_OBJECT

public:
    // Which items take part, as Get_Scope answers.
    enum
    {
        Scope_All_Pages = 0,
        Scope_Current_Page = 1,
        Scope_Selected_Items = 2
    };
    // Where the next page's numbering starts, as Get_Increment answers: right
    // after the last value, or at the next multiple of 10, 100 or 1000.
    enum
    {
        Increment_Next_1 = 0,
        Increment_Next_10 = 1,
        Increment_Next_100 = 2,
        Increment_Next_1000 = 4
    };

    explicit TReindexDialog(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TReindexDialog() override;

    int Get_Scope() const;
    int Get_Increment() const;
    // The typed first value; 1 when the text is not a whole number.
    int Get_First_Value() const;

private:
    QComboBox* d_increment_combo;
    QLineEdit* d_first_value_edit;
    QPushButton* d_apply_button;
    QRadioButton* d_all_pages_radio;
    QRadioButton* d_current_page_radio;
    QRadioButton* d_selected_items_radio;
};

#endif // REINDEXDIALOG_H
