#ifndef MODALDIALOGS_H
#define MODALDIALOGS_H

// Shared by the export and renumbering tests: answers the modal dialogs a
// command brings up, one handler per dialog in the order they appear, and
// closes any further dialog unanswered so that an unexpected dialog fails
// the test instead of hanging it.

#include <functional>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class TModalDialogs
{
public:
    using THandler = std::function<void(QWidget*)>;

    explicit TModalDialogs(std::vector<THandler> handlers)
        : d_handlers(std::move(handlers))
    {
        // Polled rather than fired once: each dialog runs its own event loop,
        // and the next one is up only after the previous one has returned.
        d_timer.setInterval(10);
        QObject::connect(&d_timer, &QTimer::timeout, [this]() { Answer_Current(); });
        d_timer.start();
    }

    int Shown() const { return d_shown; }

private:
    void Answer_Current()
    {
        QWidget* widget = QApplication::activeModalWidget();
        if (widget == nullptr || !widget->isVisible() || widget == d_answered)
            return;
        d_answered = widget;
        const int index = d_shown++;
        if (index < int(d_handlers.size()))
            d_handlers[index](widget);
        else if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->reject();
    }

    std::vector<THandler> d_handlers;
    QTimer d_timer;
    QPointer<QWidget> d_answered;
    int d_shown = 0;
};

// Accepts a file dialog with the given path.
inline TModalDialogs::THandler Choose_File(const QString& path)
{
    return [path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog == nullptr) {
            qobject_cast<QDialog*>(widget)->reject();
            return;
        }
        // Typed as the user would: selectFile alone may be undone while the
        // dialog still loads the folder's contents.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        // QFileDialog makes its override of accept() protected.
        static_cast<QDialog*>(dialog)->accept();
    };
}

inline TModalDialogs::THandler Reject_Dialog()
{
    return [](QWidget* widget) {
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->reject();
    };
}

#endif
