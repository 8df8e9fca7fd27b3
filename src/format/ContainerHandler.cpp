/*
 * Maps a child's name to the list that collects it, using one table that is built on first use and
 * only read afterwards.
 */
#include "format/ContainerHandler.h"

#include <QHash>

namespace {

const QHash<QString, QString> &listKeys()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> keys;
        // Prefixed and plain names ("xrect" and "rect") share one key, so mixed children keep
        // their order in a single list.
        const char16_t *const objects[] = {
            u"xshape", u"xrect",   u"xarc",   u"xcircle",    u"xellipse", u"xpolygon",
            u"xpolyline", u"xline", u"xgroup", u"ximage",    u"xtext",    u"xglyph",
            u"includeObj", u"useObj", u"cloneObj",
            u"g", u"a", u"path", u"rect", u"ellipse", u"circle", u"line", u"polyline",
            u"polygon", u"text", u"use", u"image", u"switch",
        };
        for (const char16_t *name : objects)
            keys.insert(QString::fromUtf16(name), ContainerHandler::OBJECT_LIST_KEY);
        keys.insert(QStringLiteral("appendFilter"), ContainerHandler::FILTER_KEY);
        // "display" and "svg" are filed with the pages; ContainedElements::of picks their element
        // lists out again.
        for (const char16_t *name : {u"page", u"display", u"svg"})
            keys.insert(QString::fromUtf16(name), ContainerHandler::PAGE_LIST_KEY);
        return keys;
    }();
    return table;
}

} // namespace

QString ContainerHandler::getListKey(const QString &childName) const
{
    // The match is case-sensitive: "includeObj" is found, "includeobj" is not.
    return listKeys().value(childName);
}
