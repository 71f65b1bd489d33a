// TMessageBox is the program's one modal message box: a bold headline and a
// normal-weight explanation as rich text, a fixed width of 500 pixels and
// dialog buttons without icons. The main window reuses a single instance for
// every question and error, so each use sets all of its content afresh.
#ifndef PLOTBOARD_MESSAGEBOX_H
#define PLOTBOARD_MESSAGEBOX_H

#include <QMessageBox>
#include <QString>

class QResizeEvent;
class QShowEvent;
class QWidget;

class TMessageBox : public QMessageBox
{
public:
    explicit TMessageBox(QWidget* parent);
    ~TMessageBox() override;

    virtual void Set_Text(const QString& text);
    virtual void Set_Informative_Text(const QString& text);

    int exec() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int d_fixed_width;
};

#endif
