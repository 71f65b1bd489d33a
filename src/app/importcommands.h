// TImportCommands runs the window's picture imports: the Import command, which
// asks for the files, the files dropped on the window or named on the
// command line, and Paste Image as Page. The import flow makes the pages;
// this class shows its progress and says what it did, naming every file it
// could not import in one message.
#ifndef PLOTBOARD_IMPORTCOMMANDS_H
#define PLOTBOARD_IMPORTCOMMANDS_H

#include <QObject>
#include <QStringList>

class QMainWindow;
class TDocumentSession;
class TSettings;
class TWindowMessages;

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
    void Paste();

private:
    QMainWindow* d_window;
    TDocumentSession& d_session;
    TSettings& d_settings;
    TWindowMessages& d_messages;
};

#endif
