#ifndef ITEMLISTVIEW_H
#define ITEMLISTVIEW_H

// TItemListView is the item list's view: a list view whose internal drags
// move the selected entries between the others by moving the model's rows,
// so that the entries keep everything they hold, as a list widget moves its
// own. Delete and Backspace ask for the selected entries' items to be
// removed, as they do in the page view.

#include <QListView>

class QDropEvent;
class QKeyEvent;
class QWidget;

class TItemListView : public QListView
{
    Q_OBJECT

public:
    explicit TItemListView(QWidget* parent);

signals:
    void Delete_Requested();

protected:
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Drop_Row(const QDropEvent* event) const;
};

#endif
