#include "page/TransitionCatalog.h"

#include "util/IdGenerator.h"

TransitionCatalog::TransitionCatalog(const QString &type, float duration, const QString &svgImplFile)
    : m_type(type), m_duration(duration < 0.0f ? 0.0f : duration), m_id(IdGenerator::newId()),
      m_svgImplFile(svgImplFile.isEmpty() ? QString() : svgImplFile)
{
}

TransitionCatalog::TransitionCatalog(const QString &type, float duration, bool reverse)
    : TransitionCatalog(type, duration, QString())
{
    m_reverse = reverse;
}

TransitionCatalog::TransitionCatalog(const QString &type, float duration)
    : TransitionCatalog(type, duration, false)
{
}

TransitionCatalogPtr TransitionCatalog::clone() const
{
    auto copy = std::make_shared<TransitionCatalog>(m_type, m_duration, m_svgImplFile);
    copy->m_reverse = m_reverse;
    copy->m_dhtmlIndex = m_dhtmlIndex;
    return copy;
}

const QStringList &TransitionCatalog::getDhtmlTransitions()
{
    static const QStringList names{
        QStringLiteral("dhtml.boxIn"),
        QStringLiteral("dhtml.boxOut"),
        QStringLiteral("dhtml.circleIn"),
        QStringLiteral("dhtml.circleOut"),
        QStringLiteral("dhtml.wipeUp"),
        QStringLiteral("dhtml.wipeDown"),
        QStringLiteral("dhtml.wipeLeft"),
        QStringLiteral("dhtml.wipeRight"),
        QStringLiteral("dhtml.verticleBlinds"),
        QStringLiteral("dhtml.horizontalBlinds"),
        QStringLiteral("dhtml.checkerBoardAcross"),
        QStringLiteral("dhtml.checkerBoardDown"),
        QStringLiteral("dhtml.dissolve"),
        QStringLiteral("dhtml.verticleBarnDoorWipeIn"),
        QStringLiteral("dhtml.verticleBarnDoorWipeOut"),
        QStringLiteral("dhtml.horizontalBarnDoorWipeIn"),
        QStringLiteral("dhtml.horizontalBarnDoorWipeOut"),
        QStringLiteral("dhtml.diagonalWipeTopRight"),
        QStringLiteral("dhtml.diagonalWipeBottomRight"),
        QStringLiteral("dhtml.diagonalWipeTopLeft"),
        QStringLiteral("dhtml.diagonalWipeBottomLeft"),
        QStringLiteral("dhtml.horizontalLines"),
        QStringLiteral("dhtml.verticalLines"),
        QStringLiteral("dhtml.random"),
    };
    return names;
}

void TransitionCatalog::setId(const QString &id)
{
    if (m_idSet)
        return;
    m_id = id;
    m_idSet = true;
}

void TransitionCatalog::setReverseByName(const QString &text)
{
    m_reverse = text.compare(QLatin1String("reverse"), Qt::CaseInsensitive) == 0;
}

void TransitionCatalog::setDhtmlTransition(const QString &name)
{
    m_dhtmlIndex = int(getDhtmlTransitions().indexOf(name));
}

QString TransitionCatalog::getDhtmlTransitionName() const
{
    return hasDhtmlTransition() ? getDhtmlTransitions().at(m_dhtmlIndex) : QString();
}

bool TransitionCatalog::hasDhtmlTransition() const
{
    return m_dhtmlIndex >= 0 && m_dhtmlIndex < getDhtmlTransitions().size();
}
