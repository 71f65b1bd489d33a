#include <algorithm>
#include <new>

#include <QByteArray>
#include <QCloseEvent>
#include <QColor>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QSaveFile>
#include <QString>

#include "conversion.h"
#include "documentfields.h"
#include "fieldreader.h"
#include "filewriting.h"
#include "imageloading.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "regularfile.h"
#include "xmlfile.h"

namespace {

constexpr int document_magic = 90210;
constexpr int int32_size = 4;
const QString invalid_file = QStringLiteral("Invalid file.");

// Each field goes straight into the file, so that a save holds one block in
// memory at a time, whatever the size of the document.
bool Write_Int32(QSaveFile& file, int value)
{
    QByteArray bytes(int32_size, '\0');
    Int_To_Array(0, value, &bytes);
    return Write_All(file, bytes);
}

bool Write_Block(QSaveFile& file, const QByteArray& block)
{
    return Write_Int32(file, block.size()) && Write_All(file, block);
}

// One byte per UTF-16 unit, so the count is the text's length; units outside
// Latin-1 become '?'.
bool Write_Latin1(QSaveFile& file, const QString& text)
{
    return Write_Block(file, text.toLatin1());
}

// A page without background has an empty block.
bool Png_Bytes(const QImage& image, QByteArray* bytes, QString* reason)
{
    if (image.isNull()) {
        bytes->clear();
        return true;
    }
    return Encode_Png(image, bytes, reason);
}

} // namespace

bool TPlotboard::Write_Document(const QString& file_name)
{
    // The file keeps its old content until the new content is complete and
    // committed: a failure at any point leaves the old document on disk.
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        d_error_text = QStringLiteral("Cannot open file for writing");
        return false;
    }

    const int active_page_id = d_data.Get_Active_Page_Id();
    bool written = false;
    try {
        written = Write_Document_Fields(file);
    } catch (TXmlFileException exception) {
        d_error_text = exception.d_message;
    } catch (const std::bad_alloc&) {
        d_error_text = QStringLiteral("Not enough memory to save the document");
    }
    d_data.Set_Active_Page(active_page_id);

    if (written && !file.commit()) {
        d_error_text = QStringLiteral("Cannot write file: ") + file.errorString();
        return false;
    }
    return written;
}

// The settings, then one record per page in the page list's order. A failure
// leaves its reason in d_error_text; the caller restores the active page.
bool TPlotboard::Write_Document_Fields(QSaveFile& file)
{
    const QList<int> page_ids = d_data.Get_Page_Ids();
    const QString write_failed = QStringLiteral("Cannot write file: ");
    if (!Write_Int32(file, document_magic) || !Write_Int32(file, d_document.Get_Label_Size())
        || !Write_Latin1(file, d_document.Get_Label_Color().name())
        || !Write_Latin1(file, d_document.Get_Header_1()) || !Write_Latin1(file, d_document.Get_Header_2())
        || !Write_Int32(file, page_ids.size())) {
        d_error_text = write_failed + file.errorString();
        return false;
    }

    for (const int page_id : page_ids) {
        const QString name = d_data.Get_Page_Name(page_id);
        d_data.Set_Active_Page(page_id);
        QByteArray background;
        QString reason;
        if (!Png_Bytes(d_data.Get_Image(), &background, &reason)) {
            d_error_text = QStringLiteral("Cannot save the background of page \"%1\": %2").arg(name, reason);
            return false;
        }
        if (!Write_Latin1(file, name) || !Write_Block(file, background) || !Write_Block(file, Write_Items_Xml())) {
            d_error_text = write_failed + file.errorString();
            return false;
        }
    }
    return true;
}

