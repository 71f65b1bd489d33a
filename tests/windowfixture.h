#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

// What the main window's tests start from: TWindowFixture, a base of the test
// class that holds a main window and an empty folder made afresh for every
// test function (or the folder alone, for the tests of a flow without a
// window), a shown window for tests that make their own, the items and
// files they put on its pages and in the folder, and the items the window
// shows.

#include <memory>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QPointF>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include "data.h"
#include "documentsession.h"
#include "itemfixture.h"
#include "plotboard.h"

class TWindowFixture
{
protected:
    // Called from the test's init; false when no folder can be made.
    bool Make_Window_And_Folder()
    {
        const bool made = Make_Folder();
        d_window = std::make_unique<TPlotboard>();
        return made;
    }

    bool Make_Folder()
    {
        d_folder = std::make_unique<QTemporaryDir>();
        return d_folder->isValid();
    }

    // Called from the test's cleanup.
    void Drop_Window_And_Folder()
    {
        d_window.reset();
        d_folder.reset();
    }

    std::unique_ptr<QTemporaryDir> d_folder;
    std::unique_ptr<TPlotboard> d_window;
};

// A new main window, shown.
inline std::unique_ptr<TPlotboard> Make_Shown_Window()
{
    auto window = std::make_unique<TPlotboard>();
    window->show();
    return window;
}

// The items of the page the session shows, in page order; none when it
// shows no page.
inline std::vector<TDataItem> Shown_Page_Items(const TDocumentSession& session)
{
    const TPageItem* page = session.Data().Get_Page(session.Shown_Page_Id());
    return page ? page->data_items : std::vector<TDataItem>();
}

// Writes the bytes as the whole content of the file; false when that fails.
inline bool Write_File(const QString& file_name, const QByteArray& bytes)
{
    QFile file(file_name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#endif
