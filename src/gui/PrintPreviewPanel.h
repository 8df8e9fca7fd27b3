#pragma once

#include "export/PrintAttributes.h"
#include "page/PrintBook.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class PrintRenderingPanel;
class QLabel;
class QToolBar;
class QToolButton;

// The print preview of a book: one entry at a time on a sheet of its paper,
// with page setup, quality printing and PostScript output. The tool bar
// stands at the top, the sheet in the centre, the paper's name at the
// bottom. Its owner closes it on printPreviewClosing. GUI thread only.
class PrintPreviewPanel : public QWidget
{
    Q_OBJECT

public:
    static inline const QString MEDIA_PREFIX = QStringLiteral(" Media Size: ");

    PrintPreviewPanel(const PrintAttributes &attributes, const PrintBook &book, QWidget *parent = nullptr);

    // Takes the attributes and the book, names the attributes' medium (if
    // any) in the media label and shows the current page again.
    void setBook(const PrintAttributes &attributes, const PrintBook &book);
    const PrintBook &getBook() const { return m_book; }
    const PrintAttributes &getAttributes() const { return m_attributes; }
    int getPageIndex() const { return m_pageIndex; }

    // The size its owner keeps here, given back on closing.
    void setSavedSize(int width, int height) { m_savedSize = QSize(width, height); }

    // The medium as the label names it ("na-letter", "iso-a4", ...).
    static QString mediaText(const QPageSize &media);

    // The controls' commands.
    // "close": fires printPreviewClosing, then gives back the saved size.
    QSize closePreview();
    // "print setup": the page setup dialog on the attributes; when accepted
    // the book takes the chosen paper and orientation.
    void pageSetup();
    // "print": every printable leaves its fast-print mode, then the book
    // is printed on a thread of its own; returns at once.
    void qualityPrint();
    // "to PS": the book as a PostScript file.
    void printToPostScript();
    // "<<Prev" and "Next>>", wrapping around the book.
    void previousPage();
    void nextPage();

    QLabel *getMediaLabel() const { return m_mediaLabel; }
    PrintRenderingPanel *getRenderingPanel() const { return m_renderingPanel; }
    // The tool-bar button of the text ("close", "print setup", "print",
    // "to PS", "<<Prev", "Next>>"); null for another.
    QToolButton *findButton(const QString &text) const;

signals:
    void printPreviewClosing();

private:
    void addButton(const QString &text, const QString &icon, const QString &tip, const std::function<void()> &command);
    void showPage(int index);

    PrintAttributes m_attributes;
    PrintBook m_book;
    QSize m_savedSize{0, 0};
    int m_pageIndex = 0;
    QToolBar *m_toolBar = nullptr;
    PrintRenderingPanel *m_renderingPanel = nullptr;
    QLabel *m_mediaLabel = nullptr;
};
