// TExportCommands runs the window's exports: the pages as PNG pictures, the
// PDF report with its header lines, printed or previewed, and the item list
// as CSV. Each command
// asks its questions, runs its export on the document's pages in the
// document's order with the window's progress and a Cancel button, and
// says what it did; the shown page stays as it is, and no export writes
// over the open document. The report header dialog shows the document's
// header lines.
#ifndef PLOTBOARD_EXPORTCOMMANDS_H
#define PLOTBOARD_EXPORTCOMMANDS_H

#include <QObject>
#include <QString>

#include "markerstyle.h"
#include "pdfoptions.h"

class QMainWindow;
class QPrinter;
struct TExportResult;
class TDocumentSession;
class TLabelWidget;
class TReportHeaderDialog;
class TSettings;
class TSettingsWidget;
class TWindowMessages;

class TExportCommands : public QObject
{
    Q_OBJECT

public:
    // The settings panel holds the report's choices and what markers show
    // of a text, which are the user's and no part of the document; the item
    // list holds the filter that a report of the filtered items applies.
    TExportCommands(QMainWindow* window, TDocumentSession& session, TSettings& settings, TWindowMessages& messages,
                    const TSettingsWidget& panel, const TLabelWidget& items, QObject* parent);

    void Export_Images();
    void Export_Pdf();
    void Export_Item_List();
    // The report on a printer chosen in the print dialog, and in a preview
    // that prints it as well, with the document's header lines.
    void Print();
    void Print_Preview();
    // The report settings dialog with the document's header lines and
    // frame; accepted, they become the document's as one step.
    void Report_Settings();
    // What the commands run once their questions are answered.
    void Export_Images_To(const QString& folder);
    void Export_Pdf_To(const QString& file_name, const TPdfOptions& options);
    void Print_To(QPrinter& printer);
    // The markers as the exports draw them.
    TMarkerStyle Marker_Style() const;

private:
    void Show_Header_Lines();
    TReportHeaderDialog* Header_Dialog();
    void Edit_Report_Settings(const QString& header_1, const QString& header_2);
    TPdfOptions Report_Options() const;
    TPdfOptions Print_Options() const;
    QString Ask_Save_File_Name(const QString& caption, const QString& filter, const QString& suffix);
    bool Refuse_Document_File(const QString& file_name);
    void Show_Left_Out(const TExportResult& result);

    QMainWindow* d_window;
    TDocumentSession& d_session;
    TSettings& d_settings;
    TWindowMessages& d_messages;
    const TSettingsWidget& d_panel;
    const TLabelWidget& d_items;
    // Made once there are header lines to show, or the first report.
    TReportHeaderDialog* d_header_dialog = nullptr;
};

#endif
