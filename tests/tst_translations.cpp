// The window in the user's language, TTranslations: the language chosen from
// the user's languages and the command line, the program's own texts and
// Qt's in the window, and a finished translation of every text in the
// translated sources.
#include <memory>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "documentcommands.h"
#include "itemcounts.h"
#include "itemfieldseditor.h"
#include "itemfilter.h"
#include "pdfsource.h"
#include "pictureinfo.h"
#include "plotboard.h"
#include "recentmenu.h"
#include "reindexdialog.h"
#include "translations.h"
#include "windowtest.h"

namespace {

// The %1 and %L1 places of a text, each once.
QSet<QString> Places(const QString& text)
{
    // The "L" stays part of the captured place, so %1 and %L1 count as different places, while "%1
    // of %1" gives the one place %1. The expression is static, so it is compiled once for the
    // hundred and more messages it is run on.
    static const QRegularExpression place(QStringLiteral("%L?\\d+"));
    QSet<QString> places;
    for (auto match = place.globalMatch(text); match.hasNext();)
        places << match.next().captured();
    return places;
}

// A single "&" marks the menu key; "&&" shows one.
bool Has_Menu_Key(const QString& text)
{
    // The text is copied because remove changes the string it is called on. With the pairs gone, a
    // remaining "&" is a key mark: "Cut && Paste" has none, "Cut && &Paste" has one.
    return QString(text).remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

// What is wrong with the messages of a .ts file: each is named with its
// context and source text.
QStringList Faults_Of_Messages(const QDomDocument& ts)
{
    // A message gets at most one fault, the first that applies in the order below; an empty list
    // means that nothing was found.
    QStringList faults;
    const QDomNodeList contexts = ts.elementsByTagName(QStringLiteral("context"));
    for (int c = 0; c < contexts.size(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
             message = message.nextSiblingElement(QStringLiteral("message"))) {
            // The source text is both the name of the message in a fault and the measure for its
            // translation's places and menu key.
            const QString source = message.firstChildElement(QStringLiteral("source")).text();
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            const QString where = name + QStringLiteral(": ") + source;
            // A finished translation carries no type attribute. Qt's tools write one for the other
            // states, such as "unfinished" or "vanished", and its value goes into the fault. This
            // check comes first, so an unfinished text that is also empty is reported as
            // unfinished.
            if (translation.hasAttribute(QStringLiteral("type")))
                faults << where + QStringLiteral(" is ") + translation.attribute(QStringLiteral("type"));
            else if (translation.text().isEmpty())
                faults << where + QStringLiteral(" has no translation");
            else if (Places(translation.text()) != Places(source))
                faults << where + QStringLiteral(" has other places than its translation");
            else if (Has_Menu_Key(translation.text()) != Has_Menu_Key(source))
                faults << where + QStringLiteral(" has its menu key, or its translation has one, not both");
        }
    }
    return faults;
}

// The key of a menu text: the character after its single "&", in lower
// case, as Alt or the open menu takes it; nothing without one.
QString Menu_Key(const QString& text)
{
    // The loop stops one short of the end, so that the character after an "&" can be read; an "&"
    // that ends the text marks no key. "Save && E&xit" gives "x": the pair at 5 and 6 is passed
    // over, and the "&" at 9 marks the character at 10.
    for (int index = 0; index + 1 < text.size(); ++index) {
        if (text.at(index) != QLatin1Char('&'))
            continue;
        // Lower case makes "&Save" and "&send" clash, as they would at the keyboard, where Alt+S
        // stands for both.
        if (text.at(index + 1) != QLatin1Char('&'))
            return text.at(index + 1).toLower();
        // This passes over the second "&" of a pair. Without it, "&&x" would be read as a literal
        // "&" followed by the key "x".
        ++index;
    }
    return QString();
}

// What is wrong with the keys of a menu's entries, each fault named with the
// menu's title: two entries with one key, or, where keys are wanted, an
// entry without one.
QStringList Faults_Of_Keys(const QString& title, const QList<QAction*>& actions, bool keys_wanted)
{
    // The faults come in the order of the entries. Both checks read the entry's text as it is now,
    // so a menu filled on opening has to be filled before its actions are passed in.
    QStringList faults;
    QHash<QString, QString> entry_of_key;
    for (QAction* action : actions) {
        // A separator is an action too, but it has no text to mark a key in and would be reported
        // where keys are wanted.
        if (action->isSeparator())
            continue;
        const QString key = Menu_Key(action->text());
        const QString where = title + QStringLiteral(": ") + action->text();
        if (key.isEmpty() && keys_wanted)
            faults << where + QStringLiteral(" has no key");
        else if (!key.isEmpty() && entry_of_key.contains(key))
            faults << where + QStringLiteral(" has the key of ") + entry_of_key.value(key);
        // The later entry replaces the earlier one, so a third entry with the same key is reported
        // against the second. Entries without a key all land under the empty string, which does no
        // harm: the lookup above is made only for a key that is not empty.
        entry_of_key.insert(key, action->text());
    }
    return faults;
}

// The menus opened from the actions and from theirs, each filled as it is
// when it opens.
QList<QMenu*> Menus_Under(const QList<QAction*>& actions)
{
    // The list is depth first: a menu comes before the menus opened from it. An action without a
    // menu adds nothing, which ends the recursion.
    QList<QMenu*> menus;
    for (QAction* action : actions)
        if (QMenu* menu = action->menu()) {
            // The menus are not opened here, so the signal is emitted by hand for the slots that
            // fill a menu on opening. It has to come before menu->actions() is read, or the
            // entries added by those slots would be missed.
            emit menu->aboutToShow();
            menus << menu << Menus_Under(menu->actions());
        }
    return menus;
}

QString Source_Folder()
{
    // The folder is a macro set by the build, so the test finds the sources whatever folder it is
    // started in.
    return QStringLiteral(PLOTBOARD_SOURCE_DIR);
}

} // namespace

// Each test here runs once for every row of its _data function, and Qt Test pairs the two by name,
// so they must be renamed together. The tests that look at texts in this process make a
// TTranslations on their own stack before any window, dialog or text; the last two start other
// programs instead, the program itself and lupdate.
class TPlotboardTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_First_User_Language_The_Program_Speaks_Is_Chosen_data();
    void Test_First_User_Language_The_Program_Speaks_Is_Chosen();
    void Test_Window_Model_And_Qt_Speak_The_Language_data();
    void Test_Window_Model_And_Qt_Speak_The_Language();
    void Test_Panel_Dialogs_And_Status_Bar_Speak_The_Language_data();
    void Test_Panel_Dialogs_And_Status_Bar_Speak_The_Language();
    void Test_Menus_Speak_The_Language_With_A_Key_For_Each_Entry_data();
    void Test_Menus_Speak_The_Language_With_A_Key_For_Each_Entry();
    void Test_Command_Line_Language_Overrides_The_System_data();
    void Test_Command_Line_Language_Overrides_The_System();
    void Test_Every_Text_Has_A_Finished_Translation_data();
    void Test_Every_Text_Has_A_Finished_Translation();
};

