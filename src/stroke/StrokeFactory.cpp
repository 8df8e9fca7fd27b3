/*
 * Finds a stroke generator by kind name in one process-wide table and lets it build the stroke.
 * The mutex guards only the table: a lookup returns a shared pointer, and the generator then runs
 * outside the lock. Previews from a record take the same route before painting.
 */
#include "stroke/StrokeFactory.h"

#include "stroke/BasicStrokeGenerator.h"
#include "stroke/BasicStrokeParam.h"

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
        m_generators.reserve(3);
        add(BasicStrokeGenerator::instance());
    }

    void add(const StrokeGeneratorPtr &generator)
    {
        std::lock_guard lock(m_mutex);
        m_generators.insert(generator->getKind(), generator);
    }

    StrokeGeneratorPtr find(const QString &kind) const
    {
        std::lock_guard lock(m_mutex);
        // An unknown kind yields a null pointer and, unlike operator[], adds no entry.
        return m_generators.value(kind);
    }

private:
    mutable std::mutex m_mutex;
    QHash<QString, StrokeGeneratorPtr> m_generators;
};

Registry &registry()
{
    // Built on first use, so the generator added by the constructor is there before any lookup.
    static Registry instance;
    return instance;
}

} // namespace

GenericStrokePtr StrokeFactory::createDefaultStroke()
{
    return createStroke(BasicStrokeParam(1.0f, GenericStroke::CAP_BUTT, GenericStroke::JOIN_MITER, 2.0f));
}

GenericStrokePtr StrokeFactory::createStroke(const StrokeParam &param)
{
    const StrokeGeneratorPtr generator = getGenerator(param.getKind());
    return generator ? generator->createStroke(param) : nullptr;
}

StrokeGeneratorPtr StrokeFactory::getGenerator(const QString &kind)
{
    return registry().find(kind);
}

void StrokeFactory::registerGenerator(const StrokeGeneratorPtr &generator)
{
    if (generator)
        registry().add(generator);
}

QImage StrokeFactory::createPreviewImage(const StrokeParam &param, int width, int height)
{
    return createPreviewImage(createStroke(param), width, height);
}

QImage StrokeFactory::createPreviewImage(const GenericStrokePtr &stroke, int width, int height)
{
    // Painted premultiplied, as the painter composes, then converted once.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A zero or negative size, or a failed allocation, gives a null image, which cannot be painted
    // on.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    if (stroke) {
        // This block's end destroys the painter, so painting is finished before the image is
        // converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Integer division: height 5 gives y = 2, which normalising moves to 2.5, the centre of
        // the middle row.
        const int y = height / 2;
        QPainterPath line;
        line.moveTo(1, y);
        line.lineTo(width - 1, y);
        stroke->draw(painter, line, QBrush(Qt::black), StrokeControl::Normalize);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}
