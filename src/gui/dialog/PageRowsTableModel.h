#pragma once

#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

class QWidget;

// The paint and stroke cells of the pages tables.
Q_DECLARE_METATYPE(PaintAgentPtr)
Q_DECLARE_METATYPE(GenericStrokePtr)

// The rows of the export options' pages tables: row 0 is "Change All
// Pages", a page of its own made like a new page of the presentation (it
// never joins it), then the presentation's pages as they were when the
// model was made. The tables edit the pages in place.
class PageRowsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static inline const QString ALL_PAGES_ID = QStringLiteral("Change All Pages");

    // The page of a row.
    const SlideModelPtr &pageAt(int row) const { return m_pages.at(row); }
    const PresentationModelPtr &getPresentation() const { return m_presentation; }

    // Where the id messages are shown (may be null).
    void setMessageOwner(QWidget *owner) { m_messageOwner = owner; }

    // The column names as the table has them, "<html>" and "<br>" included.
    virtual const QStringList &columnNames() const = 0;

    // A cell's value, whether it can be edited, and setting it by the
    // table's rules (false when the value is refused).
    virtual QVariant getValueAt(int row, int column) const = 0;
    virtual bool isCellEditable(int row, int column) const = 0;
    // Row 0 then goes to every page (applyToAllPages).
    bool setValueAt(const QVariant &value, int row, int column);
    // Row 0's value of the column to every page.
    virtual void applyToAllPages(int column) = 0;
    // The columns of check boxes.
    virtual bool isBooleanColumn(int column) const = 0;

    // Display and edit roles as getValueAt; the boolean cells answer the
    // check state role instead, and can be checked where editable.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The column names with "<br>" as a line break and without "<html>": a
    // header shows no rich text.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Whether the page may take the id: an empty id or the page's own is
    // refused silently, one that breaks the identifier rules or that the
    // document already uses is refused with its message.
    bool validateId(const SlideModel &page, const QString &id) const;

protected:
    // The page settings both export tables edit, with the same rules.
    enum class PageSetting { Autoplay, PageDuration, BorderPaint, BorderStyle };

    explicit PageRowsTableModel(const PresentationModelPtr &presentation, QObject *parent = nullptr);

    // Sets the page's cell of the column; false when the value is refused.
    virtual bool setPageValue(SlideModel &page, int column, const QVariant &value) = 0;

    bool isAllPagesRow(int row) const { return row == 0; }
    // Every cell reported changed.
    void refreshAll();
    void refreshCell(int row, int column);
    void refreshRow(int row);

    // Sets the setting on the page: auto-play on gives a page shorter than
    // `shortest` seconds 0.2 seconds; a duration shorter than that turns
    // auto-play off; a duration must be a finite number of at least 0.
    // False when the value is refused.
    static bool setPageSetting(SlideModel &page, PageSetting setting, const QVariant &value, float shortest);
    // Row 0's setting to every page and to the presentation's defaults for
    // new pages.
    void applySettingToAllPages(PageSetting setting, float shortest);
    // A boolean cell's value, given as a check state or a boolean.
    static bool isChecked(const QVariant &value);
    // Sets the transition duration, a finite number of seconds (clamped to
    // 0 and up), on `edited`, the page's copy of its transition, and puts
    // that on the page. False when the value is refused.
    static bool setTransitionDuration(SlideModel &page, const TransitionCatalogPtr &edited, const QVariant &value);

    PresentationModelPtr m_presentation;
    SlideModelList m_pages;

private:
    QPointer<QWidget> m_messageOwner;
};
