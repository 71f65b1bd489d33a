// The modal dialog in which the user types the two header lines of the PDF
// report. The main window keeps one for its whole life, so the dialog is also
// where the lines live between exports and what the document writer stores.
#ifndef REPORTHEADERDIALOG_H
#define REPORTHEADERDIALOG_H

#include <QDialog>
#include <QString>

class QLineEdit;
class QWidget;

class TReportHeaderDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TReportHeaderDialog(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TReportHeaderDialog() override;

    QString Get_Header_1_Text() const;
    QString Get_Header_2_Text() const;
    void Set_Header_1_Text(const QString& text);
    void Set_Header_2_Text(const QString& text);

signals:
    // The user asks for the rest of the report's settings.
    void Report_Settings_Requested();

private:
    QLineEdit* d_header_1_edit;
    QLineEdit* d_header_2_edit;
};

#endif // REPORTHEADERDIALOG_H
