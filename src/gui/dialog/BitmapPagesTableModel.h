#pragma once

#include "gui/dialog/PageRowsTableModel.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

class QWidget;

// The pages of a presentation as the bitmap export options edit them, in
// place on the pages: id, border paint, border style and page duration. The
// first row, "Change All Pages", is a page of its own; what is set there
// goes to every page and to the presentation's defaults for new pages.
class BitmapPagesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NUMBER, PAGE_ID, BORDER_PAINT, BORDER_STYLE, PAGE_DURATION, COLUMN_COUNT };

    static inline const QString ALL_PAGES_ID = QStringLiteral("Change All Pages");
    // The column names as the table has them; a header shows "<br>" as a
    // line break and no "<html>".
    static const QStringList &columnNames();

    explicit BitmapPagesTableModel(const PresentationModelPtr &presentation, QObject *parent = nullptr);

    // Where the id messages are shown (may be null).
    void setMessageOwner(QWidget *owner) { m_messageOwner = owner; }

    // The page of a row: row 0 the all-pages row, then the presentation's
    // pages as they were when the model was made.
    const SlideModelPtr &pageAt(int row) const { return m_pages.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // Display and edit roles: the row number, the id, the paint
    // (PaintAgentPtr), the stroke (GenericStrokePtr), the duration (double).
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // On a page row: id, paint and duration; the style with a border paint.
    // On the first row everything but the number and the id.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The id follows the identifier rules (a refused one is told); a
    // duration must be a finite number of at least 0.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    bool setPageValue(const SlideModelPtr &page, int column, const QVariant &value);
    bool setAllPages(int column, const QVariant &value);

    PresentationModelPtr m_presentation;
    SlideModelList m_pages;
    QPointer<QWidget> m_messageOwner;
};
