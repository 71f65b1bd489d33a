#include "plotboardtest.h"

#include <limits>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTimer>
#include <QUndoStack>

#include "benchfailure.h"
#include "displaywidget.h"
#include "documentcommands.h"
#include "documentsession.h"
#include "exportcommands.h"
#include "imageexport.h"
#include "importcommands.h"
#include "markerstyle.h"
#include "pagerenderer.h"
#include "pagewidget.h"
#include "pdfexport.h"
#include "picturecache.h"
#include "pictureimport.h"
#include "plotboard.h"
#include "progress.h"
#include "reindexdialog.h"
#include "settingswidget.h"

namespace {

// A dialog still up after this long was not asked for by the benchmark.
constexpr int dialog_watch_ms = 2000;
// The reindex dialog is looked for this often, this many times at most.
constexpr int dialog_retry_ms = 5;
constexpr int dialog_retries = 200;

// Answers the reindex dialog as the user would: all pages, all items, the
// given first value, "Apply". Should it never come up, the flow's own check
// reports that the values are unchanged.
void Answer_Reindex_Dialog(int first_value, int retries_left)
{
    auto* dialog = qobject_cast<TReindexDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        if (retries_left > 0)
            QTimer::singleShot(dialog_retry_ms,
                               [first_value, retries_left]() { Answer_Reindex_Dialog(first_value, retries_left - 1); });
        return;
    }
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
        if (radio->text() == QStringLiteral("All Pages, All Label Items"))
            radio->setChecked(true);
    }
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        edit->setText(QString::number(first_value));
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("Apply"))
            button->click();
    }
}

// Answers the question before a removal with Yes.
void Answer_Question_Yes(int retries_left)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        if (retries_left > 0)
            QTimer::singleShot(dialog_retry_ms, [retries_left]() { Answer_Question_Yes(retries_left - 1); });
        return;
    }
    box->button(QMessageBox::Yes)->click();
}

} // namespace

TPlotboardTest::TPlotboardTest() : d_window(new TPlotboard()), d_dialog_watch(new QTimer(d_window))
{
    d_window->show();
    QApplication::processEvents();
    Watch_For_Unexpected_Dialogs();
}

TPlotboardTest::~TPlotboardTest()
{
    // Nothing of the benchmark's documents is to be kept or asked about.
    d_window->d_session->Mark_Saved();
    delete d_window;
}

// Like the other flows it ends with the repaint.
void TPlotboardTest::New_Document()
{
    d_window->d_session->Mark_Saved();
    d_window->File_New();
    QApplication::processEvents();
    TBenchFailure::Require(d_window->d_data.Get_Page_Count() == 0, QStringLiteral("New left pages behind"));
}

void TPlotboardTest::Import_Pictures(const QStringList& file_names)
{
    const int pages_before = d_window->d_data.Get_Page_Count();
    for (const QString& file_name : file_names)
        d_window->d_import_commands->Import_Files({file_name}, false);
    d_window->Set_Document_Actions_Enabled(d_window->d_data.Get_Page_Count() > 0);
    TBenchFailure::Require(d_window->d_data.Get_Page_Count() == pages_before + file_names.size(),
                           QStringLiteral("the import did not add one page per picture"));
}

// Into the model without the view, each item last on its page.
void TPlotboardTest::Add_Items(int page_id, const std::vector<TDataItem>& items)
{
    TBenchFailure::Require(d_window->d_data.Get_Page(page_id) != nullptr, QStringLiteral("no page %1").arg(page_id));
    for (const TDataItem& item : items)
        TBenchFailure::Require(d_window->d_data.Insert_Item(page_id, std::numeric_limits<int>::max(), item),
                               QStringLiteral("an item was refused"));
}

QList<int> TPlotboardTest::Page_Ids() const
{
    return d_window->d_page_widget->Get_Page_Ids();
}

// A window that shows no page shows the first imported one; the flow ends
// when the user sees it.
void TPlotboardTest::Import_Files(const QStringList& file_names)
{
    const int pages_before = d_window->d_data.Get_Page_Count();
    d_window->d_import_commands->Import_Files(file_names, false);
    QApplication::processEvents();
    Check_No_Unexpected_Dialog();
    TBenchFailure::Require(d_window->d_data.Get_Page_Count() == pages_before + file_names.size(),
                           QStringLiteral("the import did not add one page per file"));
}

void TPlotboardTest::Import_Pdf(const QString& file_name, int page_count, int dpi)
{
    TImportPart part;
    part.file_name = file_name;
    part.is_pdf = true;
    part.named_pages = true;
    part.dpi = dpi;
    for (int index = 0; index < page_count; ++index)
        part.pages << index;
    TQuietProgress progress;
    const TImportResult result = TPictureImport::Run(*d_window->d_session, {part}, false, progress);
    QApplication::processEvents();
    Check_No_Unexpected_Dialog();
    TBenchFailure::Require(result.failures.isEmpty() && result.pages_imported == page_count,
                           QStringLiteral("the PDF import made %1 of %2 pages: %3")
                               .arg(result.pages_imported)
                               .arg(page_count)
                               .arg(result.failures.join(QChar(' '))));
}

