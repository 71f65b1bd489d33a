#include <QApplication>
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

namespace {

// The files named on the command line, made absolute: the window keeps the
// names (the recent files among them), which must stay right wherever the
// program is started next.
QStringList Files_From_Command_Line(const QApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plotboard - annotated picture reports"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A Plotboard document (.plotsheet, or a legacy .pbd) to open, or "
                                                "an image file to import as a new page."),
                                 QStringLiteral("[FILE...]"));
    // Ends the program after --help, --version or an unknown option.
    parser.process(application);

    QStringList file_names;
    for (const QString& argument : parser.positionalArguments())
        file_names << QFileInfo(argument).absoluteFilePath();
    return file_names;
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
    const QStringList file_names = Files_From_Command_Line(application);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plotboard.png")));

    // The window is deleted before the application object, which the
    // widgets need for their destruction.
    TPlotboard* window = new TPlotboard();
    const TTerminationWatch termination;
    QObject::connect(&termination, &TTerminationWatch::Termination_Requested, window, &TPlotboard::End_On_Termination);
    window->show();
    window->Offer_Recovery();
    if (!file_names.isEmpty())
        window->Open_Files(file_names);
    const int result = QApplication::exec();
    delete window;
    return result;
}
