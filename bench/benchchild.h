#ifndef BENCHCHILD_H
#define BENCHCHILD_H

// TBenchChild holds the measurements that need a process of their own: the
// start-up of the main window (or of the same widgets built with Qt alone, or
// of a bare QMainWindow) as a whole process,
// the peak resident memory of opening a document in a fresh process that
// nothing else has touched, and of showing each of its pages once, and the
// resident memory of such a process once it shows one of the document's
// pages. The benchmark re-executes itself with a flag that
// names the child's job; the parent side starts the child and reads its result.
// Start-up is timed from a small process of its own between the benchmark and
// the child: forking from the benchmark, which by then holds the pictures of
// every flow, would add the same large cost to both start-ups and hide part of
// the difference between them. It ends when the child reports its window
// shown and the event loop idle; the child's exit is timed apart.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QMainWindow;
class QProcess;

class TBenchChild
{
public:
    // Child side: the job named by the first argument, or -1 when the
    // arguments name none.
    static int Run(int argc, char* argv[]);

    // Parent side.
    enum class TWindow
    {
        Program,
        Reference,
        Bare
    };
    struct TStartup
    {
        double shown_ms = 0.0;
        double ended_ms = 0.0;
    };
    static TStartup Startup(const QString& program, TWindow window);
    // With a budget for the picture cache, every page is shown once after
    // the open; without one (0), the open alone shows its first page.
    struct TPeakMemory
    {
        double before_open_mb = 0.0;
        double after_open_mb = 0.0;
        // One decoded picture, the last one shown, and the bytes that all
        // pictures keep.
        double picture_mb = 0.0;
        double kept_mb = 0.0;
    };
    static TPeakMemory Peak_Memory(const QString& program, const QString& document, qint64 budget = 0);
    // In kilobytes, with the page of that number (from 1) shown and what the
    // flows freed given back to the system.
    static double Resident_Kb(const QString& program, const QString& document, int page_number);

private:
    static const char* Startup_Flag(TWindow window);
    static QMainWindow* Make_Window(TWindow window);
    static int Run_Startup(int argc, char* argv[], TWindow kind);
    static int Run_Startup_Timer(int argc, char* argv[], const char* startup_flag);
    static int Run_Peak_Memory(int argc, char* argv[], const QString& document, qint64 budget);
    static int Run_Resident(int argc, char* argv[], const QString& document, int page_number);
    static void Start_Like_The_Program();
    static qint64 Status_Kb(const QByteArray& key);
    static QString Run_Child(const QString& program, const QStringList& arguments);
    static void Require_Normal_End(QProcess& process, const QStringList& arguments);
};

#endif