// The languages are in the user's order of preference, with a region as the system gives it; the
// result is a bare language code.
void TPlotboardTest::Test_First_User_Language_The_Program_Speaks_Is_Chosen_data()
{
    QTest::addColumn<QStringList>("user_languages");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("a region of French") << QStringList{"fr-CA", "de-DE"} << "fr";
    // English has to count as a language the program speaks. If it were merely the fallback, the
    // search would go on past "en-US" and choose German.
    QTest::newRow("English before German") << QStringList{"en-US", "de-DE"} << "en";
    // Portuguese is passed over rather than ending the search in the fallback, and "de-AT" matches
    // German by its language, without regard to the region.
    QTest::newRow("an unknown language before German") << QStringList{"pt-BR", "de-AT"} << "de";
    // A list with no language the program speaks, or an empty one as in the next row, falls back
    // to English.
    QTest::newRow("the C locale") << QStringList{"C"} << "en";
    QTest::newRow("none") << QStringList() << "en";
}

void TPlotboardTest::Test_First_User_Language_The_Program_Speaks_Is_Chosen()
{
    QFETCH(QStringList, user_languages);
    QFETCH(QString, language);
    QCOMPARE(TTranslations::Language_For(user_languages), language);
}

void TPlotboardTest::Test_Window_Model_And_Qt_Speak_The_Language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("clear_list");
    // The box's title is looked for inside its text, and box_text is only the end of the sentence,
    // as the name of the file comes before it.
    QTest::addColumn<QString>("box_title");
    QTest::addColumn<QString>("box_text");
    QTest::addColumn<QString>("pdf_failure");
    QTest::addColumn<QString>("qt_yes");
    QTest::addColumn<QString>("qt_cancel");
    QTest::newRow("English") << "en"
                             << "&Undo"
                             << "&Clear List"
                             << "File Not Found"
                             << "no longer exists; it is taken off the list of recent files."
                             << "gone.pdf does not exist"
                             << "&Yes"
                             << "Cancel";
    QTest::newRow("German") << "de"
                            << "&Rückgängig"
                            << "Liste &leeren"
                            << "Datei nicht gefunden"
                            << "existiert nicht mehr; sie wird aus der Liste der zuletzt geöffneten Dateien entfernt."
                            << "gone.pdf existiert nicht"
                            << "&Ja"
                            << "Abbrechen";
    QTest::newRow("French") << "fr"
                            << "&Annuler"
                            << "&Effacer la liste"
                            << "Fichier introuvable"
                            << "n’existe plus\u00a0; il est retiré de la liste des fichiers récents."
                            << "gone.pdf n’existe pas"
                            << "&Oui"
                            << "Annuler";
}

