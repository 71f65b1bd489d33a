// The modal dialog of the report's own frame: the two header lines, a logo
// shown at the header's right, a footer text, whether the pages are
// numbered, and an optional cover page with its title, project, address,
// inspector, date and a free text. It edits copies; the caller makes them
// the document's when the dialog is accepted.
#ifndef REPORTSETTINGSDIALOG_H
#define REPORTSETTINGSDIALOG_H

#include <QByteArray>
#include <QDialog>
#include <QString>

#include "reportframe.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class TReportSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TReportSettingsDialog(QWidget* parent);

    void Set_Header_Lines(const QString& header_1, const QString& header_2);
    QString Header_1() const;
    QString Header_2() const;
    void Set_Frame(const TReportFrame& frame);
    TReportFrame Frame() const;
    // The logo becomes the file's PNG or JPEG bytes; false, with the reason,
    // for a file that is neither or cannot be read.
    bool Set_Logo_File(const QString& file_name, QString* failure);

private:
    void Choose_Logo();
    void Remove_Logo();
    void Show_Logo();
    QWidget* Make_Cover_Fields();

    QLineEdit* d_header_1_edit;
    QLineEdit* d_header_2_edit;
    QLabel* d_logo_label;
    QLineEdit* d_footer_edit;
    QCheckBox* d_page_numbers_check;
    QGroupBox* d_cover_group;
    QLineEdit* d_title_edit;
    QLineEdit* d_project_edit;
    QPlainTextEdit* d_address_edit;
    QLineEdit* d_inspector_edit;
    QLineEdit* d_date_edit;
    QPlainTextEdit* d_text_edit;
    QByteArray d_logo;
};

#endif
