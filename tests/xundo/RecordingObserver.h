/*
 * Keeps a page's object list in memory so that undo records can run against it and tests can read
 * the outcome from its public fields. Each method notes its name before it checks its arguments,
 * so refused calls show up in the log too. Nothing is cleared here, so the counts run from
 * construction.
 */
#pragma once

#include "xundo/UndoObserver.h"

#include <QList>
#include <QRectF>
#include <QStringList>

#include <algorithm>

// A page double with the page model's rules for the object list: insert clamps
// the index to 0..size, removeObject answers -2 for an absent element. Every
// call is logged by name, every repainted rectangle kept.
class RecordingObserver : public UndoObserver
{
public:
    XComponentList elements;
    QStringList calls;
    QList<QRectF> repainted;

    bool insertObject(const XComponentPtr &object, int index) override
    {
        calls << QStringLiteral("insertObject");
        if (!object)
            return false;
        // With three elements, index -1 inserts at 0 and index 9 at the end. Unlike addObject,
        // this accepts an object that is already in the list.
        elements.insert(std::clamp<qsizetype>(index, 0, elements.size()), object);
        return true;
    }
    bool addObject(const XComponentPtr &object, bool) override
    {
        calls << QStringLiteral("addObject");
        if (!object || elements.contains(object))
            return false;
        elements.append(object);
        return true;
    }
    bool addObject(const XComponentPtr &object) override { return addObject(object, false); }
    void repaintArea(const QRectF &area) override
    {
        calls << QStringLiteral("repaintArea");
        repainted << area;
    }
    bool exchangeObjects(const XComponentList &oldObjects, const XComponentList &newObjects) override
    {
        calls << QStringLiteral("exchangeObjects");
        // Lists of different length are refused before anything is changed.
        if (oldObjects.size() != newObjects.size())
            return false;
        for (qsizetype i = 0; i < oldObjects.size(); ++i) {
            // An old object that is not in the list is skipped, and the call still answers true.
            const qsizetype at = elements.indexOf(oldObjects.at(i));
            if (at >= 0)
                elements[at] = newObjects.at(i);
        }
        return true;
    }
    bool insertObjects(const XComponentList &objects, int index) override
    {
        calls << QStringLiteral("insertObjects");
        // The position moves on with each insertion to keep the given order: A and B at 1 in x, y
        // give x, A, B, y.
        qsizetype at = std::clamp<qsizetype>(index, 0, elements.size());
        for (const XComponentPtr &object : objects)
            elements.insert(at++, object);
        return true;
    }
    bool addObjects(const XComponentList &objects, bool) override
    {
        calls << QStringLiteral("addObjects");
        elements << objects;
        return true;
    }
    void repaintAll() override { calls << QStringLiteral("repaintAll"); }
    int removeObject(const XComponentPtr &object) override
    {
        calls << QStringLiteral("removeObject");
        // A null object takes the same path as an absent one and answers -2.
        const qsizetype at = object ? elements.indexOf(object) : -1;
        if (at < 0)
            return -2;
        elements.removeAt(at);
        return int(at);
    }
    void repaintRegion(const QRectF &area) override
    {
        calls << QStringLiteral("repaintRegion");
        repainted << area;
    }
    bool removeObjects(const XComponentList &objects) override
    {
        calls << QStringLiteral("removeObjects");
        for (const XComponentPtr &object : objects)
            elements.removeAll(object);
        return true;
    }
};