// The window is made after the language is set, as the program makes it.
void TPlotboardTest::Test_Window_Model_And_Qt_Speak_The_Language()
{
    QFETCH(QString, language);
    QFETCH(QString, undo);
    QFETCH(QString, clear_list);
    QFETCH(QString, box_title);
    QFETCH(QString, box_text);
    QFETCH(QString, pdf_failure);
    QFETCH(QString, qt_yes);
    QFETCH(QString, qt_cancel);
    // This comes before the window, whose actions take their texts while it is made. Being
    // declared first, it also outlives the window, since locals are destroyed in reverse order.
    const TTranslations translations(language);
    // An empty failure means that Qt's own texts were found. Checked here, a missing Qt
    // translation is named as such instead of showing up as a wrong button text at the end.
    QCOMPARE(translations.Qt_Texts_Failure(), QString());
    // The folder is new and empty, so neither gone.pdf nor gone.plotsheet exists in it.
    QTemporaryDir folder;
    const QString gone = folder.filePath(QStringLiteral("gone.pdf"));

    const auto window = std::make_unique<TPlotboard>();
    QCOMPARE(window->d_action_undo->text(), undo);
    QCOMPARE(Menu_Entries(window->d_recent_menu).last(), clear_list);
    TModalScript script;
    TBoxSeen box;
    // The answer is set up before Open_Recent is called, because the message box is modal and the
    // call does not come back until it is closed. What the box showed is kept in box for the
    // checks after it.
    script.Answer_Box(QMessageBox::Ok, &box);
    window->d_document_commands->Open_Recent(folder.filePath(QStringLiteral("gone.plotsheet")));
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // The title must be the whole content of a markup element, between ">" and "<", so a longer
    // heading that merely contains it does not pass.
    QVERIFY2(box.text.contains(QLatin1Char('>') + box_title + QLatin1Char('<')), qPrintable(box.text));
    QVERIFY2(box.informative_text.contains(box_text), qPrintable(box.informative_text));

    // The failure names the file without its folder, which is why the expected text can be fixed
    // although the temporary folder differs from run to run.
    QCOMPARE(TPdfSource(gone).Failure(), pdf_failure);

    // The box is not shown; its standard buttons exist once it is constructed. Their texts come
    // from Qt's translations and not from the program's.
    QMessageBox question(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.button(QMessageBox::Yes)->text(), qt_yes);
    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), qt_cancel);
}

void TPlotboardTest::Test_Panel_Dialogs_And_Status_Bar_Speak_The_Language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reindex_title");
    QTest::addColumn<QString>("status_in_panel");
    QTest::addColumn<QString>("filter_choice");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("caption");
    QTest::newRow("English") << "en"
                             << "Reindex Items"
                             << "In Progress"
                             << "Not Done"
                             << "3 items \u00b7 2 open \u00b7 1 in progress \u00b7 1 shown"
                             << "Taken 3 Jan 2027 14:05 \u00b7 48.13743\u00b0 N, 11.57549\u00b0 E";
    // The German row differs in more than words: the date has no leading zeros, 3.1.2027, and east
    // is "O". The French row writes the same day as 03/01/2027.
    QTest::newRow("German") << "de"
                            << "Elemente neu nummerieren"
                            << "In Arbeit"
                            << "Nicht erledigt"
                            << "3 Elemente \u00b7 2 offen \u00b7 1 in Arbeit \u00b7 1 angezeigt"
                            << "Aufgenommen 3.1.2027 14:05 \u00b7 48.13743\u00b0 N, 11.57549\u00b0 O";
    QTest::newRow("French") << "fr"
                            << "Renuméroter les éléments"
                            << "En cours"
                            << "Non terminés"
                            << "3 éléments \u00b7 2 ouvert(s) \u00b7 1 en cours \u00b7 1 affiché(s)"
                            << "Prise le 03/01/2027 14:05 \u00b7 48.13743\u00b0 N, 11.57549\u00b0 E";
}

