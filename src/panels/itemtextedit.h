// TItemTextEdit is the item panel's field for an item's text: a small editor
// of a few lines that takes texts of up to max_text_length characters. Enter
// ends the editing, as in a one-line field, and Shift+Enter starts a new
// line; the end of editing is reported on Enter and when the field loses the
// focus, and Tab moves on to the next field.
#ifndef ITEMTEXTEDIT_H
#define ITEMTEXTEDIT_H

#include <QPlainTextEdit>
#include <QString>

class QFocusEvent;
class QKeyEvent;

class TItemTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TItemTextEdit(QWidget* parent);

    // The text as it goes into the item: the blanks of every line made
    // single, none at a line's ends, no empty line at the start or the end.
    QString Item_Text() const;
    // Set only when it differs, so that showing the same text again keeps
    // the cursor and does not redraw the field.
    void Show_Text(const QString& text);

signals:
    void Editing_Finished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Keep_Within_Length();
};

#endif // ITEMTEXTEDIT_H
