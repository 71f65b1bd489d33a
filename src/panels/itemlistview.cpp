#include "itemlistview.h"

#include <algorithm>

#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QVector>

TItemListView::TItemListView(QWidget* parent) : QListView(parent) {}

// Without a selection, or with other keys held, the keys do what they do in
// a list view.
void TItemListView::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool delete_key = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (plain && delete_key && selectionModel() && selectionModel()->hasSelection()) {
        emit Delete_Requested();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

// Qt 5.15's list view would insert copies of the dropped entries from their
// mime data and remove the originals. The selected entries are moved in the
// order they are listed, each after the one moved before it; the event taken
// as a copy keeps the drag from removing them, and the list view's own
// handling then only ends the drag, as the accepted event lets it.
void TItemListView::dropEvent(QDropEvent* event)
{
    if (event->source() == this && !event->isAccepted()) {
        const QModelIndexList selected = selectedIndexes();
        QVector<QPersistentModelIndex> moved(selected.begin(), selected.end());
        std::sort(moved.begin(), moved.end());
        int row = Drop_Row(event);
        for (const QPersistentModelIndex& entry : moved) {
            model()->moveRow(QModelIndex(), entry.row(), QModelIndex(), row);
            row = entry.row() + 1;
        }
        event->accept();
        event->setDropAction(Qt::CopyAction);
    }
    QListView::dropEvent(event);
}

// Before the entry under the pointer, or after it in its lower half; at the
// end below the last entry.
int TItemListView::Drop_Row(const QDropEvent* event) const
{
    const QModelIndex target = indexAt(event->pos());
    if (!target.isValid())
        return model()->rowCount();
    const QRect rect = visualRect(target);
    return event->pos().y() < rect.center().y() ? target.row() : target.row() + 1;
}
