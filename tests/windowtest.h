#ifndef WINDOWTEST_H
#define WINDOWTEST_H

// Shared by the window, panel and dialog tests: a home folder of the test's
// own, so that every settings file is the test's; TModalScript, which
// answers the modal dialogs a flow under test opens as the user would answer
// them and records what they showed; and the controls found and clicked as
// the user finds and clicks them.

#include <deque>
#include <functional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "testhome.h"

// The main of a window test. Unlike QTEST_MAIN it leaves the screen's own
// resolution in place rather than forcing 96 DPI, as the window tests were
// written against it.
#define PLOTBOARD_WINDOW_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        const TTestHome home;                                                                                          \
        QApplication application(argc, argv);                                                                          \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// The same for a test that starts its own executable again as another
// instance of the program: with the argument first, it runs instance
// (int (int argc, char* argv[])) instead of the tests, in the home folder of
// the test that started it.
#define PLOTBOARD_WINDOW_TEST_MAIN_WITH_INSTANCE(TestClass, argument, instance)                                        \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        if (argc > 1 && qstrcmp(argv[1], argument) == 0)                                                               \
            return instance(argc, argv);                                                                               \
        const TTestHome home;                                                                                          \
        QApplication application(argc, argv);                                                                          \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// What a message box showed when it was answered.
struct TBoxSeen
{
    bool shown = false;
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
    bool shown = false;
    QString caption;
    QString directory;
    QStringList name_filters;
    QFileDialog::FileMode file_mode = QFileDialog::AnyFile;
};

// Answers the modal dialogs that a flow under test opens, one step per dialog
// and in the order they appear, from a timer: the flows run their own modal
// loops, so the answers must come from inside them. The timer polls rather
// than firing once, since each dialog is up only after the one before has
// returned; the same dialog shown twice in a row takes two steps. A dialog
// that no step expects, that is not of the kind its step expects, or that its
// step leaves open is closed with Left_Open and counted, so that a wrong flow
// fails its test instead of hanging it.
class TModalScript
{
public:
    // A result no button gives: the dialog was closed unanswered.
    static constexpr int Left_Open = -1;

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
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box)
                return false;
            Record(box, seen);
            QAbstractButton* answer = box->button(button);
            if (!answer)
                return false;
            if (while_open)
                while_open();
            answer->click();
            return true;
        });
    }

    // Types the name into a file dialog's name field and accepts it.
    void Choose_File(const QString& file_name, TFileDialogSeen* seen = nullptr)
    {
        Type_In_File_Dialog(file_name, seen);
    }

    // Types the name of an existing file into a save dialog, accepts it and
    // answers the dialog's question whether to replace the file. The question
    // comes up inside the accept, while this script's timer is still busy with
    // the file dialog, so a script of its own answers it.
    void Choose_File_To_Replace(const QString& file_name, QMessageBox::StandardButton answer,
                                TBoxSeen* question_seen = nullptr)
    {
        Type_In_File_Dialog(file_name, nullptr,
                            [answer, question_seen](TModalScript& inner) { inner.Answer_Box(answer, question_seen); });
    }

    // Types the names, each in quotes, into a file dialog that takes several
    // files and accepts it.
    void Choose_Files(const QStringList& file_names, TFileDialogSeen* seen = nullptr)
    {
        QStringList quoted;
        for (const QString& file_name : file_names)
            quoted << QLatin1Char('"') + file_name + QLatin1Char('"');
        Type_In_File_Dialog(quoted.join(QLatin1Char(' ')), seen);
    }

    void Cancel_File_Dialog(TFileDialogSeen* seen = nullptr)
    {
        d_steps.push_back([seen](QWidget* dialog) {
            auto* file_dialog = qobject_cast<QFileDialog*>(dialog);
            if (!file_dialog)
                return false;
            Record(file_dialog, seen);
            file_dialog->reject();
            return true;
        });
    }

    // Hands a dialog of the class TDialogClass (a QColorDialog, the program's
    // own dialogs, a plain QDialog) to answer, which acts on it as the user
    // would and ends it, accepted or rejected.
    template <class TDialogClass, class TAnswer>
    void Answer_Dialog(TAnswer answer)
    {
        d_steps.push_back([answer](QWidget* dialog) {
            auto* wanted = qobject_cast<TDialogClass*>(dialog);
            if (!wanted)
                return false;
            answer(wanted);
            return true;
        });
    }

    int Remaining_Steps() const { return static_cast<int>(d_steps.size()); }
    int Unexpected_Dialogs() const { return d_unexpected; }

