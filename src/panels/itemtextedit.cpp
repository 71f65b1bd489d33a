#include "itemtextedit.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStringList>
#include <QTextCursor>

#include "documentfields.h"

namespace {

// Lines the field shows at once before it scrolls.
const int Shown_Lines = 3;

} // namespace

TItemTextEdit::TItemTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const int frame = 2 * (frameWidth() + static_cast<int>(document()->documentMargin()));
    setFixedHeight(Shown_Lines * fontMetrics().lineSpacing() + frame);
    connect(this, &QPlainTextEdit::textChanged, this, &TItemTextEdit::Keep_Within_Length);
}

QString TItemTextEdit::Item_Text() const
{
    QStringList lines = toPlainText().split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.simplified();
    return lines.join(QLatin1Char('\n')).trimmed();
}

void TItemTextEdit::Show_Text(const QString& text)
{
    if (toPlainText() != text)
        setPlainText(text);
}

// Shift+Enter is turned into a plain line feed: the editor's own would be a
// line separator within the paragraph.
void TItemTextEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        insertPlainText(QStringLiteral("\n"));
    else
        emit Editing_Finished();
    event->accept();
}

// A context menu or a completer taking the focus is no end of editing, as
// for a line edit.
void TItemTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        emit Editing_Finished();
}

// What goes beyond the longest text is taken back from before the cursor,
// where it was just typed or pasted, or from the end where the cursor is
// too near the start. The cursor moves by whole characters, so that no
// surrogate pair is split.
void TItemTextEdit::Keep_Within_Length()
{
    const int excess = toPlainText().size() - max_text_length;
    if (excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    if (cursor.position() < excess)
        cursor.movePosition(QTextCursor::End);
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
    cursor.removeSelectedText();
}