// The item list's CSV names the statuses in English in every language.
void TPlotboardTest::Test_Panel_Dialogs_And_Status_Bar_Speak_The_Language()
{
    QFETCH(QString, language);
    QFETCH(QString, reindex_title);
    QFETCH(QString, status_in_panel);
    QFETCH(QString, filter_choice);
    QFETCH(QString, counts);
    QFETCH(QString, caption);
    const TTranslations translations(language);

    QCOMPARE(TReindexDialog(nullptr).windowTitle(), reindex_title);
    const TItemFieldsEditor editor(nullptr);
    // The status box is told from the panel's other combo boxes by not being editable, which holds
    // in every language. A second box that is not editable would make this pick ambiguous, as the
    // last one found is kept.
    QComboBox* status_box = nullptr;
    for (QComboBox* box : editor.findChildren<QComboBox*>())
        if (!box->isEditable())
            status_box = box;
    QVERIFY(status_box != nullptr);
    // The entry is found by the status stored as its data, not by its text. If it were missing,
    // findData would give -1 and itemText an empty string, and the comparison would fail.
    QCOMPARE(status_box->itemText(status_box->findData(int(TItemStatus::In_Progress))), status_in_panel);
    QCOMPARE(Status_Name(TItemStatus::In_Progress), QStringLiteral("In Progress"));
    QCOMPARE(Status_Choice_Name(TStatusChoice::Not_Done), filter_choice);

    TItemCounts item_counts;
    item_counts.total = 3;
    // Two open and one in progress make up the total of 3. The two statuses with a count of 0 do
    // not appear in the expected line.
    item_counts.by_status = {2, 1, 0, 0};
    item_counts.shown = 1;
    QCOMPARE(Item_Counts_Text(item_counts), counts);
    TPictureInfo info;
    info.taken = QDateTime(QDate(2027, 1, 3), QTime(14, 5));
    // Latitude comes first. Both numbers are positive, which the caption shows as north and east,
    // with five decimals.
    info.place = TGeoPoint{48.13743, 11.57549};
    QCOMPARE(info.Caption(), caption);
}

void TPlotboardTest::Test_Menus_Speak_The_Language_With_A_Key_For_Each_Entry_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file_menu");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("export_pdf");
    QTest::newRow("English") << "en"
                             << "&File"
                             << "&Save"
                             << "Export &PDF ...";
    QTest::newRow("German") << "de"
                            << "&Datei"
                            << "&Speichern"
                            << "&PDF exportieren ...";
    QTest::newRow("French") << "fr"
                            << "&Fichier"
                            << "&Enregistrer"
                            << "Exporter en &PDF ...";
}