bool TPlotboard::Read_Document(const QString& file_name)
{
    QFile file(file_name);
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason)) {
        d_error_text = QStringLiteral("Cannot open file for reading");
        return false;
    }

    // The file is read into a document of its own, which starts with the
    // window's settings and next value. The records are read from the file
    // as they come, so that a document larger than memory can hold in one
    // piece still opens.
    const int page_id_counter = next_page_id;
    TDocument read;
    read.Take_Settings_From(d_document);
    TFieldReader reader(&file);
    if (file.size() < 2 * int32_size || !Read_Document_Settings(reader, read)) {
        // The window keeps its pages; what was read of the settings before
        // a field that does not fit is applied all the same.
        next_page_id = page_id_counter;
        d_document.Take_Settings_From(read);
        d_error_text = invalid_file;
        return false;
    }

    // From here the window shows what is read from the file, also the pages
    // read before a record that does not fit. The name of the old document no
    // longer belongs to it, and a partly read file must not be overwritten by
    // a later Save with the part that could be read.
    const bool whole = Read_Page_Records(reader, read);
    Set_File_Name(QString());
    d_document.Replace_With(read);
    Start_History();
    // A document read whole shows its first page, as a click on its entry would.
    if (whole && d_data.Get_Page_Count() > 0)
        d_page_widget->Select_Page(d_data.Get_Page_Ids().first());
    return whole;
}

// Two empty header lines leave the lines the document has.
bool TPlotboard::Read_Document_Settings(TFieldReader& reader, TDocument& document)
{
    int magic = 0;
    int label_size = 0;
    if (!reader.Read_Int32(&magic) || magic != document_magic || !reader.Read_Int32(&label_size))
        return false;
    document.Set_Label_Size(label_size);

    QString color_name;
    if (!reader.Read_Latin1(&color_name))
        return false;
    QColor color;
    color.setNamedColor(color_name);
    document.Set_Label_Color(color);

    QString header_1;
    QString header_2;
    if (!reader.Read_Latin1(&header_1) || !reader.Read_Latin1(&header_2))
        return false;
    if (!header_1.isEmpty() || !header_2.isEmpty())
        document.Set_Header_Lines(header_1, header_2);
    return true;
}

// The pages go into the document in record order; a failure leaves it the
// pages read so far, and the next value it had.
bool TPlotboard::Read_Page_Records(TFieldReader& reader, TDocument& document)
{
    int page_count = 0;
    if (!reader.Read_Int32(&page_count)) {
        d_error_text = invalid_file;
        return false;
    }

    TData& data = document.Data();
    int max_value = 0;
    for (int page = 0; page < page_count; ++page) {
        QString name;
        QByteArray background;
        QByteArray items;
        if (!reader.Read_Latin1(&name) || !reader.Read_Block(&background) || !reader.Read_Block(&items)) {
            d_error_text = invalid_file;
            return false;
        }

        // Bytes that are no image, an empty block among them, and an image
        // beyond the size bound give a page without background.
        const int page_id = data.Add_Page(Load_Image_Data(background));
        if (page_id < 0) {
            d_error_text = invalid_file;
            return false;
        }
        data.Set_Active_Page(page_id);
        data.Set_Page_Name(page_id, name);

        try {
            Read_Items_Xml(items, data);
        } catch (TXmlFileException exception) {
            d_error_text = exception.d_message;
            return false;
        }
        max_value = std::max(max_value, data.Get_Max_Item_Value());
    }
    document.Set_Next_Value(Next_Item_Value(max_value));
    return true;
}

