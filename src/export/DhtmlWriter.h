#pragma once

#include "fileIO/MyProgressable.h"
#include "fileIO/ProgressMessage.h"
#include "page/PresentationModel.h"

#include <QString>

#include <optional>

// Writes a presentation as a browser slide show: one image per page
// (B_1.e, B_2.e, ... beside the output file B.html, written by
// SvgWriter::exportPage) and two HTML pages made from the template
// "dhtmlSlideShow.htm": B.html beside the images, and a copy in the folder
// above whose image paths go through the images' folder. The template gets
// a script block that lists the images, the page and transition durations,
// the transition numbers, the loop limit and the image maps of the
// elements' hyperlinks and descriptions.
//
// Run once on the worker of a progress dialog: reports its progress to the
// listener and ends by reporting 100, with the failure when it failed.
class DhtmlWriter : public MyProgressable
{
public:
    static inline const QString TEMPLATE_NAME = QStringLiteral("dhtmlSlideShow.htm");
    static inline const QString TEMPLATE_RESOURCE = QStringLiteral(":/script/dhtmlSlideShow.tpl");

    DhtmlWriter(const PresentationModelPtr &presentation, const QString &file, const QString &ext, float scale);

    void fireProgress(int percent, const ProgressMessage &message = ProgressMessage::none());

    // exportSlideShow with the writer's values; catches every failure and
    // reports 100 with it. Afterwards the writer holds no presentation,
    // file or listener.
    void run() override;

    // Writes the images and both HTML files; failures are raised.
    void exportSlideShow(float scale, const QString &ext, const QString &file, PresentationModel &presentation);

    // The template with the META element and the script block inserted
    // after its first "<head>"; none when the template cannot be read.
    std::optional<QString> buildHtml(const QString &ext, const QString &prefix) const;
    // The script block and the image maps, for images named
    // prefix + "_" + n + "." + ext.
    QString buildScript(const QString &ext, const QString &prefix) const;
    // The title as the content of a script string the show uses as HTML.
    static QString escapeTitle(const QString &title);

private:
    // The maps text of page j; empty when no element has a link or a
    // description.
    QString buildMap(const SlideModel &page, int j) const;

    PresentationModelPtr m_presentation;
    QString m_file;
    QString m_ext;
    float m_scale;
};
