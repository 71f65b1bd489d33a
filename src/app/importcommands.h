// TImportCommands runs the window's picture imports: the Import command, which
// asks for the files, the files dropped on the window, named on the command
// line or copied to the clipboard, and Paste Image as Page, of which the last
// three show the first new page and say so. It asks which
// pages of a PDF plan or a multi-page TIFF come in, the import flow makes the
// pages, and this class shows its progress and says what it did, naming
// every file it could not import in one message and the PDF pages drawn
// below the chosen resolution in the status bar.
#ifndef PLOTBOARD_IMPORTCOMMANDS_H
#define PLOTBOARD_IMPORTCOMMANDS_H

#include <QObject>
#include <QStringList>

class QMainWindow;
class QMimeData;
class TDocumentSession;
class TProgress;
class TSettings;
class TWindowMessages;
struct TImportResult;

class TImportCommands : public QObject
{
    Q_OBJECT

public:
    TImportCommands(QMainWindow* window, TDocumentSession& session, TSettings& settings, TWindowMessages& messages,
                    QObject* parent);

    // False when the user chose no file.
    bool Import();
    // Only the first of the files may go into the shown page; every further
    // file becomes a new page.
    void Import_Files(const QStringList& file_names, bool first_into_shown_page);
    // Files dropped on the window or named on the command line: each
    // becomes a new page, and the first of them is shown.
    void Add_Files(const QStringList& file_names);
    // Files copied to the clipboard, as a file manager copies them, are
    // imported as dropped ones are; otherwise its picture is pasted.
    void Paste();

private:
    void Show_Result(const TImportResult& result, int file_count, const QString& shown);
    QString Show_New_Page(int page_id, TProgress& progress);
    void Paste_Picture(const QMimeData& clipboard);

    QMainWindow* d_window;
    TDocumentSession& d_session;
    TSettings& d_settings;
    TWindowMessages& d_messages;
};

#endif
