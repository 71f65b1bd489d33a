/*
 * Copies the header lines and a TReportFrame into widgets and builds a new frame from them on
 * request. The caller fills the dialog through Set_Header_Lines and Set_Frame, and reads it back
 * after acceptance; the header lines travel apart from the frame. The logo is the one value not
 * held by a widget: its file bytes lie in d_logo, and the label shows just a reduced picture.
 * Whatever changes d_logo must therefore call Show_Logo afterwards.
 */
#include "reportsettingsdialog.h"

#include <limits>

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogparts.h"
#include "messagebox.h"
#include "namevalidator.h"

namespace {

// The header lines take any script and have no length limit, as in the
// report header dialog.
QLineEdit* Make_Header_Edit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // QLineEdit's default limit of 32767 characters would also cut a longer line handed in by
    // Set_Header_Lines.
    edit->setMaxLength(std::numeric_limits<int>::max());
    TNameValidator::Guard(edit);
    return edit;
}

bool Is_Png_Or_Jpeg(const QByteArray& bytes)
{
    // The content decides, not the file's extension; an empty array matches neither beginning.
    return bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xff\xd8\xff");
}

} // namespace

TReportSettingsDialog::TReportSettingsDialog(QWidget* parent)
    : QDialog(parent),
      d_header_1_edit(Make_Header_Edit(this)),
      d_header_2_edit(Make_Header_Edit(this)),
      d_logo_label(new QLabel(this)),
      d_footer_edit(new QLineEdit(this)),
      d_page_numbers_check(new QCheckBox(tr("&Number the pages (Page k of n)"), this)),
      d_cover_group(new QGroupBox(tr("&Cover Page"), this)),
      d_title_edit(new QLineEdit(this)),
      d_project_edit(new QLineEdit(this)),
      d_address_edit(new QPlainTextEdit(this)),
      d_inspector_edit(new QLineEdit(this)),
      d_date_edit(new QLineEdit(this)),
      d_text_edit(new QPlainTextEdit(this))
{
    auto* choose_button = Make_Button(tr("Choose &Logo ..."), false, this);
    auto* remove_button = Make_Button(tr("&Remove Logo"), false, this);
    auto* cancel_button = Make_Button(tr("Cancel"), false, this);
    // Accept alone is made with true, the auto-default flag, so Enter in a line edit accepts the
    // dialog, while in the address and text boxes it starts a new line.
    auto* accept_button = Make_Button(tr("Accept"), true, this);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Header &1 Text:"), d_header_1_edit);
    fields->addRow(tr("Header &2 Text:"), d_header_2_edit);
    auto* logo_row = new QHBoxLayout;
    // The stretch gives the picture the spare width and keeps the two buttons at the right.
    logo_row->addWidget(d_logo_label, 1);
    logo_row->addWidget(choose_button);
    logo_row->addWidget(remove_button);
    fields->addRow(tr("Logo:"), logo_row);
    fields->addRow(tr("&Footer Text:"), d_footer_edit);
    fields->addRow(QString(), d_page_numbers_check);

    auto* layout = new QGridLayout(this);
    layout->addLayout(fields, 0, 0);
    layout->addWidget(Make_Cover_Fields(), 1, 0);
    layout->addWidget(Make_Separator(this), 2, 0);
    layout->addLayout(Make_Button_Row(cancel_button, accept_button), 3, 0);
    setWindowTitle(tr("Report Settings"));

    connect(choose_button, &QPushButton::clicked, this, &TReportSettingsDialog::Choose_Logo);
    connect(remove_button, &QPushButton::clicked, this, &TReportSettingsDialog::Remove_Logo);
    connect(accept_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    // Starts from a default frame. This has to follow the creation of the widgets, as it writes to
    // them, and it also gives the logo label its first content.
    Set_Frame(TReportFrame());
}

QWidget* TReportSettingsDialog::Make_Cover_Fields()
{
    // Qt disables the fields inside an unchecked group box but keeps their texts.
    d_cover_group->setCheckable(true);
    // The fields were made as children of the dialog; adding them to this layout moves them into
    // the group box, which is what lets its check box enable and disable them.
    auto* cover = new QFormLayout(d_cover_group);
    cover->addRow(tr("&Title:"), d_title_edit);
    cover->addRow(tr("&Project:"), d_project_edit);
    cover->addRow(tr("&Address:"), d_address_edit);
    cover->addRow(tr("&Inspector:"), d_inspector_edit);
    cover->addRow(tr("&Date:"), d_date_edit);
    cover->addRow(tr("Te&xt:"), d_text_edit);
    return d_cover_group;
}

void TReportSettingsDialog::Set_Header_Lines(const QString& header_1, const QString& header_2)
{
    d_header_1_edit->setText(header_1);
    d_header_2_edit->setText(header_2);
}

QString TReportSettingsDialog::Header_1() const
{
    return d_header_1_edit->text();
}

QString TReportSettingsDialog::Header_2() const
{
    return d_header_2_edit->text();
}

void TReportSettingsDialog::Set_Frame(const TReportFrame& frame)
{
    // The bytes are taken over without a test. Bytes that cannot be decoded show as "No logo", yet
    // Frame still returns them.
    d_logo = frame.logo;
    Show_Logo();
    d_footer_edit->setText(frame.footer);
    d_page_numbers_check->setChecked(frame.page_numbers);
    d_cover_group->setChecked(frame.cover.shown);
    d_title_edit->setText(frame.cover.title);
    d_project_edit->setText(frame.cover.project);
    d_address_edit->setPlainText(frame.cover.address);
    d_inspector_edit->setText(frame.cover.inspector);
    d_date_edit->setText(frame.cover.date);
    d_text_edit->setPlainText(frame.cover.text);
}

TReportFrame TReportSettingsDialog::Frame() const
{
    // Mirrors Set_Frame field by field: a field added to one must be added to the other, or it is
    // lost on the way through the dialog. The cover texts are returned even when the cover page is
    // switched off, so switching it on again later finds them.
    TReportFrame frame;
    frame.logo = d_logo;
    frame.footer = d_footer_edit->text();
    frame.page_numbers = d_page_numbers_check->isChecked();
    frame.cover.shown = d_cover_group->isChecked();
    frame.cover.title = d_title_edit->text();
    frame.cover.project = d_project_edit->text();
    frame.cover.address = d_address_edit->toPlainText();
    frame.cover.inspector = d_inspector_edit->text();
    frame.cover.date = d_date_edit->text();
    frame.cover.text = d_text_edit->toPlainText();
    return frame;
}

// On failure the previous logo stays and the reason is written to failure, which must not be null;
// on success failure is left untouched.
bool TReportSettingsDialog::Set_Logo_File(const QString& file_name, QString* failure)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly)) {
        *failure = tr("The logo cannot be read: %1.").arg(file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Two tests: the first refuses other formats even if Qt could decode them, the second refuses
    // a file that begins like a PNG or JPEG but yields no picture.
    if (!Is_Png_Or_Jpeg(bytes) || QImage::fromData(bytes).isNull()) {
        *failure = tr("The logo must be a PNG or JPEG picture.");
        return false;
    }
    // Keeps the file's bytes rather than the decoded image, so the logo is not encoded anew.
    d_logo = bytes;
    Show_Logo();
    return true;
}

void TReportSettingsDialog::Choose_Logo()
{
    const QString file_name =
        QFileDialog::getOpenFileName(this, tr("Choose Logo"), QString(), tr("Pictures (*.png *.jpg *.jpeg)"));
    QString failure;
    // An empty name means the user cancelled: the logo stays and no message appears.
    if (file_name.isEmpty() || Set_Logo_File(file_name, &failure))
        return;
    TMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.Set_Text(tr("Logo Not Taken"));
    // Escaped because the reason can contain the system's error text, which must not be read as
    // markup.
    box.Set_Informative_Text(failure.toHtmlEscaped());
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void TReportSettingsDialog::Remove_Logo()
{
    d_logo.clear();
    Show_Logo();
}

// A small picture of the logo, or a word for none.
void TReportSettingsDialog::Show_Logo()
{
    // An empty d_logo gives a null image too, so a removed logo takes the same path as an
    // unreadable one.
    const QImage logo = QImage::fromData(d_logo);
    if (logo.isNull()) {
        // The order matters: a QLabel holds either a picture or a text, and clearing the picture
        // second would erase the words.
        d_logo_label->setPixmap(QPixmap());
        d_logo_label->setText(tr("No logo"));
        return;
    }
    // Fits the picture into 160 by 40 with its proportions kept: 800 by 400 becomes 80 by 40, and
    // a small 20 by 10 is enlarged to the same size. d_logo itself is not scaled.
    d_logo_label->setPixmap(
        QPixmap::fromImage(logo.scaled(QSize(160, 40), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
