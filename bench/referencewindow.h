#ifndef REFERENCEWINDOW_H
#define REFERENCEWINDOW_H

// A main window of the same Qt widgets as the program's, in the same places
// and with the same texts and icons, built with Qt alone: no settings, no
// document, no signal connections. Its start-up is what Qt itself needs to
// show such a window; the program's start-up is compared with it as well as
// with a bare QMainWindow.

class QMainWindow;

class TReferenceWindow
{
public:
    static QMainWindow* Make();

private:
    static void Add_Menus_And_Tool_Bar(QMainWindow* window);
    static void Add_Status_Bar(QMainWindow* window);
    static void Add_Central_Widget(QMainWindow* window);
    static void Add_Docks(QMainWindow* window);
};

#endif
