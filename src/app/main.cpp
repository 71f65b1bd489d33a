#include <cstdio>

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <QStyleFactory>
#include <QThreadPool>

#include "filewriting.h"
#include "plotboard.h"
#include "processors.h"
#include "terminationwatch.h"
#include "translations.h"

namespace {

QCommandLineOption Language_Option()
{
    return QCommandLineOption(QStringLiteral("lang"),
                              QCoreApplication::translate("main", "The language of the window (%1) instead of the "
                                                                  "system's.")
                                  .arg(TTranslations::Languages().join(QStringLiteral(", "))),
                              QCoreApplication::translate("main", "language"));
}

// The language is needed before the help's texts are made: a first reading
// of the command line takes --lang alone and leaves the rest, errors
// included, to the second.
QString Language_From_Command_Line(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption language = Language_Option();
    parser.addOption(language);
    parser.parse(arguments);
    return parser.value(language);
}

// The files named on the command line, made absolute: the window keeps the
// names (the recent files among them), which must stay right wherever the
// program is started next.
QStringList Files_From_Command_Line(const QApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Plotboard - annotated picture reports"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(Language_Option());
    parser.addPositionalArgument(QCoreApplication::translate("main", "FILE"),
                                 QCoreApplication::translate("main", "A Plotboard document (.plotsheet, or a legacy "
                                                                     ".pbd) to open, or an image file to import as "
                                                                     "a new page."),
                                 QCoreApplication::translate("main", "[FILE...]"));
    // Ends the program after --help, --version or an unknown option.
    parser.process(application);

    QStringList file_names;
    for (const QString& argument : parser.positionalArguments())
        file_names << QFileInfo(argument).absoluteFilePath();
    return file_names;
}

void Print_Error(const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
}

} // namespace

int main(int argc, char* argv[])
{
    Ignore_File_Size_Signal();
    // Qt 5 draws at a screen's pixel ratio only when told before the
    // application object is made.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication application(argc, argv);
    QThreadPool::globalInstance()->setMaxThreadCount(Usable_Processors());
    QApplication::setApplicationVersion(QStringLiteral(PLOTBOARD_VERSION));
    // Message boxes take it as their title, instead of the executable's name.
    QApplication::setApplicationDisplayName(QStringLiteral("Plotboard"));
    // A language the program does not speak is refused once the rest of the
    // command line is read, in the system's language.
    const QString asked = Language_From_Command_Line(QApplication::arguments());
    const QString language = asked.isEmpty() ? QString() : TTranslations::Language_Of(asked);
    const bool spoken = asked.isEmpty() || TTranslations::Languages().contains(language);
    const TTranslations translations(asked.isEmpty() || !spoken ? TTranslations::System_Language() : language);
    const QStringList file_names = Files_From_Command_Line(application);
    if (!spoken) {
        Print_Error(QCoreApplication::translate("main", "Plotboard has no texts in the language \"%1\"; it speaks %2.")
                        .arg(asked, TTranslations::Languages().join(QStringLiteral(", "))));
        return 1;
    }
    if (!translations.Qt_Texts_Failure().isEmpty())
        Print_Error(translations.Qt_Texts_Failure());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plotboard.png")));

    // The window is deleted before the application object, which the
    // widgets need for their destruction.
    TPlotboard* window = new TPlotboard();
    const TTerminationWatch termination;
    // A termination while a dialog of the start is open ends that dialog's
    // loop; the main loop, not running yet, would not see the request.
    bool terminated = false;
    QObject::connect(&termination, &TTerminationWatch::Termination_Requested, window,
                     [&terminated]() { terminated = true; });
    QObject::connect(&termination, &TTerminationWatch::Termination_Requested, window, &TPlotboard::End_On_Termination);
    window->show();
    window->Offer_Recovery();
    if (!terminated && !file_names.isEmpty())
        window->Open_Files(file_names);
    const int result = terminated ? 0 : QApplication::exec();
    delete window;
    return result;
}
