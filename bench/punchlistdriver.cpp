// The punch list's flows of the benchmark's window driver.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>

#include "benchfailure.h"
#include "displaywidget.h"
#include "documentsession.h"
#include "labelwidget.h"
#include "plotboard.h"
#include "plotboardtest.h"

namespace {

template <class TWidget>
TWidget* Child_With_Tool_Tip(QWidget* parent, const QString& tool_tip)
{
    for (TWidget* child : parent->findChildren<TWidget*>())
        if (child->toolTip() == tool_tip)
            return child;
    TBenchFailure::Require(false, QStringLiteral("no control \"%1\"").arg(tool_tip));
    return nullptr;
}

} // namespace

// The filter follows the field's every change, as it does a key typed.
void TPlotboardTest::Type_Search(const QString& text)
{
    Child_With_Tool_Tip<QLineEdit>(d_window->d_label_widget, QStringLiteral("Search Items"))->setText(text);
    Repaint_View();
}

// As the user picks the status in the item panel's box.
void TPlotboardTest::Choose_Status(TItemStatus status)
{
    QComboBox* box = Child_With_Tool_Tip<QComboBox>(d_window->d_label_widget, QStringLiteral("Item Status"));
    const int index = box->findText(Status_Name(status));
    box->setCurrentIndex(index);
    emit box->activated(index);
    Repaint_View();
}

// The list's and the panel's deferred work done, the page view drawn.
void TPlotboardTest::Repaint_View()
{
    QApplication::processEvents();
    d_window->d_display_widget->viewport()->repaint();
}

void TPlotboardTest::Show_Actual_Size()
{
    d_window->d_display_widget->Set_Zoom(1.0);
    Repaint_View();
}

int TPlotboardTest::Shown_Entry_Count() const
{
    return d_window->d_label_widget->findChild<QListView*>()->model()->rowCount();
}

TItemStatus TPlotboardTest::Item_Status(int page_id, int item_id) const
{
    const TDataItem* item = d_window->d_data.Find_Item(page_id, item_id);
    TBenchFailure::Require(item != nullptr, QStringLiteral("no item %1").arg(item_id));
    return Status_Of(*item);
}
