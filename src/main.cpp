#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "plotboard.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Message boxes take it as their title, instead of the executable's name.
    QApplication::setApplicationDisplayName(QStringLiteral("Plotboard"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plotboard.png")));

    // The window is deleted before the application object, which the
    // widgets need for their destruction.
    TPlotboard* window = new TPlotboard();
    window->show();
    const int result = QApplication::exec();
    delete window;
    return result;
}
