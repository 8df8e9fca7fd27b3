/*
 * Turns parameter records into paint objects and preview pictures. One table maps kind names to
 * generators; createPaintAgent looks the kind up and lets that generator build the paint, and both
 * the default colour and the preview from a record go through it. The table's mutex covers only an
 * insert or a lookup, so paints are built outside it. An unknown kind travels on as a null paint,
 * which the preview shows as a cross.
 */
#include "paint/PaintAgentFactory.h"

#include "paint/ColorPaintAgentGenerator.h"
#include "paint/ColorPaintParam.h"
#include "paint/ImagePaintAgentGenerator.h"
#include "paint/LinearGradientPaintAgentGenerator.h"
#include "paint/PaintParam.h"
#include "paint/RadialGradientPaintAgentGenerator.h"
#include "paint/XPatternPaintAgentGenerator.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <mutex>

namespace {

class Registry
{
public:
    Registry()
    {
        m_generators.reserve(10);
        // The built-in kinds, in their order.
        add(ColorPaintAgentGenerator::instance());
        add(LinearGradientPaintAgentGenerator::instance());
        add(RadialGradientPaintAgentGenerator::instance());
        add(ImagePaintAgentGenerator::instance());
        add(XPatternPaintAgentGenerator::instance());
    }

    void add(const PaintAgentGeneratorPtr &generator)
    {
        std::lock_guard lock(m_mutex);
        // insert overwrites the value of an equal key, so the later generator of a kind wins.
        // getKind runs under the lock here, so it must not call back into the registry.
        m_generators.insert(generator->getKind(), generator);
    }

    PaintAgentGeneratorPtr find(const QString &kind) const
    {
        std::lock_guard lock(m_mutex);
        return m_generators.value(kind);
    }

private:
    mutable std::mutex m_mutex;
    QHash<QString, PaintAgentGeneratorPtr> m_generators;
};

Registry &registry()
{
    // Built on first use with the built-in kinds already entered; C++ runs this initialisation
    // once even when several threads arrive together.
    static Registry instance;
    return instance;
}

} // namespace

void PaintAgentFactory::registerGenerator(const PaintAgentGeneratorPtr &generator)
{
    if (generator)
        registry().add(generator);
}

PaintAgentGeneratorPtr PaintAgentFactory::getGenerator(const QString &kind)
{
    return registry().find(kind);
}

PaintAgentPtr PaintAgentFactory::createPaintAgent(const PaintParam &param)
{
    const PaintAgentGeneratorPtr generator = getGenerator(param.getKind());
    return generator ? generator->createPaintAgent(param) : nullptr;
}

PaintAgentPtr PaintAgentFactory::createDefaultPaintAgent(const QColor &color)
{
    if (!color.isValid())
        return nullptr;
    return createPaintAgent(ColorPaintParam(color));
}

QImage PaintAgentFactory::createPreviewImage(const PaintParam &param, int width, int height)
{
    return createPreviewImage(createPaintAgent(param), width, height);
}

QImage PaintAgentFactory::createPreviewImage(const PaintAgentPtr &paint, int width, int height)
{
    // Painted premultiplied, as the painter composes, then converted once.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The image is null for a width or height not above 0, or when its memory cannot be allocated;
    // no painter could begin on it.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    // Like a fresh graphics context: white, aliased, one-pixel lines.
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 0));
    if (paint) {
        QPainterPath rect;
        rect.addRect(0, 0, width, height);
        paint->fill(painter, rect, 1.0);
    } else {
        painter.drawLine(0, 0, width, height);
        painter.drawLine(width, 0, 0, height);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
