#ifndef WINDOWTEST_H
#define WINDOWTEST_H

// Shared by the main window's tests: a home folder of the test's own, so that
// the settings file is the test's, and modal message boxes answered as the
// user would answer them.

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// HOME is pointed at a fresh temporary folder before the application object
// exists, so that QDir::homePath() names it from the start.
#define PLOTBOARD_WINDOW_TEST_MAIN(TestClass)                       \
    int main(int argc, char* argv[])                                \
    {                                                               \
        QTemporaryDir home;                                         \
        qputenv("HOME", home.path().toLocal8Bit());                 \
        QApplication application(argc, argv);                       \
        TestClass test;                                             \
        return QTest::qExec(&test, argc, argv);                     \
    }

// What the answered box showed.
struct TAnsweredBox
{
    bool shown = false;
    QString text;
    QString informative_text;
    QString detailed_text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
};

// Answers the next modal message box with the given button as soon as the
// event loop runs. When no box is up by then, shown stays false; a box without
// that button is closed unanswered so that the fault fails the test rather
// than hanging it.
inline void Answer_Next_Box(QMessageBox::StandardButton button, TAnsweredBox* seen)
{
    QTimer::singleShot(0, [button, seen]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen->shown = true;
        seen->text = box->text();
        seen->informative_text = box->informativeText();
        seen->detailed_text = box->detailedText();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        seen->default_button = box->standardButton(box->defaultButton());
        if (QAbstractButton* answer = box->button(button))
            answer->click();
        else
            box->done(QMessageBox::NoButton);
    });
}

#endif
