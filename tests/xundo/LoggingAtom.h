#pragma once

#include "xundo/UndoAtom.h"
#include "xundo/UndoObserver.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A record double: writes "undo <tag>", "redo <tag>" and "dispose <tag>" into a
// shared log, belongs to a page held weakly and answers refersTo as the element
// records do (no or expired page: true; else identity).
class LoggingAtom : public UndoAtom
{
public:
    LoggingAtom(std::shared_ptr<QStringList> log, QString tag,
                const std::shared_ptr<UndoObserver> &observer = {}, QString name = QString(),
                bool refresh = false)
        : m_log(std::move(log)), m_tag(std::move(tag)), m_observer(observer), m_name(std::move(name)),
          m_refresh(refresh)
    {
    }

    std::function<void()> onUndo;
    int disposeCount = 0;

    void undo() override
    {
        *m_log << QStringLiteral("undo ") + m_tag;
        if (onUndo)
            onUndo();
    }
    void redo() override { *m_log << QStringLiteral("redo ") + m_tag; }
    void dispose() override
    {
        *m_log << QStringLiteral("dispose ") + m_tag;
        ++disposeCount;
        m_observer.reset();
    }
    bool refersTo(const UndoObserver *page) override
    {
        const std::shared_ptr<UndoObserver> observer = m_observer.lock();
        return !observer || observer.get() == page;
    }
    void setPresentationName(const QString &name) override { m_name = name; }
    std::shared_ptr<UndoObserver> getObserver() const override { return m_observer.lock(); }
    QString getPresentationName() const override { return m_name; }
    bool isRefresh() const override { return m_refresh; }

private:
    std::shared_ptr<QStringList> m_log;
    QString m_tag;
    std::weak_ptr<UndoObserver> m_observer;
    QString m_name;
    bool m_refresh;
};
