// The modal dialog in which the user chooses how item values are renumbered:
// the first value, how the numbering steps from one page to the next and which
// items take part. The main window reads the choice and renumbers the items.
#ifndef REINDEXDIALOG_H
#define REINDEXDIALOG_H

#include <QDialog>

#include "renumbering.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class TReindexDialog : public QDialog
{
    Q_OBJECT

public:
    // Which items take part.
    enum class TScope
    {
        All_Pages,
        Current_Page,
        Selected_Items,
        // The current page's items that the item list's filter shows.
        Shown_Items
    };

    explicit TReindexDialog(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TReindexDialog() override;

    TScope Get_Scope() const;
    // Where the next page's numbering starts.
    TPageStart Get_Increment() const;
    // The typed first value; 1 when the text is not a whole number.
    int Get_First_Value() const;

private:
    QComboBox* d_increment_combo;
    QLineEdit* d_first_value_edit;
    QPushButton* d_apply_button;
    QRadioButton* d_all_pages_radio;
    QRadioButton* d_current_page_radio;
    QRadioButton* d_selected_items_radio;
    QRadioButton* d_shown_items_radio;
};

#endif // REINDEXDIALOG_H
