#ifndef PLOTBOARDTEST_H
#define PLOTBOARDTEST_H

// TPlotboardTest drives one shown main window for the benchmark: it builds
// documents through the window's own import and model, runs the window's
// real flows (the slots the menus run, the operation a slot runs once its
// dialog is answered, or the export a command runs, on the window's
// document), checks that each did its work, and hands the baselines the same
// pictures, items and settings.

#include <vector>

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>

#include "data.h"
#include "itemstatus.h"
#include "pdfoptions.h"
#include "syntheticinput.h"

class QTimer;
class TPlotboard;

class TPlotboardTest
{
public:
    TPlotboardTest();
    ~TPlotboardTest();
    TPlotboardTest(const TPlotboardTest&) = delete;
    TPlotboardTest& operator=(const TPlotboardTest&) = delete;

    // Building a document.
    void New_Document();
    void Import_Pictures(const QStringList& file_names);
    void Add_Items(int page_id, const std::vector<TDataItem>& items);
    QList<int> Page_Ids() const;

    // The flows.
    // The import as the Import command runs it once its file dialog has
    // answered, until the first page shows.
    void Import_Files(const QStringList& file_names);
    // Every page of the PDF at the resolution, as the import runs once the
    // page dialog has answered, without the window's progress dialog.
    void Import_Pdf(const QString& file_name, int page_count, int dpi);
    void Show_Page(int page_id);
    void Save(const QString& file_name);
    void Open(const QString& file_name);
    // Each page shown once, in the page order.
    void Show_Every_Page();
    void Export_Pdf(const QString& file_name);
    void Export_Pdf(const QString& file_name, const TPdfOptions& options);
    void Export_Images(const QString& folder);
    void Reindex_All_Pages(int first_value);
    void Move_Item(int item_id, const QPointF& centre);
    void Remove_All_Pages();
    // The markers with the ids selected on the shown page, as a rubber band
    // selects them, and the selection removed with Delete.
    void Select_Items(const std::vector<int>& item_ids);
    // Edit > Select All on the shown page.
    void Select_All();
    void Remove_Selected_Items();
    void Undo();
    void Redo();

    // The punch list's flows (punchlistdriver.cpp): the search typed into
    // the item list's filter row and a status chosen in the item panel for
    // the selected items; each ends when the list and the page view show it.
    void Type_Search(const QString& text);
    void Choose_Status(TItemStatus status);
    void Repaint_View();
    // The page view at the picture's own size, as one works on a large page.
    void Show_Actual_Size();
    int Shown_Entry_Count() const;
    TItemStatus Item_Status(int page_id, int item_id) const;

    // What the baselines work on.
    TPdfOptions Pdf_Options() const;
    int Label_Size() const;
    QColor Label_Color() const;
    // The page view's drawing area and how it maps the shown page onto it.
    QSize View_Size() const;
    QTransform View_Transform() const;
    std::vector<QPixmap> Rendered_Pages();
    std::vector<TBenchPage> Pages();
    TData Document() const;
    qint64 Decoded_Picture_Bytes();
    // The bytes the page's picture keeps, which a save writes, and whether
    // its pixels are in the picture cache now; neither decodes it.
    QByteArray Picture_Bytes(int page_id) const;
    bool Is_Decoded(int page_id) const;
    int First_Item_Value(int page_id) const;
    QPointF Item_Position(int page_id, int item_id) const;

private:
    void Watch_For_Unexpected_Dialogs();
    void Close_Unexpected_Dialog();
    void Check_No_Unexpected_Dialog() const;

    TPlotboard* d_window;
    QTimer* d_dialog_watch;
    QString d_unexpected_dialog;
};

#endif
