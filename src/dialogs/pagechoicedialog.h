// The modal dialog in which the user chooses the pages of a file of several,
// a PDF plan or a multi-page TIFF, that an import takes, and for a PDF the
// resolution its pages are drawn at. It names the file and its page count;
// every page is chosen at first, or the pages typed such as "1-3, 7". A
// choice that names no page of the file is refused with its reason inside
// the dialog, which stays open.
#ifndef PAGECHOICEDIALOG_H
#define PAGECHOICEDIALOG_H

#include <QDialog>
#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

class TPageChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    // A dpi of 0 asks for no resolution: the file is no PDF.
    TPageChoiceDialog(const QString& file_name, int page_count, int dpi, QWidget* parent);
    ~TPageChoiceDialog() override;

    // The chosen pages' indexes from 0, in the order typed, once accepted.
    QVector<int> Chosen_Pages() const;
    int Dpi() const;

private:
    void Accept_Valid_Choice();

    int d_page_count;
    QRadioButton* d_all_pages_radio;
    QRadioButton* d_some_pages_radio;
    QLineEdit* d_pages_edit;
    QLabel* d_failure_label;
    QSpinBox* d_dpi_spin = nullptr;
    QVector<int> d_chosen_pages;
};

#endif // PAGECHOICEDIALOG_H
