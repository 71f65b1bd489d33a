/*
 * The constructor builds the form and wires it; Import leads to Accept_Valid_Choice, which has the
 * text parsed against the page count. A failure is shown in the form and the dialog stays open,
 * while a valid choice is stored before the dialog accepts. Callers read Chosen_Pages after
 * acceptance, as it is empty until then, whereas Dpi reads the spin box directly.
 */
#include "pagechoicedialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QSpinBox>

#include "dialogparts.h"
#include "pagechoice.h"
#include "pdfsource.h"

namespace {

// Room for the title bar's text beside its buttons.
constexpr int minimum_width = 380;

QString Count_Text(const QString& file_name, int page_count)
{
    return TPageChoiceDialog::tr("%1 has %2 pages.").arg(QFileInfo(file_name).fileName()).arg(page_count);
}

QSpinBox* Make_Dpi_Spin(int dpi, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    // The range goes first: setValue clamps to the current range, and a new spin box ends at 99,
    // so 300 would become 99.
    spin->setRange(pdf_lowest_dpi, pdf_highest_dpi);
    spin->setSuffix(TPageChoiceDialog::tr(" dpi"));
    spin->setValue(dpi);
    return spin;
}

} // namespace

// The widgets are made in the order they appear, which is also the focus
// chain. The pages field has the focus, and typing pages chooses them rather
// than all pages; Import is the default button, so that Enter there tries
// the choice.
TPageChoiceDialog::TPageChoiceDialog(const QString& file_name, int page_count, int dpi, QWidget* parent)
    : QDialog(parent),
      d_page_count(page_count)
{
    auto* count_label = new QLabel(Count_Text(file_name, page_count), this);
    // A file name may contain characters that look like markup; plain text shows them as they are.
    count_label->setTextFormat(Qt::PlainText);
    d_all_pages_radio = new QRadioButton(tr("All pages"), this);
    d_all_pages_radio->setChecked(true);
    d_some_pages_radio = new QRadioButton(tr("Pages:"), this);
    d_pages_edit = new QLineEdit(this);
    d_pages_edit->setPlaceholderText(tr("such as 1-3, 7"));
    d_failure_label = new QLabel(this);
    d_failure_label->setTextFormat(Qt::PlainText);
    d_failure_label->setStyleSheet(QStringLiteral("color: #b00020"));
    d_failure_label->hide();
    auto* cancel_button = Make_Button(tr("Cancel"), false, this);
    auto* import_button = Make_Button(tr("Import"), true, this);
    import_button->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(count_label, 0, 0, 1, 2);
    layout->addWidget(d_all_pages_radio, 1, 0, 1, 2);
    layout->addWidget(d_some_pages_radio, 2, 0);
    layout->addWidget(d_pages_edit, 2, 1);
    layout->addWidget(d_failure_label, 3, 1);
    // Without a resolution the spin box pointer stays null, which Dpi relies on, and row 4 stays
    // empty.
    if (dpi > 0) {
        d_dpi_spin = Make_Dpi_Spin(dpi, this);
        layout->addWidget(new QLabel(tr("Resolution:"), this), 4, 0);
        layout->addWidget(d_dpi_spin, 4, 1);
    }
    // This row takes spare height, so the fields stay together at the top and the buttons at the
    // foot.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0, 1, 2);
    layout->addLayout(Make_Button_Row(cancel_button, import_button), 6, 0, 1, 2);

    setWindowTitle(dpi > 0 ? tr("Import PDF Pages") : tr("Import TIFF Pages"));
    setMinimumWidth(minimum_width);
    d_pages_edit->setFocus();

    // textEdited fires for the user's typing, not for setText. The radio buttons share a parent,
    // so checking this one unchecks "All pages".
    connect(d_pages_edit, &QLineEdit::textEdited, d_some_pages_radio,
            [this]() { d_some_pages_radio->setChecked(true); });
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    // Not connected to accept() directly, which would close the dialog on a choice that cannot be
    // used.
    connect(import_button, &QPushButton::clicked, this, &TPageChoiceDialog::Accept_Valid_Choice);
}

TPageChoiceDialog::~TPageChoiceDialog() = default;

QVector<int> TPageChoiceDialog::Chosen_Pages() const
{
    return d_chosen_pages;
}

int TPageChoiceDialog::Dpi() const
{
    // 0 means that no resolution was asked for.
    return d_dpi_spin ? d_dpi_spin->value() : 0;
}

void TPageChoiceDialog::Accept_Valid_Choice()
{
    // With "All pages" the parser gets an empty string, so text left in the field does not count.
    const QString text = d_some_pages_radio->isChecked() ? d_pages_edit->text() : QString();
    const TPageChoice choice = Parse_Page_Choice(text, d_page_count);
    // The earlier d_chosen_pages stays untouched, and the focus returns to the field for another
    // try.
    if (!choice.failure.isEmpty()) {
        d_failure_label->setText(choice.failure);
        d_failure_label->show();
        d_pages_edit->setFocus();
        return;
    }
    // Stored before accept(), which ends the dialog and lets the caller read the pages.
    d_chosen_pages = choice.indexes;
    accept();
}
