/*
 * Errors, warnings and questions all end in Show, which refills the one box, blocks in its modal
 * loop and returns the code of the button that closed it. The warning and error calls fix the icon
 * and a lone OK button, so they drop that result. Show_Done bypasses the box and returns at once.
 */
#include "windowmessages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>

#include "messagebox.h"

TWindowMessages::TWindowMessages(QMainWindow* window) : d_window(window) {}

int TWindowMessages::Show(const QString& text, const QString& informative_text, const QString& detailed_text,
                          QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                          QMessageBox::StandardButton default_button, const TButtonTexts& button_texts)
{
    // The window is the box's parent and deletes it.
    if (!d_box)
        d_box = new TMessageBox(d_window);
    d_box->Set_Text(text);
    d_box->Set_Informative_Text(informative_text);
    d_box->setDetailedText(detailed_text);
    d_box->setIcon(icon);
    // This comes before the default button and the texts, which look buttons up by code;
    // button_texts may name only buttons in this set, as button() gives null for others.
    d_box->setStandardButtons(buttons);
    d_box->setDefaultButton(default_button);
    for (const auto& [button, button_text] : button_texts)
        d_box->button(button)->setText(button_text);
    return d_box->exec();
}

void TWindowMessages::Show_Error(const QString& text, const QString& informative_text, const QString& detailed_text)
{
    Show(text, informative_text, detailed_text, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
}

void TWindowMessages::Show_Warning(const QString& text, const QString& informative_text)
{
    Show(text, informative_text, QString(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

void TWindowMessages::Show_Warning_List(const QString& text, const QString& informative_text, const QStringList& lines)
{
    constexpr int shown_lines = 10;
    QStringList shown;
    // The box renders rich text, so a "<" in a line would otherwise be read as markup.
    for (const QString& line : lines.mid(0, shown_lines))
        shown << line.toHtmlEscaped();
    // Twelve lines show ten and "and 2 more"; the details then get all twelve unescaped, as they
    // are plain text.
    if (lines.size() > shown_lines)
        shown << QCoreApplication::translate("TWindowMessages", "and %L1 more").arg(lines.size() - shown_lines);
    Show(text, informative_text + QStringLiteral("<br>") + shown.join(QStringLiteral("<br>")),
         lines.size() > shown_lines ? lines.join(QLatin1Char('\n')) : QString(), QMessageBox::Warning, QMessageBox::Ok,
         QMessageBox::Ok);
}

void TWindowMessages::Show_Done(const QString& text)
{
    constexpr int shown_ms = 5000;
    d_window->statusBar()->showMessage(text, shown_ms);
}
