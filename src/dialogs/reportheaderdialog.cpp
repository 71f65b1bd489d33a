#include "reportheaderdialog.h"

#include <limits>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QSpacerItem>

#include "dialogparts.h"
#include "namevalidator.h"

namespace {

// A line edit cuts its text at 32767 characters unless told otherwise; the
// header lines have no limit, so a long line read from a document is kept
// whole and saved back unchanged.
QLineEdit* Make_Header_Edit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    TNameValidator::Guard(edit);
    return edit;
}

} // namespace

// The line edits are made first so that they lead the focus chain: the first
// header field has the focus when the dialog opens. "Accept" is the only
// auto-default button, so QDialog makes it the default button when shown and
// Enter in either field accepts the typed lines.
TReportHeaderDialog::TReportHeaderDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      d_header_1_edit(Make_Header_Edit(this)),
      d_header_2_edit(Make_Header_Edit(this))
{
    resize(510, 163);

    auto* settings_button = Make_Button(tr("Report &Settings ..."), false, this);
    auto* cancel_button = Make_Button(tr("Cancel"), false, this);
    auto* accept_button = Make_Button(tr("Accept"), true, this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Header 1 Text:"), this), 0, 0);
    layout->addWidget(d_header_1_edit, 0, 1);
    layout->addWidget(new QLabel(tr("Header 2 Text:"), this), 1, 0);
    layout->addWidget(d_header_2_edit, 1, 1);
    layout->addWidget(Make_Separator(this), 2, 0, 1, 2);
    layout->addWidget(settings_button, 3, 0, 1, 2, Qt::AlignLeft);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0, 1, 2);
    layout->addLayout(Make_Button_Row(cancel_button, accept_button), 4, 0, 1, 2);

    setWindowTitle(tr("Report Header"));

    connect(accept_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    connect(settings_button, &QPushButton::clicked, this, &TReportHeaderDialog::Report_Settings_Requested);
}

TReportHeaderDialog::~TReportHeaderDialog() = default;

QString TReportHeaderDialog::Get_Header_1_Text() const
{
    return d_header_1_edit->text();
}

QString TReportHeaderDialog::Get_Header_2_Text() const
{
    return d_header_2_edit->text();
}

void TReportHeaderDialog::Set_Header_1_Text(const QString& text)
{
    d_header_1_edit->setText(text);
}

void TReportHeaderDialog::Set_Header_2_Text(const QString& text)
{
    d_header_2_edit->setText(text);
}
