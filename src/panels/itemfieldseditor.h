// TItemFieldsEditor edits the punch-list fields of the selected items in the
// item panel: the status in a box of the four statuses, the category and who
// is responsible in editable boxes that offer the values the document uses.
// It shows what the selected items have in common, a field they differ in
// blank, and reports only what the user commits: a status chosen, a text
// entered or picked that differs from the one shown.
#ifndef PLOTBOARD_ITEMFIELDSEDITOR_H
#define PLOTBOARD_ITEMFIELDSEDITOR_H

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "itemstatus.h"

class QComboBox;
class QMenu;

// The fields that all selected items share; one they differ in is unset.
struct TCommonFields
{
    std::optional<TItemStatus> status;
    std::optional<QString> category;
    std::optional<QString> responsible;
};

class TItemFieldsEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TItemFieldsEditor(QWidget* parent);

    void Show_Fields(const TCommonFields& fields);
    // The values offered in the category and responsible boxes; what the
    // user is typing stays.
    void Offer_Values(const QStringList& categories, const QStringList& responsibles);
    // One entry per status; choosing one calls choose with it.
    static QMenu* Create_Status_Menu(QWidget* parent, const std::function<void(TItemStatus)>& choose);

signals:
    void Status_Chosen(TItemStatus status);
    void Category_Entered(const QString& category);
    void Responsible_Entered(const QString& responsible);

private:
    QComboBox* Make_Text_Box(const QString& tool_tip);
    void Connect_Text_Box(QComboBox* box, std::optional<QString>* shown,
                          void (TItemFieldsEditor::*entered)(const QString&));
    static void Show_Text(QComboBox* box, const std::optional<QString>& text);
    static void Offer(QComboBox* box, const QStringList& values);

    QComboBox* d_status_box;
    QComboBox* d_category_box;
    QComboBox* d_responsible_box;
    // The texts shown, to tell the user's edits from a refocused box.
    std::optional<QString> d_shown_category;
    std::optional<QString> d_shown_responsible;
};

#endif
