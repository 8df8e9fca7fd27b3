#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

// What a PostScript file says of itself before its first page: its title,
// its pages (size in points as the page is seen, landscape or not, the name
// of its medium) and the language level its pages need.
struct PsDocumentSetup {
    struct Page {
        QSizeF size;
        bool landscape = false;
        // A name token of the medium the page is on, whichever way it is
        // turned: "Letter", "A4", or "Custom612x1000".
        QString media;
    };

    QString title;
    QString creator = QStringLiteral("Stellarc");
    QList<Page> pages;
    // 2, or 3 where a page uses shadings or masked images.
    int languageLevel = 2;
    bool landscape = false;

    // The medium name of a page size in points, turned to portrait: the
    // standard size Qt knows for it, else a custom name of the rounded size.
    static QString mediaName(const QSizeF &size);
};