// Each entry's key is its own in its menu: in the menu bar, its menus and
// theirs, and a marker's menu, whose outlines and statuses are listed by
// their names, as their boxes show them.
void TPlotboardTest::Test_Menus_Speak_The_Language_With_A_Key_For_Each_Entry()
{
    QFETCH(QString, language);
    QFETCH(QString, file_menu);
    QFETCH(QString, save);
    QFETCH(QString, export_pdf);
    // As with the other window test, the language has to be set before the window makes its menus.
    const TTranslations translations(language);
    const auto window = std::make_unique<TPlotboard>();
    QCOMPARE(window->menuBar()->actions().first()->text(), file_menu);
    QCOMPARE(window->d_action_save->text(), save);
    QCOMPARE(window->d_action_export_pdf->text(), export_pdf);

    // A recent file's entry, numbered for the keyboard, beside Clear List.
    window->d_recent->Remember(QStringLiteral("/plans/a.plotsheet"));
    // Keys are wanted in the bar itself and in the menus below it. The recent file is remembered
    // before this, so Menus_Under, which lets the menus fill themselves, finds its entry there.
    QStringList faults = Faults_Of_Keys(QStringLiteral("menu bar"), window->menuBar()->actions(), true);
    for (QMenu* menu : Menus_Under(window->menuBar()->actions()))
        faults << Faults_Of_Keys(menu->title(), menu->actions(), true);
    faults << Faults_Of_Keys(QStringLiteral("marker menu"), window->d_item_menu->actions(), true);
    // The entries in the marker menu's own menus may go without a key, but two of them with the
    // same key are still a fault.
    for (QMenu* menu : Menus_Under(window->d_item_menu->actions()))
        faults << Faults_Of_Keys(menu->title(), menu->actions(), false);
    // The faults are gathered over all menus and shown one to a line, so a single run names every
    // clash in the language.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TPlotboardTest::Test_Command_Line_Language_Overrides_The_System_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("output");
    QTest::newRow("German system") << "de_DE.UTF-8" << QStringList{"--help"} << 0
                                   << "Plotboard - Berichte aus kommentierten Bildern";
    QTest::newRow("French asked on a German system")
        << "de_DE.UTF-8" << QStringList{"--lang", "fr", "--help"} << 0 << "Plotboard - rapports d’images annotées";
    QTest::newRow("English asked on a French system")
        << "fr_FR.UTF-8" << QStringList{"--lang", "en", "--help"} << 0 << "Plotboard - annotated picture reports";
    // This row also covers the spelling with "=" and a region after an underscore: "de_AT" has to
    // be taken as German.
    QTest::newRow("German asked on a C system")
        << "C.UTF-8" << QStringList{"--lang=de_AT", "--help"} << 0 << "Die Sprache des Fensters (en, de, fr)";
    // The refusal is in German, the system's language, since there are no texts in the one asked
    // for. There is no --help here, so the exit code of 1 comes from the refusal.
    QTest::newRow("unknown language on a German system")
        << "de_DE.UTF-8" << QStringList{"--lang", "xx"} << 1
        << "Plotboard hat keine Texte in der Sprache „xx“; es spricht en, de, fr.";
}

// The program ends after its help, or after refusing the language, before
// it makes its window.
void TPlotboardTest::Test_Command_Line_Language_Overrides_The_System()
{
    QFETCH(QString, system);
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QString, output);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG. Left over from the shell that runs the tests, one
    // of them would decide the language in place of the row's system.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), system);
    QProcess program;
    // The environment must be set before start; a process that is already running does not take it
    // over.
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PLOTBOARD_BINARY), arguments);
    // The wait is at most 30 seconds. It fails as well if the program could not be started, or if
    // it opened its window and stayed.
    QVERIFY(program.waitForFinished(30000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exit_code);
    // Both streams are read, so a row need not say whether its text is printed as help or as an
    // error.
    const QString printed = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(printed.contains(output), qPrintable(printed));
}

void TPlotboardTest::Test_Every_Text_Has_A_Finished_Translation_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// lupdate brings a copy of the translation up to date with the sources: a
// text new or changed there comes in unfinished, one gone from there stays as
// vanished.
void TPlotboardTest::Test_Every_Text_Has_A_Finished_Translation()
{
    QFETCH(QString, language);
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("plotboard_%1.ts").arg(language));
    // lupdate writes into the file it is given, so it gets a copy and the translations in the
    // source folder stay as they are.
    QVERIFY(QFile::copy(QDir(Source_Folder()).filePath(QStringLiteral("translations/plotboard_%1.ts").arg(language)),
                        copy));
    // QFile::copy takes over the permissions of the original, so from a read-only source tree the
    // copy would be read-only too and lupdate could not write it.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess lupdate;
    // The list of sources passed below has a relative path, which is resolved against this folder.
    lupdate.setWorkingDirectory(Source_Folder());
    lupdate.start(QStringLiteral(PLOTBOARD_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("@translations/sources.txt"), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QVERIFY2(lupdate.readAllStandardError().isEmpty(), "lupdate warns about the sources");

    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument ts;
    QVERIFY(ts.setContent(&file));
    // A file without messages would have no faults and would pass; this makes sure that there is
    // something to check.
    QVERIFY(ts.elementsByTagName(QStringLiteral("message")).size() > 100);
    const QStringList faults = Faults_Of_Messages(ts);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_translations.moc"
