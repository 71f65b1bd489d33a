// TDocumentCommands runs the window's document commands: New, Open, Open
// Recent, Save and Save As, and the closing of a document, with the one
// question about unsaved changes. Around them it keeps what guards the
// user's work: the lock that tells a second window who has a document open,
// the check that the file is still the one opened or last saved before a
// save writes over it, and the recovery copy that autosave keeps of a
// modified document, written also when the system ends the program. The
// window's File menu, its close and the command line call it; the flows it
// runs read and write the file, and it asks the questions, shows their
// progress and says what they did.
#ifndef PLOTBOARD_DOCUMENTCOMMANDS_H
#define PLOTBOARD_DOCUMENTCOMMANDS_H

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

#include "fileidentity.h"
#include "flowend.h"
#include "recoverystore.h"

class QMainWindow;
class TAutosave;
class TDocumentLock;
class TDocumentSession;
class TRecentMenu;
class TSettings;
class TWindowMessages;

class TDocumentCommands : public QObject
{
    Q_OBJECT

public:
    TDocumentCommands(QMainWindow* window, TDocumentSession& session, TSettings& settings, TWindowMessages& messages,
                      TRecentMenu& recent, QObject* parent);
    ~TDocumentCommands() override;

    // A new document has no pages, keeps the marker settings and numbers
    // from 1.
    void New();
    void Open();
    // A document (.plotsheet) is opened, a legacy one (.pbd) imported; false
    // when it was not, after saying why.
    bool Open_Document(const QString& file_name);
    void Open_Recent(const QString& file_name);
    // The documents among the files, opened in turn, each after the question
    // about unsaved changes; the other files, which the window imports.
    QStringList Open_Documents(const QStringList& file_names);
    // True once the document is saved.
    bool Save();
    bool Save_As();

    // True when there are no unsaved changes, or the user saved them or let
    // them go.
    bool May_Close_Document();
    // The window closes as the user asked: the recovery copy goes.
    void End_Cleanly();
    // The system ends the program: a modified document is kept as a
    // recovery copy, offered again at the next start.
    void Write_Emergency_Copy();
    // At start-up: the recovery copies of sessions that ended without
    // closing their documents, offered to recover, discard or keep.
    void Offer_Recovery();

    // The flows behind the commands, without their questions: the document
    // written to a file, whose name it does not take, and a file read into
    // the session as a document without a file.
    TFlowEnd Save_To(const QString& file_name);
    TFlowEnd Read(const QString& file_name);
    bool Read_Legacy(const QString& base_name);

    static bool Is_Document_Name(const QString& file_name);
    // Why the last flow failed.
    QString Last_Error() const;

private:
    bool Is_Own_File_Unchanged() const;
    bool Ask_Before_Saving_Over_A_Changed_File();
    bool Save_Over_Own_File();
    void Show_Save_Failure(const QString& file_name);
    void Show_Read_Warnings(const QString& file_name, const QStringList& warnings);
    bool Lock_For_Open(const QString& file_name, std::unique_ptr<TDocumentLock>* lock, bool* read_only);
    bool Lock_For_Save(const QString& file_name, std::unique_ptr<TDocumentLock>* lock);
    void Start_New_Document();
    void Recover(const TRecoveryCopy& copy);
    TFlowEnd Keep_Recovery_Copy();
    void Set_Working_Folder_Of(const QString& file_name);
    QString Shown_Name() const;

    QMainWindow* d_window;
    TDocumentSession& d_session;
    TSettings& d_settings;
    TWindowMessages& d_messages;
    TRecentMenu& d_recent;
    QString d_error;
    // The lock of the open document's file, and what that file was when it
    // was opened or last saved.
    std::unique_ptr<TDocumentLock> d_lock;
    TFileIdentity d_identity;
    TRecoveryStore d_recovery;
    TAutosave* d_autosave;
};

#endif