private:
    using TStep = std::function<bool(QWidget* dialog)>;

    void Type_In_File_Dialog(const QString& text, TFileDialogSeen* seen,
                             std::function<void(TModalScript& inner)> inner_steps = nullptr)
    {
        d_steps.push_back([text, seen, inner_steps](QWidget* dialog) {
            auto* file_dialog = qobject_cast<QFileDialog*>(dialog);
            if (!file_dialog)
                return false;
            Record(file_dialog, seen);
            // Typed as the user would: selectFile would make a path in a
            // missing folder relative to the dialog's, and may be undone
            // while the dialog still loads the folder's contents.
            auto* name_edit = file_dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name_edit)
                return false;
            name_edit->setText(text);
            TModalScript inner;
            if (inner_steps)
                inner_steps(inner);
            // QFileDialog::accept is protected; the slot is reached by name,
            // as the dialog's own Open or Save button reaches it.
            QMetaObject::invokeMethod(file_dialog, "accept", Qt::DirectConnection);
            return true;
        });
    }

    static void Record(const QMessageBox* box, TBoxSeen* seen)
    {
        if (!seen)
            return;
        seen->shown = true;
        seen->text = box->text();
        seen->informative_text = box->informativeText();
        seen->detailed_text = box->detailedText();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        seen->default_button = box->standardButton(box->defaultButton());
    }

    static void Record(const QFileDialog* file_dialog, TFileDialogSeen* seen)
    {
        if (!seen)
            return;
        seen->shown = true;
        seen->caption = file_dialog->windowTitle();
        seen->directory = file_dialog->directory().absolutePath();
        seen->name_filters = file_dialog->nameFilters();
        seen->file_mode = file_dialog->fileMode();
    }

    void Poll()
    {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        const bool answered = !d_steps.empty() && d_steps.front()(dialog);
        if (!d_steps.empty())
            d_steps.pop_front();
        if (!answered || (dialog && dialog->isVisible())) {
            ++d_unexpected;
            Close_Unanswered(dialog);
        }
    }

    static void Close_Unanswered(QWidget* dialog)
    {
        if (!dialog || !dialog->isVisible())
            return;
        if (auto* plain = qobject_cast<QDialog*>(dialog))
            plain->done(Left_Open);
        else
            dialog->close();
    }

    std::deque<TStep> d_steps;
    int d_unexpected = 0;
    QTimer d_timer;
};

// Runs the dialog modally; once it is the active modal window, answer acts on
// it as the user would. The result of exec, or Left_Open when answer left the
// dialog open or another dialog came up instead.
inline int Exec_Answered(QDialog& dialog, const std::function<void(QDialog&)>& answer)
{
    TModalScript script;
    script.Answer_Dialog<QDialog>([&dialog, &answer](QDialog* modal) {
        if (modal == &dialog)
            answer(dialog);
    });
    return dialog.exec();
}

// The child of the class T with the tool tip, or null.
template <class T>
T* Child_With_Tool_Tip(QWidget* parent, const QString& tool_tip)
{
    for (T* child : parent->findChildren<T*>())
        if (child->toolTip() == tool_tip)
            return child;
    return nullptr;
}

// The texts of the menu's entries, as the user sees them when it opens.
inline QStringList Menu_Entries(QMenu* menu)
{
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->text();
    return entries;
}

// Clicks the list's entry in the row, with the modifier keys held.
inline void Click_Entry(QAbstractItemView* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

// Types the text one character at a time, each key carrying its character
// (a surrogate pair as one), as a keyboard layout or input method delivers
// it; QTest::keyClicks would turn every character beyond Latin-1 into "?".
inline void Type_Characters(QWidget* widget, const QString& text)
{
    for (const uint code_point : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&code_point, 1), Qt::NoModifier);
}

// The widget of the class T in the cell of the widget's grid layout, or null.
template <class T>
T* Grid_Cell(QWidget& parent, int row, int column)
{
    auto* grid = qobject_cast<QGridLayout*>(parent.layout());
    QLayoutItem* cell = grid ? grid->itemAtPosition(row, column) : nullptr;
    return cell ? qobject_cast<T*>(cell->widget()) : nullptr;
}

// The push button with the text among the widget's children, or null.
inline QPushButton* Button_With_Text(QWidget& parent, const QString& text)
{
    for (QPushButton* button : parent.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Fills in the renumbering dialog as the user would and applies it: the first
// value, the increment by its text (an empty one leaves the dialog's choice)
// and the scope by its button's text.
inline void Apply_Reindex_Dialog(QDialog* dialog, const QString& first_value, const QString& increment,
                                 const QString& scope)
{
    dialog->findChild<QLineEdit*>()->setText(first_value);
    if (!increment.isEmpty()) {
        QComboBox* increments = dialog->findChild<QComboBox*>();
        increments->setCurrentIndex(increments->findText(increment));
    }
    for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
        if (button->text() == scope)
            button->click();
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Apply"))
            button->click();
}

#endif