// The dialog adds the suffix before it asks about overwriting, so the
// question is about the file that will be written. A native dialog that
// ignores the default suffix gets it added here.
QString TPlotboard::Ask_Save_File_Name(const QString& caption, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(this, caption, d_working_dir.absolutePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString name = dialog.selectedFiles().first();
    if (name.isEmpty())
        return name;
    if (!QFileInfo(name).fileName().contains(QLatin1Char('.')))
        name += QLatin1Char('.') + suffix;
    return name;
}

// True, after telling the user, when the file is the open document's own.
bool TPlotboard::Is_Open_Document_File(const QString& file_name) const
{
    return !d_file_name.isEmpty() && QFileInfo(file_name) == QFileInfo(d_file_name);
}

bool TPlotboard::Refuse_Document_File(const QString& file_name)
{
    if (!Is_Open_Document_File(file_name))
        return false;
    Run_Message_Box(QStringLiteral("Export Refused"),
                    QStringLiteral("The chosen file is the open Plotboard document; the export would overwrite "
                                   "it. Choose another name."),
                    QString(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    return true;
}

void TPlotboard::File_SaveAs()
{
    const QString name = Ask_Save_File_Name(QStringLiteral("Save plotboard file"),
                                            QStringLiteral("Plotboard Files (*.plotsheet)"),
                                            QStringLiteral("plotsheet"));
    if (name.isEmpty())
        return;

    const bool written = Write_Document(name);
    if (!written)
        Show_Error(QStringLiteral("Error Saving Data"), QStringLiteral("The Plotboard file cannot be saved."));
    // Also after a failure, so that a later Save tries the same file again.
    Set_File_Name(name);
    if (written) {
        Mark_Saved();
        Remember_Recent_File(name);
    }
    Set_Working_Dir_To_Folder_Of(name);
}

void TPlotboard::File_Save()
{
    if (d_file_name.isEmpty()) {
        File_SaveAs();
        return;
    }
    if (Write_Document(d_file_name))
        Mark_Saved();
    else
        Show_Error(QStringLiteral("Error Saving Data"), QStringLiteral("The Plotboard file cannot be saved."));
}

void TPlotboard::File_Open()
{
    if (!May_Discard_Changes())
        return;

    const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Select a Plotsheet file to open"),
                                                      d_working_dir.absolutePath(),
                                                      QStringLiteral("Plotsheet files (*.plotsheet *.pbd)"));
    if (!name.isEmpty())
        Open_Document(name);
    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
}

// A failed open leaves the file name and the modified flag as the reader left
// them: unchanged when it failed before replacing the document, emptied and
// cleared when it failed after.
bool TPlotboard::Open_Document(const QString& name)
{
    bool opened = false;
    QString base_name = name;
    if (Is_Legacy_Document_Name(name)) {
        base_name.chop(4);
        opened = Import_Legacy(base_name);
        if (opened) {
            // A legacy document is saved only under a name asked for anew.
            Set_File_Name(QString());
            Start_History();
        } else {
            Show_Error(QStringLiteral("Error Loading Data"), QStringLiteral("The legacy Plotboard file cannot be loaded"));
        }
    } else {
        opened = Read_Document(name);
        if (opened) {
            Set_File_Name(name);
            Start_History();
        } else {
            Show_Error(QStringLiteral("Error Loading Data"), QStringLiteral("The Plotboard file cannot be loaded"));
        }
    }
    if (opened)
        Remember_Recent_File(name);
    Set_Working_Dir_To_Folder_Of(base_name);
    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
    return opened;
}

bool TPlotboard::Is_Legacy_Document_Name(const QString& file_name)
{
    return file_name.endsWith(QStringLiteral(".pbd"), Qt::CaseInsensitive);
}

bool TPlotboard::Is_Document_Name(const QString& file_name)
{
    return file_name.endsWith(QStringLiteral(".plotsheet"), Qt::CaseInsensitive) || Is_Legacy_Document_Name(file_name);
}

// The documents open in turn, each after the question about unsaved changes;
// the images then become new pages of the document that is open, so that no
// page already there takes one of them.
void TPlotboard::Open_Files(const QStringList& file_names)
{
    QStringList images;
    for (const QString& file_name : file_names) {
        if (!Is_Document_Name(file_name))
            images << file_name;
        else if (May_Discard_Changes())
            Open_Document(file_name);
    }
    if (!images.isEmpty())
        Import_Files(images, false);
}

void TPlotboard::closeEvent(QCloseEvent* event)
{
    // The preferences are stored before the question, so that they are kept
    // also when the user then cancels the close.
    Store_Settings();
    if (!d_modified) {
        event->accept();
        return;
    }

    const int answer = Run_Message_Box(QStringLiteral("Data Not Saved"),
                                       QStringLiteral("Do you want to save the Plotboard data?"), QString(),
                                       QMessageBox::Question,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        File_Save();
        // Still modified: the save dialog was cancelled or the write failed,
        // and closing now would throw away the work the user asked to keep.
        if (d_modified)
            event->ignore();
        else
            event->accept();
    } else if (answer == QMessageBox::Cancel) {
        event->ignore();
    } else {
        event->accept();
    }
}
