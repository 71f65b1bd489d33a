// TModalScript answers the modal dialogs that a flow under test opens, one
// step per dialog and in order, from a timer: the flows run their own modal
// loops, so the answers must come from inside them. A dialog that no step
// expects, or that is not of the kind the step expects, is rejected and
// counted, so that a wrong flow fails its test instead of hanging it.
#ifndef MODALSCRIPT_H
#define MODALSCRIPT_H

#include <deque>
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// What a message box showed when it was answered.
struct TBoxSeen
{
    QString text;
    QString informative_text;
    QString detailed_text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
};

// What a file dialog showed when it was answered.
struct TFileDialogSeen
{
    QString caption;
    QString directory;
    QStringList name_filters;
};

class TModalScript
{
public:
    using TStep = std::function<bool(QWidget* dialog)>;

    TModalScript()
    {
        d_timer.setInterval(5);
        QObject::connect(&d_timer, &QTimer::timeout, [this]() { Poll(); });
        d_timer.start();
    }

    // Clicks the button in a message box; the box's content goes to seen, and
    // while_open runs before the click, while the box is still shown.
    void Answer_Box(QMessageBox::StandardButton button, TBoxSeen* seen = nullptr,
                    std::function<void()> while_open = nullptr)
    {
        d_steps.push_back([button, seen, while_open](QWidget* dialog) {
            QMessageBox* box = qobject_cast<QMessageBox*>(dialog);
            if (!box || !box->button(button))
                return false;
            if (while_open)
                while_open();
            if (seen) {
                seen->text = box->text();
                seen->informative_text = box->informativeText();
                seen->detailed_text = box->detailedText();
                seen->icon = box->icon();
                seen->buttons = box->standardButtons();
                seen->default_button = box->standardButton(box->defaultButton());
            }
            box->button(button)->click();
            return true;
        });
    }

    // Chooses the file in a file dialog.
    void Choose_File(const QString& file_name, TFileDialogSeen* seen = nullptr)
    {
        d_steps.push_back([file_name, seen](QWidget* dialog) {
            QFileDialog* file_dialog = qobject_cast<QFileDialog*>(dialog);
            if (!file_dialog)
                return false;
            Record(file_dialog, seen);
            // The name goes straight into the name field: selectFile would
            // make a path in a missing folder relative to the dialog's.
            QLineEdit* name_edit = file_dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name_edit)
                return false;
            name_edit->setText(file_name);
            // QFileDialog::accept is protected; as a slot it is reached by name.
            QMetaObject::invokeMethod(file_dialog, "accept", Qt::DirectConnection);
            return true;
        });
    }

    void Cancel_File_Dialog(TFileDialogSeen* seen = nullptr)
    {
        d_steps.push_back([seen](QWidget* dialog) {
            QFileDialog* file_dialog = qobject_cast<QFileDialog*>(dialog);
            if (!file_dialog)
                return false;
            Record(file_dialog, seen);
            file_dialog->reject();
            return true;
        });
    }

    int Remaining_Steps() const { return static_cast<int>(d_steps.size()); }
    int Unexpected_Dialogs() const { return d_unexpected; }

private:
    static void Record(const QFileDialog* file_dialog, TFileDialogSeen* seen)
    {
        if (!seen)
            return;
        seen->caption = file_dialog->windowTitle();
        seen->directory = file_dialog->directory().absolutePath();
        seen->name_filters = file_dialog->nameFilters();
    }

    void Poll()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        const bool answered = !d_steps.empty() && d_steps.front()(dialog);
        if (!d_steps.empty())
            d_steps.pop_front();
        if (!answered) {
            ++d_unexpected;
            if (QDialog* plain = qobject_cast<QDialog*>(dialog))
                plain->reject();
            else
                dialog->close();
        }
    }

    std::deque<TStep> d_steps;
    int d_unexpected = 0;
    QTimer d_timer;
};

#endif // MODALSCRIPT_H