// The view repaints on the next event-loop turn; showing a page ends when
// the user sees it, so that turn is part of the flow.
void TPlotboardTest::Show_Page(int page_id)
{
    d_window->Page_Selection_Changed(page_id);
    QApplication::processEvents();
    TBenchFailure::Require(d_window->d_session->Shown_Page_Id() == page_id,
                           QStringLiteral("page %1 was not shown").arg(page_id));
}

// With a file name the Save command writes at once, without a dialog.
void TPlotboardTest::Save(const QString& file_name)
{
    d_window->d_session->Set_File_Name(file_name);
    d_window->d_session->Mark_Modified();
    d_window->File_Save();
    Check_No_Unexpected_Dialog();
    TBenchFailure::Require(!d_window->d_session->Is_Modified() && QFileInfo(file_name).size() > 0,
                           QStringLiteral("saving failed: ") + d_window->d_document_commands->Last_Error());
}

// The Open command's work once its file dialog has answered.
void TPlotboardTest::Open(const QString& file_name)
{
    const bool read = d_window->d_document_commands->Read(file_name).Is_Done();
    QApplication::processEvents();
    Check_No_Unexpected_Dialog();
    TBenchFailure::Require(read, QStringLiteral("opening failed: ") + d_window->d_document_commands->Last_Error());
}

void TPlotboardTest::Show_Every_Page()
{
    for (const int page_id : Page_Ids())
        Show_Page(page_id);
}

// The PDF export as the command runs it once the header and file dialogs
// have answered, without the window's progress dialog.
void TPlotboardTest::Export_Pdf(const QString& file_name)
{
    Export_Pdf(file_name, Pdf_Options());
}

void TPlotboardTest::Export_Pdf(const QString& file_name, const TPdfOptions& options)
{
    TQuietProgress progress;
    const TExportResult result = TPdfExport(d_window->d_document, d_window->d_export_commands->Marker_Style(), options,
                                            d_window->d_session->File_Name())
                                     .Run(file_name, Page_Ids(), progress);
    Check_No_Unexpected_Dialog();
    TBenchFailure::Require(result.failures.isEmpty() && QFileInfo(file_name).size() > 0,
                           QStringLiteral("the PDF export wrote nothing: ") + result.failures.join(QChar(' ')));
}

// The image export as the command runs it once its folder dialog has
// answered, without the window's progress dialog.
void TPlotboardTest::Export_Images(const QString& folder)
{
    TQuietProgress progress;
    const TExportResult result = TImageExport(d_window->d_document, d_window->d_export_commands->Marker_Style(),
                                              d_window->d_session->File_Name())
                                     .Run(folder, Page_Ids(), progress);
    Check_No_Unexpected_Dialog();
    const int files = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files).size();
    TBenchFailure::Require(
        result.failures.isEmpty() && files == Page_Ids().size(),
        QStringLiteral("the image export wrote %1 of %2 pictures").arg(files).arg(Page_Ids().size()));
}

// The Reindex command itself, its dialog answered from a timer; like showing
// a page it ends with the repaint of the rebuilt page.
void TPlotboardTest::Reindex_All_Pages(int first_value)
{
    QTimer::singleShot(0, [first_value]() { Answer_Reindex_Dialog(first_value, dialog_retries); });
    d_window->Edit_Reindex();
    QApplication::processEvents();
    Check_No_Unexpected_Dialog();
}

// A marker dragged and let go: its release reports the new centre, which
// becomes one undo step.
void TPlotboardTest::Move_Item(int item_id, const QPointF& centre)
{
    const int steps = d_window->d_session->History()->index();
    emit d_window->d_display_widget->Update_Item_Position(item_id, centre);
    QApplication::processEvents();
    TBenchFailure::Require(d_window->d_session->History()->index() == steps + 1,
                           QStringLiteral("the move made no undo step"));
}

// The Remove button of the page panel with every page selected, the question
// answered.
void TPlotboardTest::Remove_All_Pages()
{
    QTimer::singleShot(0, []() { Answer_Question_Yes(dialog_retries); });
    d_window->Remove_Pages(Page_Ids());
    QApplication::processEvents();
    Check_No_Unexpected_Dialog();
    TBenchFailure::Require(d_window->d_data.Get_Page_Count() == 0, QStringLiteral("the pages were not removed"));
}

void TPlotboardTest::Select_Items(const std::vector<int>& item_ids)
{
    d_window->d_session->Select_Items(item_ids);
    QApplication::processEvents();
    TBenchFailure::Require(d_window->d_session->Selected_Item_Ids().size() == item_ids.size(),
                           QStringLiteral("the markers were not selected"));
}

void TPlotboardTest::Select_All()
{
    d_window->Edit_Select_All();
    QApplication::processEvents();
    TBenchFailure::Require(d_window->d_session->Selected_Item_Ids().size()
                               == d_window->d_data.Get_Page(d_window->d_session->Shown_Page_Id())->data_items.size(),
                           QStringLiteral("Select All did not select every marker"));
}

