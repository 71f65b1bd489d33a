/*
 * Builds one grid row per recovery copy and keeps the user's answers in the radio buttons
 * themselves. A row's number is at once its copy's place in the list, its grid row and its index
 * in d_choices. The button ids are the TChoice values, so Choice only has to read back the checked
 * id. The constructor adds all rows before it marks the first for recovery; later changes, by
 * click or by Set_Choice, pass through Keep_One_Recovery, which holds the number of rows at
 * Recover to one at most.
 */
#include "recoverydialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString Document_Name(const TRecoveryCopy& copy)
{
    // The error is tested first: without a readable note there is no document path to rely on, so
    // the copy's own file name stands in.
    if (!copy.note_error.isEmpty())
        return QFileInfo(copy.file_name).fileName();
    if (copy.note.document_path.isEmpty())
        return TRecoveryDialog::tr("Untitled document");
    return QFileInfo(copy.note.document_path).fileName();
}

QString Count_Phrase(int count, const QString& one, const QString& many)
{
    // Zero takes the plural form: 0 gives "0 pages", 1 gives "1 page".
    return count == 1 ? one : many.arg(count);
}

// Where the document lies, when the copy was written and what it holds; or,
// for a copy whose note cannot be read, why.
QString Details(const TRecoveryCopy& copy)
{
    if (!copy.note_error.isEmpty())
        return TRecoveryDialog::tr("Its description cannot be read: %1").arg(copy.note_error);
    const QString counts =
        Count_Phrase(copy.note.page_count, TRecoveryDialog::tr("1 page"), TRecoveryDialog::tr("%1 pages"))
        + QStringLiteral(", ")
        + Count_Phrase(copy.note.item_count, TRecoveryDialog::tr("1 item"), TRecoveryDialog::tr("%1 items"));
    const QString written = QLocale().toString(copy.note.written.toLocalTime(), QLocale::ShortFormat);
    const QString place = copy.note.document_path.isEmpty()
                              ? TRecoveryDialog::tr("never saved")
                              : QDir::toNativeSeparators(QFileInfo(copy.note.document_path).absolutePath());
    // The three-argument arg fills all places in one pass, so a "%2" inside a folder name stays as
    // it is.
    return TRecoveryDialog::tr("%1 - written %2 - %3").arg(place, written, counts);
}

} // namespace

TRecoveryDialog::TRecoveryDialog(const QList<TRecoveryCopy>& copies, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Recover Documents"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Plotboard ended without closing these documents. Their last changes "
                                "were kept in recovery copies."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    d_grid = new QGridLayout();
    layout->addLayout(d_grid);
    for (const TRecoveryCopy& copy : copies)
        Add_Row(copy);
    // With no copies there is no row 0, and at() in Set_Choice would throw.
    if (!d_choices.empty())
        Set_Choice(0, TChoice::Recover);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Continue"));
    // Closing the dialog without a choice keeps every copy for the next start.
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Decide Later"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// A row of the grid: the name and details on the left, the three choices on
// the right.
void TRecoveryDialog::Add_Row(const TRecoveryCopy& copy)
{
    // Taken before the group is appended below, so it equals the index the group will get.
    const int row = int(d_choices.size());
    // Both parts are escaped because the label is rich text: a "<" in a file name must not start a
    // tag.
    auto* name = new QLabel(
        QStringLiteral("<b>%1</b><br>%2").arg(Document_Name(copy).toHtmlEscaped(), Details(copy).toHtmlEscaped()),
        this);
    name->setToolTip(QDir::toNativeSeparators(copy.note.document_path));
    d_grid->addWidget(name, row, 0);

    // All radio buttons have the dialog as parent; a group for each row keeps a choice in one row
    // from clearing those in the others.
    auto* group = new QButtonGroup(this);
    const std::pair<TChoice, QString> choices[] = {
        {TChoice::Recover, tr("Recover")}, {TChoice::Discard, tr("Discard")}, {TChoice::Later, tr("Later")}};
    for (const auto& [choice, text] : choices) {
        auto* button = new QRadioButton(text, this);
        group->addButton(button, int(choice));
        // Recover, Discard and Later are 0, 1 and 2, so they fall in columns 1, 2 and 3, right of
        // the name.
        d_grid->addWidget(button, row, 1 + int(choice));
    }
    // One button is checked from the start, so checkedId never gives -1 to Choice.
    group->button(int(TChoice::Later))->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this, row](int id) {
        if (TChoice(id) == TChoice::Recover)
            Keep_One_Recovery(row);
    });
    d_choices.push_back(group);
}

TRecoveryDialog::TChoice TRecoveryDialog::Choice(int row) const
{
    return TChoice(d_choices.at(size_t(row))->checkedId());
}

void TRecoveryDialog::Set_Choice(int row, TChoice choice)
{
    d_choices.at(size_t(row))->button(int(choice))->setChecked(true);
    // Checking a button from code does not emit idClicked, so the other rows must be corrected
    // here.
    if (choice == TChoice::Recover)
        Keep_One_Recovery(row);
}

// Another copy chosen for recovery before is kept for later instead.
void TRecoveryDialog::Keep_One_Recovery(int chosen_row)
{
    // Rows at Discard are left alone. With row 0 at Recover and row 1 at Discard, choosing row 2
    // moves row 0 to Later and leaves row 1.
    for (int row = 0; row < int(d_choices.size()); ++row)
        if (row != chosen_row && Choice(row) == TChoice::Recover)
            d_choices[size_t(row)]->button(int(TChoice::Later))->setChecked(true);
}
