// The undo steps: each command changes the document through its operations
// only, and its undo puts back exactly what its redo changed. Commands that
// stand for several changes (an import, a renumbering) hold them as children.
#ifndef COMMANDS_H
#define COMMANDS_H

#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QUndoCommand>

#include "data.h"
#include "reportframe.h"

class TDocument;

// The ids by which QUndoStack finds the commands that may merge.
enum TCommandId
{
    Command_Change_Value = 1,
    Command_Change_Text,
    Command_Change_Border,
    Command_Rename_Page,
    Command_Key_Move,
    Command_Label_Size
};

class TAddItemCommand : public QUndoCommand
{
public:
    TAddItemCommand(TDocument* document, int page_id, const TDataItem& item, int next_value,
                    QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    TDocument* d_document;
    int d_page_id;
    TDataItem d_item;
    int d_next_value;
    int d_old_next_value;
};

// Removes the items of one page; undo puts each back at its place.
class TRemoveItemsCommand : public QUndoCommand
{
public:
    TRemoveItemsCommand(TDocument* document, int page_id, const std::vector<int>& item_ids,
                        QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    TDocument* d_document;
    int d_page_id;
    // The items in page order, each with its index.
    std::vector<std::pair<int, TDataItem>> d_items;
};

// Gives items of one page new values, texts, outlines or positions. Edits of
// the value, text or outline of the same items in a row merge into one step,
// as do the outline changes that one choice makes for each selected item,
// as long as they belong to the same burst of editing (the window starts a
// new one whenever the selection changes).
class TChangeItemsCommand : public QUndoCommand
{
public:
    TChangeItemsCommand(TDocument* document, int page_id, const std::vector<TDataItem>& new_items, const QString& text,
                        int merge_id = -1, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void Set_Edit_Burst(int burst);

private:
    bool Has_Same_Items(const TChangeItemsCommand& other) const;
    bool Has_None_Of(const TChangeItemsCommand& other) const;

    TDocument* d_document;
    int d_page_id;
    std::vector<TDataItem> d_old_items;
    std::vector<TDataItem> d_new_items;
    int d_merge_id;
    int d_edit_burst = 0;
};

// A page added with the picture and its picture information, last in the
// page order, with the name a new page gets unless one is given.
class TAddPageCommand : public QUndoCommand
{
public:
    TAddPageCommand(TDocument* document, const TPagePicture& picture, const TPictureInfo& info = TPictureInfo(),
                    const QString& name = QString(), QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    TDocument* d_document;
    TPagePicture d_picture;
    TPictureInfo d_info;
    QString d_name;
    int d_page_id = -1;
    // The page while it is undone; its picture stays shared.
    TPageItem d_page;
};

class TRemovePagesCommand : public QUndoCommand
{
public:
    TRemovePagesCommand(TDocument* document, const QList<int>& page_ids, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    TDocument* d_document;
    QList<int> d_page_ids;
    // The removed pages in the order they were taken, each with its index.
    std::vector<std::pair<int, TPageItem>> d_pages;
};

// The picture of a page that had none, with its picture information, as an
// import gives them.
class TSetPageImageCommand : public QUndoCommand
{
public:
    TSetPageImageCommand(TDocument* document, int page_id, const TPagePicture& picture, const TPictureInfo& info,
                         QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    TDocument* d_document;
    int d_page_id;
    TPagePicture d_old_picture;
    TPagePicture d_new_picture;
    TPictureInfo d_old_info;
    TPictureInfo d_new_info;
};

// Typing a name renames with every key; the keys in a row make one step.
class TRenamePageCommand : public QUndoCommand
{
public:
    TRenamePageCommand(TDocument* document, int page_id, const QString& name, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    TDocument* d_document;
    int d_page_id;
    QString d_old_name;
    QString d_new_name;
};

// The pages in a new order, as a drag or a move button gives it.
class TReorderPagesCommand : public QUndoCommand
{
public:
    TReorderPagesCommand(TDocument* document, const QList<int>& page_ids, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void Apply_Order(const QList<int>& page_ids);

    TDocument* d_document;
    QList<int> d_old_order;
    QList<int> d_new_order;
};

// The sizes one slider drag passes through merge into one step.
class TLabelSizeCommand : public QUndoCommand
{
public:
    TLabelSizeCommand(TDocument* document, int size, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    TDocument* d_document;
    int d_old_size;
    int d_new_size;
};

class TLabelColorCommand : public QUndoCommand
{
public:
    TLabelColorCommand(TDocument* document, const QColor& color, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    TDocument* d_document;
    QColor d_old_color;
    QColor d_new_color;
};

class THeaderLinesCommand : public QUndoCommand
{
public:
    THeaderLinesCommand(TDocument* document, const QString& header_1, const QString& header_2,
                        QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    TDocument* d_document;
    QString d_old_lines[2];
    QString d_new_lines[2];
};

class TReportFrameCommand : public QUndoCommand
{
public:
    TReportFrameCommand(TDocument* document, const TReportFrame& frame, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    TDocument* d_document;
    TReportFrame d_old_frame;
    TReportFrame d_new_frame;
};

// The value the next new item gets, as a step of its own or within a renumbering.
class TNextValueCommand : public QUndoCommand
{
public:
    TNextValueCommand(TDocument* document, int value, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    TDocument* d_document;
    int d_old_value;
    int d_new_value;
};

#endif // COMMANDS_H