void TPlotboardTest::Remove_Selected_Items()
{
    const int page_id = d_window->d_session->Shown_Page_Id();
    const std::size_t before = d_window->d_data.Get_Page(page_id)->data_items.size();
    const std::size_t selected = d_window->d_session->Selected_Item_Ids().size();
    d_window->Remove_Item();
    QApplication::processEvents();
    TBenchFailure::Require(d_window->d_data.Get_Page(page_id)->data_items.size() == before - selected
                               && d_window->d_session->Selected_Item_Ids().empty(),
                           QStringLiteral("the selected markers were not removed"));
}

// Edit > Undo and Redo; like the other flows they end with the repaint.
void TPlotboardTest::Undo()
{
    TBenchFailure::Require(d_window->d_action_undo->isEnabled(), QStringLiteral("nothing to undo"));
    d_window->d_action_undo->trigger();
    QApplication::processEvents();
}

void TPlotboardTest::Redo()
{
    TBenchFailure::Require(d_window->d_action_redo->isEnabled(), QStringLiteral("nothing to redo"));
    d_window->d_action_redo->trigger();
    QApplication::processEvents();
}

TPdfOptions TPlotboardTest::Pdf_Options() const
{
    TPdfOptions options;
    options.orientation = d_window->d_settings_widget->Get_Pdf_Orientation();
    options.resolution = d_window->d_settings_widget->Get_Pdf_Resolution();
    return options;
}

int TPlotboardTest::Label_Size() const
{
    return d_window->d_settings_widget->Get_Label_Size();
}

QColor TPlotboardTest::Label_Color() const
{
    return d_window->d_settings_widget->Get_Color();
}

// Each page as the exports draw it.
QSize TPlotboardTest::View_Size() const
{
    return d_window->d_display_widget->viewport()->size();
}

QTransform TPlotboardTest::View_Transform() const
{
    return d_window->d_display_widget->viewportTransform();
}

std::vector<QPixmap> TPlotboardTest::Rendered_Pages()
{
    std::vector<QPixmap> pictures;
    for (const int page_id : Page_Ids()) {
        const TPageRenderer renderer(*d_window->d_data.Get_Page(page_id), d_window->d_export_commands->Marker_Style());
        pictures.push_back(QPixmap::fromImage(renderer.Render_Page()));
    }
    return pictures;
}

std::vector<TBenchPage> TPlotboardTest::Pages()
{
    std::vector<TBenchPage> pages;
    for (const int page_id : Page_Ids()) {
        const TPageItem* page = d_window->d_data.Get_Page(page_id);
        pages.push_back({page->picture.Image(), page->data_items});
    }
    return pages;
}

TData TPlotboardTest::Document() const
{
    return d_window->d_data;
}

qint64 TPlotboardTest::Decoded_Picture_Bytes()
{
    qint64 bytes = 0;
    for (const TBenchPage& page : Pages())
        bytes += page.image.sizeInBytes();
    return bytes;
}

QByteArray TPlotboardTest::Picture_Bytes(int page_id) const
{
    QByteArray bytes;
    QString reason;
    TBenchFailure::Require(d_window->d_data.Get_Page_Picture(page_id).Bytes(&bytes, &reason),
                           QStringLiteral("no bytes for the picture of page %1: %2").arg(page_id).arg(reason));
    return bytes;
}

bool TPlotboardTest::Is_Decoded(int page_id) const
{
    return !TPictureCache::Instance().Find(d_window->d_data.Get_Page_Picture(page_id).Key()).isNull();
}

int TPlotboardTest::First_Item_Value(int page_id) const
{
    const TPageItem* page = d_window->d_data.Get_Page(page_id);
    return page && !page->data_items.empty() ? page->data_items.front().value : 0;
}

QPointF TPlotboardTest::Item_Position(int page_id, int item_id) const
{
    return d_window->d_document.Get_Item(page_id, item_id).position;
}

// A message box or dialog that a flow opens unasked (an error report, a
// question) would otherwise wait for a click for ever.
void TPlotboardTest::Watch_For_Unexpected_Dialogs()
{
    QObject::connect(d_dialog_watch, &QTimer::timeout, d_window, [this]() { Close_Unexpected_Dialog(); });
    d_dialog_watch->start(dialog_watch_ms);
}

void TPlotboardTest::Close_Unexpected_Dialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A long flow's progress is part of the flow.
    if (dialog == nullptr || qobject_cast<QProgressDialog*>(dialog) != nullptr)
        return;
    const auto* box = qobject_cast<QMessageBox*>(dialog);
    d_unexpected_dialog =
        box ? QStringLiteral("%1 / %2 / %3").arg(box->text(), box->informativeText(), box->detailedText())
            : dialog->windowTitle();
    dialog->reject();
}

void TPlotboardTest::Check_No_Unexpected_Dialog() const
{
    TBenchFailure::Require(d_unexpected_dialog.isEmpty(), QStringLiteral("unexpected dialog: ") + d_unexpected_dialog);
}
