// TWindowMessages is how the window tells the user things and asks: every
// question and error goes through one message box, a bold headline over an
// explanation in rich text (the callers escape what they put in), and what a
// finished flow did shows in the status bar for a few seconds. The box is
// made when the first message comes and then reused, so every piece of its
// content is set afresh each time: an earlier error's detail must not show
// in a question.
#ifndef PLOTBOARD_WINDOWMESSAGES_H
#define PLOTBOARD_WINDOWMESSAGES_H

#include <utility>
#include <vector>

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QMainWindow;
class TMessageBox;

class TWindowMessages
{
public:
    // Buttons that read other than their standard text, as "Save As ...".
    using TButtonTexts = std::vector<std::pair<QMessageBox::StandardButton, QString>>;

    explicit TWindowMessages(QMainWindow* window);

    // The button the user chose.
    int Show(const QString& text, const QString& informative_text, const QString& detailed_text, QMessageBox::Icon icon,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton default_button,
             const TButtonTexts& button_texts = {});
    void Show_Error(const QString& text, const QString& informative_text, const QString& detailed_text = QString());
    void Show_Warning(const QString& text, const QString& informative_text);
    // A warning that lists lines of plain text below the explanation: at
    // most ten of them, then how many more, with the whole list in the
    // box's details, so that the box keeps a size that fits the screen.
    void Show_Warning_List(const QString& text, const QString& informative_text, const QStringList& lines);
    void Show_Done(const QString& text);

private:
    QMainWindow* d_window;
    TMessageBox* d_box = nullptr;
};

#endif
